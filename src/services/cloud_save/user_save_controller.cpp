/*
 * Keeps one record per signed-in player on the data server. GetUserData() settles who is signed
 * in, reads that player's record, and handleRead() then creates a missing one, reports one that is
 * ahead, or ends the sync without a change. UpdateUserData() is the separate way up: it reads the
 * record first to learn its id and then overwrites it. `UserID`, `UserName` and `DownLoadLevel`
 * carry the player and the last level read from one call to the next.
 */
#include "services/cloud_save/user_save_controller.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/system/settings.h"
#include "player_data/game_data_manager.h"
#include "services/social/facebook_profile.h"

namespace crumb {
namespace {

/// The data server listens here unless its address names another port.
constexpr std::string_view kDefaultPort = "5010";

std::string withDefaultPort(std::string address) {
    // An empty address stays empty instead of turning into a bare port.
    if (address.empty()) return address;
    const std::size_t scheme = address.find("://");
    const std::size_t start = scheme == std::string::npos ? 0 : scheme + 3;
    // The host ends at the path, query or fragment, so the port goes before them: "host/api"
    // becomes "host:5010/api".
    const std::size_t end = std::min(address.find_first_of("/?#", start), address.size());
    // Points into `address`, so it must not be used after the insertion below.
    std::string_view host{address.data() + start, end - start};
    // A colon between user name and password would otherwise pass for a port.
    if (const std::size_t user = host.rfind('@'); user != std::string_view::npos) host.remove_prefix(user + 1);
    // The colons of an IPv6 address are no port.
    if (host.starts_with('[')) host.remove_prefix(std::min(host.find(']'), host.size()));
    if (host.find(':') == std::string_view::npos) address.insert(end, fmt::format(":{}", kDefaultPort));
    return address;
}

/// Holds the access key: never log it.
std::string recordsUrl(const std::string& recordId = {}) {
    const std::string folder = recordId.empty() ? "" : percentEncode(recordId) + "/";
    return joinUrl(withDefaultPort(settings().dataServer),
                   fmt::format("/gdata/{}?key={}", folder, percentEncode(settings().accessKey)));
}

HttpRequest reading(const std::string& recordName) {
    // The address already has its query with the key, so the name is joined with "&".
    return {.url = recordsUrl() + "&name=" + percentEncode(recordName)};
}

HttpRequest writing(HttpMethod method, std::string url, const UserProfile& record) {
    return {.url = std::move(url), .method = method, .body = record.toJson(), .contentType = "application/json"};
}

}  // namespace

bool UserSaveController::followSignedInUser() {
    // Both the sync and the upload start here, so a change of account is noticed before any record
    // is named.
    const std::string signedIn = socialProfile().UserId();
    // Or one player's level would be written into the next one's record.
    if (signedIn != UserID) DownLoadLevel = 0;
    UserID = signedIn;
    if (UserID.empty()) return false;
    UserName = fmt::format("F{}@{}.user", UserID, settings().applicationId);
    return true;
}

void UserSaveController::GetUserData() {
    if (followSignedInUser()) {
        Get(UserName);
    } else {
        // Raised before this function returns, so listeners have to subscribe before they start a
        // sync.
        OnSyncFailed.raise();
    }
}

void UserSaveController::Get(const std::string& userName) {
    sendHttp(reading(userName), *this, [this](const HttpResponse& response) { handleRead(response); });
}

void UserSaveController::handleRead(const HttpResponse& response) {
    // A failed request counts as an answer not understood, never as a missing record, so being
    // offline does not create one.
    const ReadAnswer answer = response.ok() ? ReadAnswer::parse(response.body) : ReadAnswer{};
    if (answer.absent) return CreateUserData();
    // A record that is not this player's is no answer: restoring it would hand another player's progress over.
    const bool owned = answer.record && answer.record->name == UserName;
    const std::optional<int> level = owned ? answer.record->level() : std::nullopt;
    if (!level) return OnSyncFailed.raise();
    // Stored before the comparison, so that later uploads do not state a lower level even if the
    // player declines to restore.
    DownLoadLevel = *level;
    // With level 12 open here, a record at 12 or below ends the sync, and one at 15 is kept and
    // handed to the listeners.
    if (playerData().getCurrentLevelNum() >= DownLoadLevel) return OnNoUpdateCompleteAction.raise();
    jsonRecover = answer.record;
    OnGetUserCompleteAction.raise(*answer.record);
}

void UserSaveController::CreateUserData() {
    // `DownLoadLevel` is 0 unless a record of this player was read before; then its level is the
    // least that the new one states.
    Post(UserProfile::ofThisDevice(UserName, DownLoadLevel));
}

void UserSaveController::Post(const UserProfile& user) {
    sendHttp(writing(HttpMethod::Post, recordsUrl(), user), *this, [](const HttpResponse& response) {
        if (response.ok()) {
            OnPostUserCompleteAction.raise(response);
        } else {
            OnSyncFailed.raise();
        }
    });
}

void UserSaveController::UpdateUserData() {
    if (followSignedInUser()) Put(UserName, UserProfile::ofThisDevice(UserName, DownLoadLevel));
}

void UserSaveController::Put(const std::string& username, const UserProfile& updateuser) {
    // The server addresses a record by its id, which only a read can tell. `updateuser` is
    // captured as a copy, so what is written is the progress at the time of the call.
    sendHttp(reading(username), *this, [this, username, updateuser](const HttpResponse& response) {
        // The body holds the record's password.
        logInfo("Put   r = ({} bytes)", response.body.size());
        // An error page or an empty body gives a record without an id, and then nothing is
        // written.
        const StoredRecord stored = ReadAnswer::parse(response.body).record.value_or(StoredRecord{});
        logInfo("        name = {}        id = {}", stored.name, stored.id);
        // Another player's record is never written over.
        if (!stored.id.empty() && stored.name == username)
            sendAndForget(writing(HttpMethod::Put, recordsUrl(stored.id), updateuser));
    });
}

void UserSaveController::Delete() {
    // Without an id the address would be that of all records.
    if (settings().deletableRecordId.empty()) return;
    sendAndForget({.url = recordsUrl(settings().deletableRecordId), .method = HttpMethod::Delete});
}

void UserSaveController::sendAndForget(HttpRequest request) {
    // The outcome is dropped, so neither an upload nor a deletion raises an event.
    sendHttp(std::move(request), *this, [](const HttpResponse&) {});
}

void UserSaveController::RecoverSet() {
    world().loadScene(world().sceneName());
}

}  // namespace crumb
