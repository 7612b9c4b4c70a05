// Obstacles that only stand in the way. Each hit takes one off their durability.
#pragma once

#include "kinds/panels/cell_panel.h"

namespace crumb {

class RockPanel final : public ObstaclePanel {
public:
    RockPanel() : ObstaclePanel(PanelKind::Rock) {}

    void playAudioVisuals(BoardPanel& bp) override { showHit(bp, sounds().rockPanelHitFx, animType::BINGSANPOSUI); }
};

class JellyPanel final : public ObstaclePanel {
public:
    JellyPanel() : ObstaclePanel(PanelKind::Jelly) {}

    void playAudioVisuals(BoardPanel& bp) override { showHit(bp, sounds().jellyPanelHitFx, animType::SHITOUPOSUI); }
};

/// Keeps its piece out of play.
class FrostPanel final : public ObstaclePanel {
public:
    FrostPanel() : ObstaclePanel(PanelKind::Frost) { coverAPiece(); }

    void playAudioVisuals(BoardPanel& bp) override { showHit(bp, sounds().frostPanelHitFx, animType::ZHALAN); }
};

/// Holds its piece in place, and breaks only when that piece is matched or blasted.
class LockedPanel final : public ObstaclePanel {
public:
    LockedPanel() : ObstaclePanel(PanelKind::Locked) {
        coverAPiece();
        answers.allowsGravity = answers.isMatchable = answers.isDestructible = true;
    }

    using ObstaclePanel::splashDamage;
    bool splashDamage(BoardPanel& /*bp*/) override { return false; }
    void playAudioVisuals(BoardPanel& bp) override { showHit(bp, sounds().lockedPanelHitFx, animType::LOCKHIT); }
};

}  // namespace crumb
