// The three sorts of cell that every kind starts from: open, fixed, or an obstacle.
#pragma once

#include "kinds/goal_report.h"

namespace crumb {

/// A cell kind whose answers are a table. Unless the kind says otherwise, hits leave it as it is.
class CellPanel : public PanelDefinition {
public:
    bool gotHit(BoardPanel& /*bp*/) override { return false; }

    bool allowsGravity(BoardPanel& /*bp*/) override { return answers.allowsGravity; }
    bool isMatchable(BoardPanel& /*bp*/) override { return answers.isMatchable; }
    bool isSwitchable(BoardPanel& /*bp*/) override { return answers.isSwitchable; }
    bool isDestructible(BoardPanel& /*bp*/) override { return answers.isDestructible; }
    bool isStealable(BoardPanel& /*bp*/) override { return answers.isStealable; }
    bool isFillable(BoardPanel& /*bp*/) override { return answers.isFillable; }
    bool isSolid(BoardPanel& /*bp*/) override { return answers.isSolid; }

protected:
    using PanelDefinition::PanelDefinition;

    /// A sound and an effect on the cell, which the board must then look at again.
    static void showHit(const BoardPanel& bp, AudioPlayer::customAudio& sound, animType effect) {
        sound.play();
        effects().doAnim(effect, bp.master().arrayRef);
        gm().unsettle();
    }

    struct {
        bool allowsGravity = false;
        bool isMatchable = false;
        bool isSwitchable = false;
        bool isDestructible = false;
        bool isStealable = false;
        bool isFillable = false;
        bool isSolid = false;
    } answers;
};

/// Pieces fall through it and are played on it.
class OpenPanel : public CellPanel {
protected:
    explicit OpenPanel(PanelKind panelKind) : CellPanel(panelKind) {
        answers.allowsGravity = answers.isMatchable = answers.isSwitchable = answers.isFillable = true;
        answers.isDestructible = answers.isStealable = true;
    }
};

/// Holds no piece, and never goes away.
class FixedPanel : public CellPanel {
protected:
    explicit FixedPanel(PanelKind panelKind) : CellPanel(panelKind) {
        answers.isMatchable = answers.isDestructible = answers.isStealable = answers.isSolid = true;
        hasStartingPiece = false;
        isInFront = true;
    }
};

/// Blocks its cell until it is worn down. A hit beside it counts like a hit on it.
class ObstaclePanel : public CellPanel {
public:
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): the wear that CellPanel switches off.
    bool gotHit(BoardPanel& bp) override { return PanelDefinition::gotHit(bp); }
    using PanelDefinition::splashDamage;
    bool splashDamage(BoardPanel& bp) override { return gotHit(bp); }

protected:
    explicit ObstaclePanel(PanelKind panelKind) : CellPanel(panelKind) {
        answers.isSolid = true;
        hasStartingPiece = false;
        isInFront = true;
    }

    /// The obstacle lies over a piece, which is free to play once it has gone.
    void coverAPiece() { hasStartingPiece = answers.isFillable = true; }

    /// Removes the top layer of `cell` as part of a hit on `struck`. The struck cell's stack drops a spent layer by
    /// itself once the hit is taken, and would take the layer beneath for it if it had gone already.
    static void removeLayer(BoardPanel& cell, const BoardPanel& struck) {
        cell.durability() = 0;
        if (&cell != &struck) cell.ForceDestryPanels();
        cell.master().isActive = true;
    }
};

/// Where a new cell kind starts from: an open cell that shows how a kind adds to the usual hit.
class APanelTemplate : public OpenPanel {
public:
    explicit APanelTemplate(PanelKind panelKind = PanelKind::ATemplate) : OpenPanel(panelKind) {}

    bool gotHit(BoardPanel& bp) override {
        // NOLINTNEXTLINE(bugprone-parent-virtual-call): the wear that CellPanel switches off.
        PanelDefinition::gotHit(bp);
        playAudioVisuals(bp);
        --bp.durability();
        return true;
    }
};

}  // namespace crumb
