/*
 * Checks how the social profile keeps friends, pictures and scores, and what the menu's panel and
 * the map's friend list make of them. The tests put friends and scores straight into the profile
 * and let pictures come from the fixture's local server, whose answers are set before a picture is
 * asked for.
 */
#include "map_scene/friends/facebook_friend_list.h"
#include "player_data/game_data.h"
#include "services/online_game.h"

namespace crumb {
namespace {

using nlohmann::json;
using Size = FacebookProfileImageSize;
using Social = OnlineGame;

// The profile and the caller share one user, so a picture loaded later shows through both; a
// repeated id replaces the earlier friend.
FacebookProfile::User addFriend(const std::string& id, const std::string& name) {
    return socialProfile().friends[id] = std::make_shared<FacebookUserInfo>(json{{"id", id}, {"name", name}});
}

TEST_F(Social, AUserIsReadFromJsonAndKnowsItsPicturesAddress) {
    settings().socialGraphUrl = "https://graph.example.org";
    // The id is a number and the picture a bare string, not an object: 12 must still turn up in
    // the address, which is built from the id because no url can be read.
    const FacebookUserInfo plain{json{{"id", 12}, {"name", "Ann"}, {"picture", "none"}}};
    EXPECT_EQ(plain.Name(), "Ann");
    EXPECT_EQ(plain.Email(), "");
    EXPECT_EQ(plain.GetProfileUrl(Size::normal), "https://graph.example.org/12/picture?type=normal");

    const FacebookUserInfo pictured{json::parse(R"({"link": "page", "picture": {"data": {"url": "photo"}}})")};
    EXPECT_EQ(pictured.ProfileUrl(), "page");
    EXPECT_EQ(pictured.GetProfileUrl(Size::large), "photo");
}

TEST_F(Social, ScoresAreKeptByApplicationAndByUser) {
    FacebookProfile& profile = socialProfile();
    profile.AddToUserScores({.UserId = "ann", .AppId = "cakes", .value = 10});
    profile.AddToUserScores({.UserId = "bob", .AppId = "cakes", .value = 20});
    // Both scores name one application, so the later 20 stands for it, while ann's own 10 is still
    // found by user.
    EXPECT_EQ(profile.GetCurrentPlayerIntScoreByAppId("cakes"), 20);
    EXPECT_EQ(profile.GetScoreByUserId("ann"), 10);
    EXPECT_EQ(profile.GetScoreByUserId("cy"), 0);
    EXPECT_EQ(profile.GetCurrentPlayerScoreByAppId("pies").AppId, "pies");
    // Asking for "pies" above must not leave an entry behind.
    EXPECT_EQ(profile.userScores.size(), 1);
}

TEST_F(Social, TheMenusPanelSaysThatSigningInIsNotAvailable) {
    game->loadScene("LoadScene");
    game->script("tap MoreButton\ntap FBButton\ntap LoginFacebook\nwait 1\n");
    EXPECT_TRUE(game->showsText("signing in is not available"));
    game->back();
    EXPECT_FALSE(game->shown("LoginFullPanel"));
    EXPECT_FALSE(GameData::isPanelOpen);
    EXPECT_THAT(server.takeLines(), testing::Each(testing::Not(testing::HasSubstr("gdata"))));
}

TEST_F(Social, TheListIsBuiltOnceWhenAFriendsPictureArrives) {
    server.on("GET /ann", {pngOfSize(40, 40)});
    server.on("GET /bob", {"no picture"});
    game->loadScene("map");
    const auto ann = addFriend("1", "Ann");
    const auto bob = addFriend("2", "Bob");
    auto& panel = game->the<FacebookFriendList>();

    // Bob's answer is no image, and a failed load alone must not build the list.
    socialProfile().LoadProfileImage(bob, server.url() + "/bob");
    game->wait(1);
    EXPECT_THAT(panel.grid->node().children(), testing::IsEmpty());

    // Two loads of one picture must still give two rows, not four.
    for (int i = 0; i < 2; ++i) socialProfile().LoadProfileImage(ann, server.url() + "/ann");
    game->wait(1);
    const auto rows = panel.grid->node().children();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0]->child("Icon").get<Image>()->sprite, ann->GetProfileImage(Size::square));
    EXPECT_EQ(rows[1]->child("Name").get<Label>()->text, "Bob");
    EXPECT_EQ(rows[1]->child("Icon").get<Image>()->spriteName(), "online/icon/avatar");
    EXPECT_FALSE(panel.NoFriendTips->activeSelf());
}

TEST_F(Social, WithoutFriendsTheListAsksToInviteSome) {
    // Set before the map opens and with no friend added, so the list finds its friends loaded but
    // none there.
    socialProfile().IsFrindsInfoLoaded = true;
    game->loadScene("map");
    EXPECT_THAT(logged.text(), testing::HasSubstr("Invite your Friends"));
    EXPECT_TRUE(game->the<FacebookFriendList>().NoFriendTips->activeSelf());
}

}  // namespace
}  // namespace crumb
