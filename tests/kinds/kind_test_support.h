// What the tests of piece and cell kinds watch a level with.
#pragma once

#include <vector>

#include "platform/core/game_time.h"
#include "support/test_level.h"

namespace crumb {

/// A scene adjustment after which no piece falls, so that the gaps show what was destroyed.
inline void holdPiecesUp(LevelScene& scene) {
    for (PieceDefinition* kind : scene.gm.pieceTypes) kind->allowGravity = false;
}

/// Notes the board's effects, with the seconds since it was made, while it passes them on.
class EffectLog final : public BoardEffects {
public:
    EffectLog() : shown_(std::exchange(gm().animScript, this)) {}
    ~EffectLog() override { gm().animScript = shown_; }
    EffectLog(const EffectLog&) = delete;
    EffectLog& operator=(const EffectLog&) = delete;

    void doAnim(animType type, Cell cell) override {
        entries_.push_back({type, cell, gameTime().now});
        shown_->doAnim(type, cell);
    }
    void doAnimAt(animType type, Vec3 position) override { shown_->doAnimAt(type, position); }

    double age() const { return gameTime().now - since_; }
    int count(animType type) const { return static_cast<int>(std::ranges::count(entries_, type, &Entry::type)); }
    /// Where the effects of a type were shown, in order.
    std::vector<Cell> cells(animType type) const {
        std::vector<Cell> shownAt;
        for (const Entry& entry : entries_) {
            if (entry.type == type) shownAt.push_back(entry.cell);
        }
        return shownAt;
    }
    /// When a piece was first destroyed on the cell; -1 if none was.
    double destroyedAt(Cell cell) const {
        for (const Entry& entry : entries_) {
            if (entry.type == animType::GLOBALDESTROY && entry.cell == cell) return entry.time - since_;
        }
        return -1;
    }

private:
    struct Entry {
        animType type;
        Cell cell;
        double time;
    };

    BoardEffects* shown_;
    double since_ = gameTime().now;
    std::vector<Entry> entries_;
};

}  // namespace crumb
