// The parts of the level's interface, one source file each, and what they agree on. Lengths are interface points.
#pragma once

#include "level_rules/winning_conditions.h"
#include "level_screen/game_ui_manager.h"
#include "scenes/kit/kit.h"
#include "scenes/level/level_scene.h"

namespace crumb {

// Sorting orders. The bars are 0, and the panels `kit::kPopupOrder`.
inline constexpr int kFlyingOrder = 10;
inline constexpr int kAnnouncementOrder = 20;

inline constexpr int kMostGoalSlots = 6;
inline constexpr Vec2 kPauseButtonPlace{-205, -364};

Vec2 boosterButtonPlace(int tag);
std::string boosterSprite(int tag);

void buildTopBar(LevelScene& scene, GameUIManager& gum);
void buildSoundButtons(LevelScene& scene, GameUIManager& gum);
void buildBottomBar(LevelScene& scene, GameUIManager& gum);
void buildBoosters(LevelScene& scene, GameUIManager& gum);
void buildBearStatus(LevelScene& scene, GameUIManager& gum);
void buildAnnouncements(LevelScene& scene, GameUIManager& gum);
void buildPausePanel(LevelScene& scene, GameUIManager& gum);
void buildContinuePanel(LevelScene& scene, GameUIManager& gum);
void buildWinPanel(LevelScene& scene, GameUIManager& gum);
void buildLosePanel(LevelScene& scene, GameUIManager& gum);
void buildGiftPanel(LevelScene& scene, GameUIManager& gum);

/// A popup whose ribbon reads "Level" and the number in `levelNumber`, and which slides in rather than pops.
kit::Popup buildResultPopup(Node& ui, std::string name, Vec2 size, Ref<Label>& levelNumber);
void buildGoalSummary(LevelScene& scene, Node& dialog, Vec2 at);

/// Hidden rows of one to six goal slots, `width` wide at most. `buildSlot` gets the slot, its index and its room.
std::vector<Ref<Node>> buildSlotGroups(Node& parent, float width,
                                       const std::function<void(Node&, int, float)>& buildSlot);

}  // namespace crumb
