#include "support/loopback_server.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509v3.h>
#include <stb/stb_image_write.h>

#include <future>
#include <mutex>
#include <thread>

namespace crumb {
namespace {

/// A key and a certificate for 127.0.0.1, signed with that same key, good for an hour.
struct SelfSigned {
    std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key{EVP_EC_gen("P-256"), EVP_PKEY_free};
    std::unique_ptr<X509, void (*)(X509*)> certificate{X509_new(), X509_free};

    SelfSigned() {
        X509* made = certificate.get();
        // The field counts from 0, so 2 means version 3, the one that allows extensions.
        X509_set_version(made, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(made), 1);
        X509_gmtime_adj(X509_getm_notBefore(made), 0);
        X509_gmtime_adj(X509_getm_notAfter(made), 3600);
        X509_set_pubkey(made, key.get());
        X509_NAME* name = X509_get_subject_name(made);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        // Issuer and subject are the same name, as a self-signed certificate needs.
        X509_set_issuer_name(made, name);
        // The right address, so that only the missing authority can be held against it.
        X509_EXTENSION* address = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1");
        // The certificate takes a copy, so the extension is still ours to free.
        X509_add_ext(made, address, -1);
        X509_EXTENSION_free(address);
        // Signing comes last because the signature covers all that was set above.
        X509_sign(made, key.get(), EVP_sha256());
    }
};

}  // namespace

struct LoopbackServer::State {
    explicit State(Security security) {
        if (security == Security::Plain) {
            server = std::make_unique<httplib::Server>();
        } else {
            tls.emplace();
            server = std::make_unique<httplib::SSLServer>(tls->certificate.get(), tls->key.get());
        }
    }

    // Declared before the server so that the key and certificate outlive it.
    std::optional<SelfSigned> tls;
    std::unique_ptr<httplib::Server> server;
    std::string url;
    std::thread listening;
    std::promise<void> close;
    // Shared, so that any number of held replies can wait for the one signal; it must follow
    // `close`, from which it is made.
    std::shared_future<void> closing = close.get_future();

    std::mutex lock;
    std::vector<std::pair<std::string, Reply>> rules;
    std::vector<ServedRequest> requests;

    // Searches from the newest rule back, so a later rule overrides an earlier one with the same
    // start. Starts match loosely: "GET /a" also answers "GET /ann". The reply is copied out, so
    // the lock is free again before serve() begins to wait.
    Reply replyTo(const httplib::Request& request) {
        const std::scoped_lock guard{lock};
        requests.push_back({request.method, request.target, request.get_header_value("Content-Type"), request.body});
        const std::string line = request.method + " " + request.target;
        const auto rule =
            std::find_if(rules.rbegin(), rules.rend(), [&](const auto& r) { return line.starts_with(r.first); });
        return rule == rules.rend() ? Reply{.status = 404} : rule->second;
    }

    void serve(const httplib::Request& request, httplib::Response& response) {
        const Reply reply = replyTo(request);
        response.status = reply.status;
        if (!reply.location.empty()) response.set_header("Location", reply.location);
        if (reply.manner == Reply::Manner::Whole) return response.set_content(reply.body, "text/plain");
        // Holds the request without an answer until the server is being destroyed.
        if (reply.manner == Reply::Manner::Silent) return closing.wait();
        // Promises one byte more than it sends, so a body of 5 bytes is announced as 6 and the
        // client sees it break off. Returning false ends the transfer, at once or, when stalled,
        // only as the server closes.
        response.set_content_provider(reply.body.size() + 1, "text/plain",
                                      [this, reply](size_t, size_t, httplib::DataSink& sink) {
                                          sink.write(reply.body.data(), reply.body.size());
                                          if (reply.manner == Reply::Manner::Stalled) closing.wait();
                                          return false;
                                      });
    }
};

LoopbackServer::LoopbackServer(Security security) : state_(std::make_unique<State>(security)) {
    // Keeps a proxy set in the environment from catching these requests; it holds for the whole
    // process.
    setenv("no_proxy", "127.0.0.1", 1);
    State& state = *state_;
    const auto serve = [&state](const httplib::Request& request, httplib::Response& response) {
        state.serve(request, response);
    };
    state.server->Get(".*", serve).Post(".*", serve).Put(".*", serve).Delete(".*", serve);
    const std::string scheme = security == Security::Plain ? "http" : "https";
    // The system picks a free port, so several servers can run side by side. Binding here, before
    // the thread starts, is what makes the port known for the address.
    state.url = scheme + "://127.0.0.1:" + std::to_string(state.server->bind_to_any_port("127.0.0.1"));
    state.listening = std::thread{[&state] { state.server->listen_after_bind(); }};
    while (!state.server->is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // Comes first: a handler still waiting on `closing` would otherwise keep the listening thread
    // from finishing, and join() would hang.
    state_->close.set_value();
    state_->server->stop();
    state_->listening.join();
}

const std::string& LoopbackServer::url() const {
    return state_->url;
}

void LoopbackServer::on(std::string start, Reply reply) {
    const std::scoped_lock guard{state_->lock};
    state_->rules.emplace_back(std::move(start), std::move(reply));
}

std::vector<ServedRequest> LoopbackServer::requests() const {
    const std::scoped_lock guard{state_->lock};
    return state_->requests;
}

std::vector<std::string> LoopbackServer::takeLines() {
    const std::scoped_lock guard{state_->lock};
    std::vector<std::string> lines;
    // Empties the record while reading it, so the next call reports only what came in since.
    for (const ServedRequest& request : std::exchange(state_->requests, {}))
        lines.push_back(request.method + " " + request.target);
    return lines;
}

std::string pngOfSize(int width, int height) {
    const std::vector<unsigned char> grey(static_cast<std::size_t>(width) * height, 128);
    std::string png;
    // The writer may hand over the image in several pieces, so each is added to the end of the
    // string behind `to`.
    const auto append = [](void* to, void* bytes, int count) {
        static_cast<std::string*>(to)->append(static_cast<char*>(bytes), count);
    };
    // One grey byte for each pixel, so a row is `width` bytes long.
    stbi_write_png_to_func(append, &png, width, height, 1, grey.data(), width);
    return png;
}

}  // namespace crumb
