// The basket under the board with the five booster buttons, and above it the level's number and the coins.

#include "level_screen/boosters/booster_table.h"
#include "level_screen/boosters/bootm_property_num.h"
#include "scenes/level/interface/parts.h"

namespace crumb {
namespace {

Node& buildPriceTag(Node& button, int price) {
    Node& tag = button.addChild("coin").at(0, -27).hidden();
    kit::strip(tag, "pill", "ui/panel/pill", {2, 0}, {64, 22});
    kit::icon(tag, "icon", "ui/icon/coin", {-25, 0}, 24);
    kit::label(tag, "price", std::to_string(price), {9, -1}, kit::plum(15));
    return tag;
}

/// It has no handler: `PropertyBoom` finds it by a ray, in front of everything else on the interface.
void buildBoosterButton(Node& bar, const Booster& booster, GameUIManager& gum) {
    const Handler byName{.name = std::string{booster.buttonName}};
    Node& button = kit::pictureButton(bar, "level/hud/doily", boosterButtonPlace(booster.tag), {76, 76}, byName);
    button.localPosition.z = -1;
    kit::icon(button, "icon", boosterSprite(booster.tag), {0, 4}, 56);
    auto& badge = button.add<BootmPropertyNUm>();
    gum.PropertyText_num.at(booster.tag - 1) = badge.text_num =
        kit::badge(button, "text_num", {22, -21}).node().parent();
    gum.PropertyCoin.at(booster.tag - 1) = badge.coin = buildPriceTag(button, booster.price);
}

void buildLevelTag(Node& bar, GameUIManager& gum) {
    // The tag places itself a few points from its parent, by the size of the board.
    Node& tag = bar.addChild("levelTag").at(-7, -292).addChild("LevelLabel");
    kit::strip(tag, "pill", "ui/panel/pill", {0, 0}, {108, 25});
    kit::label(tag, "caption", "Level", {-15, -1}, kit::plum(16));
    gum.LevelNum = kit::label(tag, "LevelNum", "0", {11, -1}, kit::aligned(Align::Left, kit::plum(17)));
    gum.LevelLabel = tag;
}

}  // namespace

Vec2 boosterButtonPlace(int tag) {
    return {-204 + 80 * tag, -360};
}

std::string boosterSprite(int tag) {
    const std::string_view name = findBooster(tag)->buttonName;
    return "ui/booster/" + std::string{name.substr(name.find('_') + 1)};
}

void buildBottomBar(LevelScene& scene, GameUIManager& gum) {
    Node& bar = scene.ui.addChild("BottomBar");
    kit::picture(bar, "basket", "level/hud/counter", {0, -362});
    buildLevelTag(bar, gum);
    gum.CoinNumLabel = kit::counterPill(bar, "CoinNumLabel", "ui/icon/coin", {186, -308}, 124);
    gum.CoinNumLabel->node().parent()->scaled(0.8F);
    for (const Booster& booster : kBoosters) buildBoosterButton(bar, booster, gum);
}

}  // namespace crumb
