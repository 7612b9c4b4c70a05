// The cloud save: one record on the data server for each signed-in player. A sync creates the record when there is
// none and reports it when it is ahead of this device; it never uploads over one.
#pragma once

#include <optional>
#include <string>

#include "platform/core/event.h"
#include "platform/http/http.h"
#include "platform/scene/singleton.h"
#include "services/cloud_save/user_profile.h"

namespace crumb {

class UserSaveController final : public Singleton<UserSaveController> {
public:
    static constexpr const char* kTypeName = "UserSaveController";

    // Every sync ends in exactly one of these. Subscriptions end with their owners, so a reset leaves them empty.
    static inline Event<const HttpResponse&> OnPostUserCompleteAction;  ///< The record was created.
    static inline Event<const StoredRecord&> OnGetUserCompleteAction;   ///< The record is ahead.
    static inline Event<> OnNoUpdateCompleteAction;                     ///< This device is not behind.
    static inline Event<> OnSyncFailed;  ///< Nobody is signed in, or no usable answer came.

    std::string UserID;
    /// The record's name.
    std::string UserName;
    /// The open level of the record read last.
    int DownLoadLevel = 0;
    /// The latest record that was ahead.
    std::optional<StoredRecord> jsonRecover;

    /// The sync.
    void GetUserData();
    void Get(const std::string& userName);

    void CreateUserData();
    void Post(const UserProfile& user);

    /// Overwrites the record with this device's progress.
    void UpdateUserData();
    void Put(const std::string& username, const UserProfile& updateuser);

    /// Removes the one record that the settings name.
    void Delete();
    /// Loads the present scene anew.
    static void RecoverSet();

private:
    /// False while nobody is signed in.
    bool followSignedInUser();
    void handleRead(const HttpResponse& response);
    void sendAndForget(HttpRequest request);
};

}  // namespace crumb
