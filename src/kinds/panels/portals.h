// Portals carry falling pieces from an entrance to its exit elsewhere on the board.
// The move happens while the entrance answers `allowsGravity`, which every gravity pass asks.
#pragma once

#include "kinds/panels/cell_panel.h"

namespace crumb {

class PortalEntrance : public CellPanel {
public:
    void onPanelCreate(BoardPanel& /*bp*/) override { syncPortals(); }
    /// Pairs every entrance with the first exit of its number.
    void syncPortals();

protected:
    PortalEntrance(PanelKind entranceKind, PanelKind exitKind) : CellPanel(entranceKind), exitKind_(exitKind) {
        isInFront = true;
    }

    /// Marks an entrance as being asked. One portal's answer can depend on the next one's, and portals can form a ring.
    class Visit {
    public:
        Visit(PortalEntrance& portals, const Board& entrance) : asked_(portals.asked_) { asked_.push_back(&entrance); }
        ~Visit() { asked_.pop_back(); }
        Visit(const Visit&) = delete;
        Visit& operator=(const Visit&) = delete;

    private:
        std::vector<const Board*>& asked_;
    };

    /// What an entrance and its exit have in common.
    virtual int pairNumber(const BoardPanel& bp, const PanelInfo& layer) const = 0;
    /// Null when the entrance has no exit, when the exit opens off the board, or while the entrance is being asked.
    Board* exitOf(Board& entrance);
    /// The entrance's piece has landed, the exit holds none, and the piece is not going round in a ring.
    bool canCarry(const Board& entrance, const Board& exit);
    void carry(Board& entrance, Board& exit);

private:
    static Board* getExitPath(const Board& exit);

    const PanelKind exitKind_;
    // Entrances and their exits, side by side.
    std::vector<Board*> boardA_;
    std::vector<Board*> boardB_;
    std::vector<const Board*> asked_;
    std::vector<std::pair<const Board*, PieceRef>> carried_;  ///< Through which entrance, since the last move.
    int carriedInMove_ = 0;
};

/// A solid mouth, paired by durability. It swallows a piece only while there is room beyond its exit.
class PortalA final : public PortalEntrance {
public:
    PortalA();

    bool allowsGravity(BoardPanel& bp) override;

private:
    int pairNumber(const BoardPanel& /*bp*/, const PanelInfo& layer) const override { return layer.durability; }
};

class PortalB final : public CellPanel {
public:
    PortalB();

    void onPanelCreate(BoardPanel& bp) override;
};

/// A playable cell, paired by skin tag, whose piece drops into the exit's cell. It also works under other layers.
class PortalAA final : public PortalEntrance {
public:
    PortalAA();

    bool allowsGravity(BoardPanel& bp) override;

private:
    int pairNumber(const BoardPanel& bp, const PanelInfo& /*layer*/) const override { return bp.skinTag; }
};

class PortalBB final : public OpenPanel {
public:
    PortalBB() : OpenPanel(PanelKind::PortalBB) { isInFront = true; }

    void onPanelCreate(BoardPanel& bp) override;
};

}  // namespace crumb
