// What each pet can do. The level plays these rows, and the pet room shows them.
#pragma once

#include <span>

#include "player_data/pet_game_data.h"

namespace crumb {

/// The first ten are the skill numbers, which a trail carries to its target.
enum class PetGift {
    LinePiece,
    OneCellBooster,
    Bomb,
    AreaBooster,
    ThreeMoves,
    TwoMoves,
    RowBooster,
    RainbowBomb,  ///< A bomb like any other, under an icon of its own.
    RefreshBooster,
    ColourBomb,
    Coins,
};
inline constexpr int kSkillNumbers = static_cast<int>(PetGift::Coins);

enum class SkillTrigger {
    Start,   ///< By chance, as a level opens.
    Charge,  ///< Once enough pieces have been destroyed.
    Win,     ///< Paid by the win panel.
};

inline constexpr int kAllColours = -1;
/// A charge that pays coins has them in its table, and needs this many pieces at every level.
inline constexpr int kPiecesForCoins = 150;

struct SkillRow {
    int fromLevel;
    SkillTrigger trigger;
    PetGift gift;
    const PetSkillTable* table;  ///< Coins if it pays coins; otherwise the chance of a start or the pieces of a charge.
    int colour = kAllColours;    ///< The slot that a charge counts.

    int valueAt(int level) const { return table->at(level - 1); }
    bool isChance() const { return trigger == SkillTrigger::Start; }
    int piecesAt(int level) const { return gift == PetGift::Coins ? kPiecesForCoins : valueAt(level); }
};

inline constexpr int kSecondSkillLevel = 5;
inline constexpr int kThirdSkillLevel = 8;

/// One to three rows, in the order in which the pet learns them.
std::span<const SkillRow> skillsOf(int pet);
/// Rows count from 1; a number beyond the pet's rows gives its last.
const SkillRow& skillRow(int pet, int row);

/// The coins that the chosen pet adds to a win; 0 without one.
int winBonusOfChosenPet();

/// The tag of the booster that a gift adds; 0 for any other gift.
int boosterTagOf(PetGift gift);
/// The moves that a gift gives back; 0 for any other gift.
int movesOf(PetGift gift);

}  // namespace crumb
