#include "platform/system/log_setup.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>
#include <cerrno>
#include <cstring>
#include <mutex>

namespace crumb {
namespace {
namespace fs = std::filesystem;

constexpr std::size_t kLargestLogBytes = 1 << 20;

/// A file that keeps itself small by starting over beside the one before it. It is opened only as a plain file: a
/// symbolic link in its place would carry the log to wherever it points.
class LogFile final : public spdlog::sinks::base_sink<std::mutex> {
public:
    explicit LogFile(fs::path file) : file_(std::move(file)) { open(); }
    ~LogFile() override { ::close(descriptor_); }
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

protected:
    void sink_it_(const spdlog::details::log_msg& message) override {
        spdlog::memory_buf_t line;
        formatter_->format(message, line);
        if (bytes_ > 0 && bytes_ + line.size() > kLargestLogBytes) startOver();
        // A line that cannot be written, on a full disk say, is lost; the game goes on.
        if (::write(descriptor_, line.data(), line.size()) > 0) bytes_ += line.size();
    }

    /// Each line goes to the system as it is written.
    void flush_() override {}

private:
    void open() {
        descriptor_ = ::open(file_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (descriptor_ < 0 && errno == ELOOP) {
            throw spdlog::spdlog_ex(file_.string() +
                                    " is a symbolic link, which the game does not follow; the log "
                                    "goes to standard error only");
        }
        if (descriptor_ < 0) throw spdlog::spdlog_ex("cannot open " + file_.string(), errno);
        struct stat status {};
        bytes_ = fstat(descriptor_, &status) == 0 ? static_cast<std::size_t>(status.st_size) : 0;
    }

    void startOver() {
        fs::path before = file_;
        before.replace_extension(".1" + file_.extension().string());
        ::close(descriptor_);
        // A rename replaces a link in the way, and leaves what it pointed at alone.
        std::rename(file_.c_str(), before.c_str());
        open();
    }

    fs::path file_;
    int descriptor_ = -1;
    std::size_t bytes_ = 0;
};

spdlog::sink_ptr standardError(spdlog::level::level_enum lowest) {
    auto sink = std::make_shared<spdlog::sinks::stderr_sink_mt>();
    sink->set_pattern("%l: %v");
    sink->set_level(lowest);
    return sink;
}

void logTo(spdlog::sinks_init_list sinks) {
    auto logger = std::make_shared<spdlog::logger>("", sinks);
    logger->flush_on(spdlog::level::info);
    spdlog::set_default_logger(std::move(logger));
}

}  // namespace

void logToFile(const fs::path& file) {
    try {
        logTo({std::make_shared<LogFile>(file), standardError(spdlog::level::warn)});
    } catch (const spdlog::spdlog_ex& error) {
        logToStandardError();
        spdlog::warn(error.what());
    }
}

void logToStandardError() {
    logTo({standardError(spdlog::level::info)});
}

void logToFileAlone(const fs::path& file, std::string_view line) {
    try {
        spdlog::logger{"", std::make_shared<LogFile>(file)}.error(line);
    } catch (const spdlog::spdlog_ex&) {
        // Standard error has it already.
    }
}

}  // namespace crumb
