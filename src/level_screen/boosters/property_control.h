// What the five boosters do: the shuffle, the hammer, the bomb, the car and the snowman.
#pragma once

#include <array>

#include "board_engine/board_types.h"
#include "platform/scene/pool.h"

namespace crumb {

class Board;
class GameUIManager;

/// Each booster does nothing, and spends nothing, without stock or without anything to hit.
class PropertyControl final : public Component {
public:
    void ReFresh();
    void BoomOne(Cell cell);
    void BoomNine(Cell cell);
    void BoomHorizontal(int row);
    void BoomVertical(int column);

    Ref<GameUIManager> gum;
    Ref<Node> one_moban;  ///< The hammer, upright, turning about the end of its handle.
    Ref<Node> animation_lucar;
    Ref<Node> animation_snowman;
    Template snow_road;  ///< The cap of snow on a piece that the snowman has passed.
    Template effect_mobang;
    Template effect_nine;
    std::array<Template, kEverydayColours> effect_snow;

protected:
    void onStart() override;

private:
    void spend(int tag);
    void spendAndCloseInput(int tag);

    void RefreshNotBuy();
    void NineNotBuy(Cell cell);

    void OneNotBuy(Cell cell);
    void swingHammer(const Board& cell);
    void oneAnimationFinish();
    void oneAnimationAlpuhFinish() { one_moban->setActive(false); }
    Routine oneAnimation(Board* cell);

    void HorizontalNotBuy(int row);
    void Animation_lucar(Vec2 begin, Vec2 end, float move_time);
    void desteoryLucar() { animation_lucar->setActive(false); }

    void VerticalBuy(int column);
    void AniMation_snowman(Vec2 begin, Vec2 end, float move_time);
    void desteorySnowman() { animation_snowman->setActive(false); }
    Routine show_snow_road(Board* cell, float delay, float meltSeconds);
    Routine show_snow_Allroad(int column, float walkSeconds);
};

}  // namespace crumb
