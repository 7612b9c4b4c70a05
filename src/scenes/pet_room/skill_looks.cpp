/*
 * Turns a skill's data into what the player sees of it: an icon, a title, a unit, a caption and a
 * short story. A gift's sprite, title and deed come from one table indexed by the gift, and the
 * skill's trigger decides the sentence they go into. A win skill has a title, story and caption of
 * its own, whatever its gift. Nothing is kept between calls.
 */
#include "scenes/pet_room/skill_looks.h"

#include <fmt/format.h>

#include "player_data/game_data.h"
#include "scenes/kit/goal_icons.h"
#include "scenes/kit/kit.h"
#include "scenes/level/effect_recipes.h"

namespace crumb {
namespace {

struct GiftLook {
    const char* sprite;
    const char* title;
    // A bare verb phrase with no full stop, since `skillStory` sets it after "may" or "will".
    const char* deed;
};

/// In the order of `PetGift`.
constexpr std::array<GiftLook, kSkillNumbers + 1> kGiftLooks{{
    {"board/props/line_icon", "Stripe surprise", "turn a treat into a striped one, which clears a row or a column"},
    {"ui/booster/one", "Free hammer", "give you a hammer booster to keep"},
    {"board/props/bomb_icon", "Bomb surprise", "turn a treat into a bomb"},
    {"ui/booster/nine", "Free bomb", "give you a bomb booster to keep"},
    // A timed level counts no moves, and so has none to give.
    {"pets/egg/moves", "Three more moves", "give you 3 extra moves, though not in a timed level"},
    {"pets/egg/moves", "Two more moves", "give you 2 extra moves, though not in a timed level"},
    {"ui/booster/h", "Free car", "give you a car booster, which clears a row"},
    {"board/specials/bomb_purple", "Magic bomb", "turn a treat into a bomb"},
    {"ui/booster/ref", "Free shuffle", "give you a shuffle booster to keep"},
    {"board/pieces/heart_cake", "Heart cake", "turn a treat into a heart cake"},
    {"ui/icon/coins", "Buried coins", "dig up coins for you"},
}};

const GiftLook& lookOf(PetGift gift) {
    // A gift beyond the end of the table throws `std::out_of_range`.
    return kGiftLooks.at(static_cast<std::size_t>(gift));
}

std::string countedTreats(const SkillRow& skill) {
    static constexpr std::array kByColour{"blue cupcakes", "yellow stars", "green macarons",
                                          "red cakes",     "brown buns",   "purple donuts"};
    // `kAllColours` stands for no single colour, so it is tested before the value is used as an
    // index. Colour 3 gives "red cakes".
    return skill.colour == kAllColours ? "treats of any colour" : kByColour.at(skill.colour);
}

}  // namespace

Node& addGiftIcon(Node& parent, PetGift gift, Vec2 at, float side) {
    Node& icon = kit::icon(parent, "gift", lookOf(gift).sprite, at, side).node();
    // A gift for which `movesOf` gives 0 gets no label; 3 is shown as "+3".
    if (const int moves = movesOf(gift))
        kit::label(icon, "moves", fmt::format("+{}", moves), {0, 0}, kit::white(side * 0.42F));
    return icon;
}

std::string countedSprite(const SkillRow& skill) {
    return std::string{skill.colour == kAllColours ? "board/pieces/rainbow_swirl"
                                                   : kColourGoalSprites.at(skill.colour)};
}

std::string skillTitle(const SkillRow& skill) {
    return skill.trigger == SkillTrigger::Win ? "Victory coins" : lookOf(skill.gift).title;
}

std::string skillUnit(const SkillRow& skill) {
    // Tested before the chance, so a gift of coins is counted in coins whatever triggers it.
    if (skill.gift == PetGift::Coins) return "coins";
    return skill.isChance() ? "chance" : "treats to clear";
}

std::string skillStory(int pet, const SkillRow& skill) {
    const std::string name{GameData::PetName.at(pet)};
    // Looked up before the trigger is tested, so even a win skill, which does not use the deed,
    // needs a gift that has a row.
    const char* deed = lookOf(skill.gift).deed;
    if (skill.trigger == SkillTrigger::Win) return fmt::format("Win a level, and {} adds coins to your prize.", name);
    if (skill.trigger == SkillTrigger::Start) {
        return fmt::format("As a level begins, {} may {}. The first try always works!", name, deed);
    }
    // A number is named for coins alone. For a bomb from colour 3 the story begins "Clear enough
    // red cakes" and goes on to say that the pet "will turn a treat into a bomb".
    const std::string count = skill.gift == PetGift::Coins ? std::to_string(kPiecesForCoins) : "enough";
    return fmt::format("Clear {} {}, and {} will {}. Once in each level.", count, countedTreats(skill), name, deed);
}

std::string skillNumberCaption(const SkillRow& skill) {
    if (skill.trigger == SkillTrigger::Win) return "extra coins for each win";
    if (skill.trigger == SkillTrigger::Start) return "% chance in each level";
    return skill.gift == PetGift::Coins ? "coins in each level" : countedTreats(skill);
}

Emitter magicStars(int count, float reach) {
    // The fourth argument grows with the reach, from 14 at a reach of 0 to 24 at 120.
    Emitter stars = fx::burst("star", fx::rainbow(), count, 14 + reach / 12, reach);
    stars.lifetime = {0.5F, 0.9F};
    return stars;
}

}  // namespace crumb
