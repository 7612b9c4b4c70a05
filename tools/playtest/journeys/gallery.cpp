/*
 * Takes its pictures by running short command scripts, each tour on a new driver with a throw-away
 * save. A tour is split into commands; `shot` is handled here, and the rest go to the script
 * runner. The fixed tours run first, then those that need some setting up in code, and last the
 * ones built from the level data for tutorials and goal icons. The number of pictures is printed
 * only when all tours have got through.
 */
#include "playtest/journeys/gallery.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>

#include "board_engine/game_manager.h"
#include "level_rules/level_index.h"
#include "level_rules/winning_conditions.h"
#include "platform/system/settings.h"
#include "player_data/game_limits.h"
#include "player_data/guide_type_data.h"
#include "playtest/level_play.h"
#include "playtest/script.h"

namespace crumb {
namespace {

/// Tours are scripts of `playtest run` with "; " between the commands. `shot NAME` first lets things come to rest.
constexpr std::array kGalleryTours{
    "scene Loading; shot loading",
    "scene Title; shot title",
    "scene AdsTest; shot ads_test",
    "scene LoadScene; shot menu; tap MoreButton; shot menu_more; tap Show EraseQuestion; shot menu_erase",
    "scene LoadScene; wait 1; back; shot menu_exit",
    "scene LoadScene; tap PlayButton; shot menu_play; tap RoomPlayButton; wait 1; shot map_daily_reward",
    "pref global_item_coin_count 9000; scene LoadScene; tap PlayButton; tap IknowBtnClick; shot pets_room; "
    "tap buyPet; shot pets_egg; tap buyPets; wait 3; shot pets_hatched",
    "pref PetsDatas_currentPetId 2; pref PetsDatas_petUnlockOrNot \"[1,0,1,0,0,1,0,0,0,0,1]\"; scene LoadScene; "
    "tap PlayButton; shot menu_with_pet; tap IknowBtnClick; shot pets_chosen; tap skillButton 1; shot pets_skill; "
    "tap CloseSkillInfo; tap UpgradeButton; shot pets_upgrade",
    "scene map; shot map_001; tap ToggleBottomLeft; shot map_drawer; tap openPanelShow; shot map_help",
    "pref global_item_level_num 134; scene map; shot map_135; tap 135; shot map_play",
    "pref global_item_level_num 269; scene map; shot map_270",
    "pref global_item_level_num 60; scene LevelScene; shot curved_map",
    "pref global_item_heart_num 2; scene map; tap OpenHeartPanel; shot map_lives",
    "scene map; tap GiftPanelShow; shot map_gift",
    "scene map; tap OpenRatePanel; shot map_rate",
    "scene map; tap ShowFriendPanel; shot map_friends",
    "scene map; tap ShopShow; shot shop_packages; tap ButtonBooster; shot shop_boosters; tap ButtonCoins; shot "
    "shop_coins",
    "scene map; tap luckyPanelShow; shot spin; tap LuckySpinBtn; until LuckySprite; shot spin_prize",
    "scene map; tap CookiePanelShow; shot missions",
    "pref SnowTotalNumber 25; scene map; tap SnowPanelShow; shot milestones",
    "pref global_item_level_num 4; pref global_item_level_infos \"[[1,9,1],[2,9,1],[3,9,1],[2,9,1]]\"; scene map; "
    "tap SnowPanelShow; tap snowPanelShow; shot star_panel",
    "pref MathThree_Level_Name 5; pref global_item_level_num 4; scene map; shot guide_spin",
    "pref MathThree_Level_Name 8; pref global_item_level_num 7; scene map; shot guide_milestones",
    "pref MathThree_Level_Name 11; pref global_item_level_num 10; scene map; shot guide_missions",
    "level 33; settle; back; shot level_pause; tap Show ExitGamePanel; shot level_leave",
    "pref PetsDatas_currentPetId 9; level 6; wait 5; shot level_with_pet; bot; wait 3; shot level_won",
    "level 21; settle; wait 90; shot level_lost",
    "level 46; settle; shot level_hexagons",
    "level 56; settle; shot level_bear",
};

/// One icon of the play popup for each of the fourteen goal kinds.
constexpr std::array kGoalKindIcons{1, 7, 8, 12, 13, 17, 20, 21, 22, 23, 24, 25, 26, 27};

class Gallery {
public:
    Gallery(std::filesystem::path folder, std::uint64_t seed) : folder_(std::move(folder)), seed_(seed) {}

    int pictures() const { return pictures_; }

