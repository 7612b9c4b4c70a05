// The fields of `GameManager`, by topic. Times are in seconds, sizes in world units.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "board_engine/board_effects.h"
#include "platform/scene/node.h"
#include "platform/scene/pool.h"

namespace crumb {

struct BoardShape {
    BoardType boardType = BoardType::Square;
    int boardWidth = 4;
    int boardHeight = 4;
    float size = 4;                ///< From one cell's centre to the next.
    float spacingPercentage = 0;   ///< Of a cell, left free by everything that is fitted to it.
    float paddingPercentage = 20;  ///< Of a cell, left free by a piece.
    float boxPadding = 1;          ///< What remains for the piece; set at creation.
    // What `VisualizedGrid` draws.
    bool showCorners = false;
    bool showGrid = false;
    bool showPaddedTile = false;
};

struct BoardColours {
    int NumOfActiveType = 3;
    bool isRandomtype = false;  ///< `ranType` draws by `typeWeight` instead of evenly.
    std::vector<int> typeWeight;
    int totalWeight = 0;
    bool isRandomColor = false;  ///< The layout shifts the level's fixed colours by a random offset.
    bool eliminatePreStartMatch = false;
    std::vector<int> normalWeights;  ///< The everyday colour slots that plain pieces spawn in.
    std::vector<int> slotList;       ///< The colour slots that the level asks to collect.
};

struct PlaySettings {
    bool usingObjectPool = false;
    bool moveOnlyAfterSettle = false;  ///< Swaps wait for the move search.
    bool movingResetsCombo = true;
    float matchCheckSpeed = 0.2F;  ///< The period of the match loop.
    float gameUpdateSpeed = 0.2F;  ///< The period of the gravity loop.
    float gemSwitchSpeed = 0.2F;   ///< The time a swap takes.
    float noMoreMoveResetTime = 2;
    float suggestionTimer = 5;
    bool showPairedSuggestion = true;
    bool hasConveyRow = false;  ///< A row of the board runs on a conveyor.
};

struct RefillSettings {
    NewPieceMethod newPieceMode = NewPieceMethod::FallByGravity;
    float appearModeDelay = 0.6F;
    float appearModeSpeed = 0.8F;
    Gravity currentGravity = Gravity::DOWN;
    bool delayedGravity = true;  ///< A cell whose piece had landed waits `gravityDelayTime` for the next.
    float gravityDelayTime = 0.3F;
    float gravityDropSpeed = 0.25F;    ///< The time a fall by one cell takes.
    bool acceleratedVelocity = true;   ///< The further a piece has to go, the faster it falls.
    bool pieceDropExtraEffect = true;  ///< Pieces bounce as they land.
};

struct Tally {
    std::int64_t score = 0;
    int currentCombo = 0;
    int maxCombo = 0;
    int moves = 0;                                   ///< Made so far.
    std::array<int, kColourSlots + 1> matchCount{};  ///< Destroyed pieces by colour slot, specials aside.
};

/// What the scene gives the board to work with.
struct BoardStage {
    Ref<Node> pieceManager;  ///< Carries the piece kinds, and is the parent of every piece's object.
    Ref<Node> panelManager;
    Ref<Node> subPanelManager;
    Ref<Node> DianjiTishikuang;  ///< Marks the piece that was pressed or tapped.
    Ref<ReshuffleJar> Refreash;
    Ref<Component> comboScript;  ///< While there is one, combos show on the screen.

    // A goal item's flight across the interface.
    Template flyupSprite;    ///< Its root carries the `Image`.
    Ref<Node> topTargetPos;  ///< The end, when no goal slot shows the item.
    Ref<Node> bound_top;     ///< Limits of the point it swings through.
    Ref<Node> bound_right;
    Ref<Node> bearTransform;   ///< The end in a bear attack.
    Ref<Node> bearTransform1;  ///< The same, with a pet on the screen.
};

}  // namespace crumb
