// The game with all its addresses pointing at a loopback server.
#pragma once

#include "platform/system/data_folder.h"
#include "services/social/facebook_profile.h"
#include "support/logged.h"
#include "support/loopback_server.h"
#include "support/played_game.h"

namespace crumb {

class OnlineGame : public testing::Test {
protected:
    OnlineGame() { newDevice(); }

    /// An empty data folder, but for the settings.
    void newDevice() {
        game.emplace();
        const nlohmann::json addresses{{"dataServer", server.url()},
                                       {"imageServer", server.url()},
                                       {"promoDescriptorUrl", server.url() + "/promo"},
                                       {"moreAppsUrl", server.url() + "/more"}};
        writeFile(game->dataFolder() / DataFolder::kSettingsFile, addresses.dump());
        game->restart();
    }

    /// What a connected social network would do.
    static void finishLogin(const std::string& userId = "42") {
        socialProfile().userInfo = std::make_shared<FacebookUserInfo>(nlohmann::json{{"id", userId}});
        FacebookProfile::OnLoginFinished.raise();
    }

    /// On the map.
    void signIn() {
        game->tap("ShowFriendPanel");
        game->tap("LoginFacebook");
        finishLogin();
    }

    /// The record of the player that `finishLogin` signs in.
    static constexpr const char* kRecordName = "F42@org.crumbtrail.game.user";

    /// The answer to a read that finds a record.
    static Reply found(const nlohmann::json& level, const nlohmann::json& inventory, const nlohmann::json& stars,
                       const std::string& name = kRecordName) {
        const nlohmann::json record{{"id", "7/a"},
                                    {"name", name},
                                    {"password", "drum7"},
                                    {"current_level", level},
                                    {"inventory", inventory},
                                    {"level_score", stars}};
        return {nlohmann::json{{"data", nlohmann::json::array({record})}}.dump()};
    }

    /// A game "Game x" with the icon "x.png" and the package "org.x" for each letter.
    static Reply listOf(int version, std::string_view letters) {
        nlohmann::json games = nlohmann::json::array();
        for (const char letter : letters) {
            const std::string x{letter};
            games.push_back({{"name", "Game " + x}, {"icon", x + ".png"}, {"pkg", "org." + x}});
        }
        return {nlohmann::json{{"Version", version}, {"games", games}}.dump()};
    }

    std::vector<std::string> cachedPictures() const {
        std::vector<std::string> names;
        std::error_code none;
        for (const auto& file : std::filesystem::directory_iterator{game->dataFolder() / "pictures", none}) {
            names.push_back(file.path().filename());
        }
        std::ranges::sort(names);
        return names;
    }

    Logged logged;
    LoopbackServer server;
    std::optional<PlayedGame> game;
};

}  // namespace crumb