    /// On a new save, after `prepare`.
    void tour(std::string_view commands, void (*prepare)(Driver&) = nullptr) {
        // No data folder is given, so the save is a throw-away one. The driver is gone when the
        // tour returns, which the next tour needs, as there may be only one at a time.
        Driver game{{.seed = seed_}};
        // May set preferences only, or also start the game and open a level; the commands carry on
        // from there.
        if (prepare) prepare(game);
        while (!commands.empty()) {
            // In "scene map; tap ShopShow" the first command is 9 characters long and 11 are
            // removed with the separator. The last command has no separator after it, so the
            // removal is capped at what is left.
            const std::string_view command = commands.substr(0, commands.find("; "));
            commands.remove_prefix(std::min(commands.size(), command.size() + 2));
            run(game, command);
        }
    }

private:
    void run(Driver& game, std::string_view command) {
        constexpr std::string_view kShot = "shot ";
        if (command.starts_with(kShot)) {
            // The whole command is compared, so only the picture named "loading" gets the short
            // wait.
            game.wait(command == "shot loading" ? 0.3F : 1.5F);
            // "shot shop_coins" becomes shop_coins.png. All tours share the folder, so a name must
            // not be used twice.
            game.shot(folder_ / fmt::format("{}.png", command.substr(kShot.size())));
            ++pictures_;
            return;
        }
        // Each command is a script of one line, so whatever must last from one command to the next
        // has to live in the game. What the script prints is dropped.
        std::istringstream line{std::string{command}};
        std::ostringstream unused;
        runScript(game, line, unused);
    }

    std::filesystem::path folder_;
    std::uint64_t seed_;
    int pictures_ = 0;
};

// Photographs each step before carrying it out, since the next step shows only after the swap or
// tap that this one asks for. If level 3 began with a swap from (2, 4) to (3, 4), the tour would
// start "level 3; wait 1; settle; shot tutorial_003_1; swap 2 4 3 4".
std::string tutorialTour(int level) {
    std::string tour = fmt::format("level {}", level);
    int number = 0;
    // Levels count from 1, the guide steps from 0.
    for (const GuideStep& step : GuideTypeData::steps(level - 1)) {
        tour += fmt::format("; wait 1; settle; shot tutorial_{:03}_{}; ", level, ++number);
        const auto& swap = step.swap;
        tour +=
            swap ? fmt::format("swap {} {} {} {}", swap->a.x, swap->a.y, swap->b.x, swap->b.y) : "tap ShowNextGuide";
    }
    return tour;
}

/// The first level without a tutorial that asks for it.
std::string goalTour(int icon) {
    const auto& rows = LevelIndex::shipped().levelTarget;
    for (int index = 0; index < std::ssize(rows); ++index) {
        // The comma and the dash keep icon 7 from matching icon 17: ",7-" does not occur in
        // ",17-".
        const bool asksForIt = rows[index].find(fmt::format(",{}-", icon)) != std::string::npos;
        if (asksForIt && GuideTypeData::steps(index).empty()) {
            // The row index counts from 0: a match for icon 7 in row 11 gives "level 12; settle;
            // shot goal_07".
            return fmt::format("level {}; settle; shot goal_{:02}", index + 1, icon);
        }
    }
    throw std::runtime_error(fmt::format("no level has goal icon {}", icon));
}

// Takes a driver only to fit `prepare`. It has to run before the game starts, so runOutOfMoves
// calls it ahead of opening the level.
void switchAdvertsOn(Driver& /*game*/) {
    settings().ads = "local";
}

void runOutOfMoves(Driver& game) {
    switchAdvertsOn(game);
    openLevelScene(game, 33);
    settle(game);
    // `moves` counts those already made, so setting it to the allowance leaves none. The board has
    // settled first, and the tour then waits for buyMorePanel.
    gm().moves = wc().allowedMoves;
    // The moves were spent without a swap, so nothing else tells the label.
    gm().gum->updateMovedLable(0);
}

void reachTheBoosterGift(Driver& game) {
    openLevelScene(game, 5);
    settle(game);
    // Sets every match counter high without a single swap; the tour then only has to wait for
    // RewardPanel.
    std::ranges::fill(gm().matchCount, 99);
}

}  // namespace

void writeGallery(const std::filesystem::path& folder, std::uint64_t seed, std::ostream& out) {
    Gallery gallery{folder, seed};
    for (const char* tour : kGalleryTours) gallery.tour(tour);
    gallery.tour(
        "scene map; tap ShowPanelAds; shot map_video_offer; tap playVideo; shot advert_video; "
        "until PanelAdsReward; shot map_video_thanks",
        switchAdvertsOn);
    gallery.tour("until buyMorePanel; shot level_continue; tap buyMoreConfirm; shot level_continue_short",
                 runOutOfMoves);
    gallery.tour("until RewardPanel; shot level_gift", reachTheBoosterGift);
    for (int level = 1; level <= kLevelCount; ++level) {
        // Without this check a level that has no guide steps would be opened for nothing, as its
        // tour would hold no shot.
        if (!GuideTypeData::steps(level - 1).empty()) gallery.tour(tutorialTour(level));
    }
    // An icon that no level without a tutorial asks for throws here, before the count is printed.
    for (const int icon : kGoalKindIcons) gallery.tour(goalTour(icon));
    out << nlohmann::json{{"pictures", gallery.pictures()}} << '\n';
}

}  // namespace crumb
