// The one place where the level raises an effect on the board. It only places copies: they end themselves.
#pragma once

#include "board_engine/board_effects.h"
#include "platform/scene/pool.h"

namespace crumb {

class Board;

/// What the scene assigns to each kind of effect. A kind whose template is not set shows nothing.
struct EffectTemplates {
    Template PieceDestroyEffect;
    Template noMoreMoves;
    Template horizontalAnim;
    Template verticalAnim;
    Template TRBLAnim;
    Template TLBRAnim;
    Template starAnim;
    Template rainbowAnim;
    Template rainbowAfterglow;
    Template bombAnim;
    Template rockAnim;  ///< Growing cakes, puddings and vines.
    Template lockAnim;
    Template iceAnim;
    Template shadedAnim;
    Template convertingAnim;
    Template treasureCollectedAnim;
    Template combo_nice;
    Template combo_great;
    Template combo_excellent;
    Template combo_amazing;
    Template magic_time;
    Template CountDownBoom;
    Template CountDownBoom_match;
    Template randomMonster_dead;
    Template hecheng_effect;  ///< A line piece is made.
    // The colour bursts: blue, red, green, yellow, brown and purple.
    Template piece_lanse;
    Template piece_hongse;
    Template piece_lvse;
    Template piece_huangse;
    Template piece_hese;
    Template piece_zise;
    // Hits on chocolate, rock, jelly, frost and shade.
    Template plane_weihua;
    Template plane_bingshan;
    Template plane_shitouposui;
    Template plane_zhalan;
    Template plane_yinseposui;
    Template snowMonster_releaseEffect;
    Template snowMonster_clearScreenEffect;
};

class CustomAnimations final : public Component, public BoardEffects, public EffectTemplates {
public:
    void doAnim(animType type, Cell cell) override;
    void doAnimAt(animType type, Vec3 position) override;

private:
    const Template* templateOf(animType type) const;
    void showDestroyed(const Board& board) const;
    void showNoMoreMoves() const;
    void showCross(Cell cell, bool threeWide) const;
};

}  // namespace crumb
