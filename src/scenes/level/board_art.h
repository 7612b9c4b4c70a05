// The look of the board: skins for every kind, the creatures on it, its effects, and the figures above it.
#pragma once

#include "scenes/level/level_scene.h"

namespace crumb {

/// Gives the level everything that is declared below. The level screen is built by then.
void dressBoard(LevelScene& scene);

void dressPieces(GameManager& gm);
/// Tiles, cell layers and walls.
void dressCells(LevelScene& scene);
/// The boss and the snowmen.
void dressCreatures(LevelScene& scene);
/// `CustomAnimations` with its templates, and the merge particles of the special pieces.
void addBoardEffects(LevelScene& scene);
void addReshuffleJar(LevelScene& scene);
/// The baker, and beside her the bear or the five animals.
void addStage(LevelScene& scene);

}  // namespace crumb
