// What the board needs from the effects that play over it.
#pragma once

#include "board_engine/board_types.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace crumb {

enum class animType {
    GLOBALDESTROY,
    NOMOREMOVES,
    ARROWH,
    ARROWV,
    ARROWVH,
    ARROWTX,
    STAR,
    RAINBOW,
    RAINBOWAFTERGLOW,  ///< The colour bomb winds down over the cells that it has cleared.
    BOMB,
    ARROWTRBL,
    ARROWTLBR,
    ROCKHIT,
    LOCKHIT,
    ICEHIT,
    SHADEHIT,
    CONVERTSPEC,
    TREASURECOLLECTED,
    COMBONICE,
    COMBOGREAT,
    COMBOEXCELLENT,
    COMBOAMAZING,
    MAGICTIME,
    COUNTDOWNBOOM,
    COUNTDOWNMATCH,
    RANDOMMONSTERDEAD,
    HECHENG,
    LANSE,  ///< The first of six colour bursts, in the order of the colour slots.
    HUANGSE,
    LVSE,
    HONGSE,
    HESE,
    ZISE,
    WEIHUAPOSUI,
    BINGSANPOSUI,
    SHITOUPOSUI,
    ZHALAN,
    YINSEPOSUI,
    SnowMonsterRelease,
    SnowMonsterClearScreen,
};

class BoardEffects {
public:
    virtual ~BoardEffects() = default;

    virtual void doAnim(animType type, Cell cell) = 0;
    /// The two snow-monster effects, which play at a world position.
    virtual void doAnimAt(animType type, Vec3 position) = 0;
};

/// A cell's floating score. Every cell has its own, made from `VisualManager::scoreHUD`.
class ScorePopUp : public Component {
public:
    virtual void display(int score) = 0;
};

/// The jar that a board without moves is shaken in. Its node has a child "GuanZi" that the pieces fly to.
class ReshuffleJar : public Component {
public:
    virtual void showAnimation() = 0;
};

}  // namespace crumb
