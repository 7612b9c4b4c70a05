// The boss and the snow monsters: their bodies over their cells, and what a freed snow monster does in return.
#include <algorithm>
#include <map>
#include <numeric>

#include "board_engine/chance.h"
#include "board_engine/game_manager.h"
#include "level_rules/winning_conditions.h"
#include "platform/core/game_time.h"
#include "platform/core/log.h"
#include "platform/widgets/slider.h"

namespace crumb {
namespace {

constexpr float kBossDepth = -79;
constexpr Vec3 kBloodBarPlace{0, -2.7F, 8.8F};
constexpr Vec3 kBloodBarScale{0.052F, 0.07F, 1};

constexpr float kSnowMonsterDepth = -6;
constexpr int kSnowMonsterBlood = 4;
constexpr float kInputPollSeconds = 0.2F;
constexpr float kReleaseDelaySeconds = 1;
constexpr Vec3 kClearScreenPlace{0, -3, 0};
constexpr float kClearScreenSeconds = 1;
constexpr int kPawPrints = 4;
constexpr float kPawSeconds = 0.5F;
constexpr float kPawHitDelay = 0.2F;
constexpr int kPawScore = 10;
constexpr float kFarewellSeconds = 3;

void include(std::optional<Rect>& bounds, const Board& cell) {
    const Vec2 place{cell.localPos};
    bounds = bounds ? Rect{glm::min(bounds->min, place), glm::max(bounds->max, place)} : Rect{place, place};
}

Node& placeBody(const Template& body, Node& parent, const Rect& bounds, float depth) {
    Node& made = body.instantiate(parent);
    made.localPosition = Vec3{bounds.centre(), depth};
    return made;
}

std::vector<int> fromTo(int first, int last) {
    std::vector<int> numbers(std::max(0, last - first + 1));
    std::iota(numbers.begin(), numbers.end(), first);
    return numbers;
}

/// No two share a column or a row, so a small board has room for fewer.
std::vector<Cell> choosePawCentres(const GameManager& gm) {
    std::vector<int> columns = fromTo(2, gm.boardWidth - 3);
    std::vector<int> rows = fromTo(2, gm.boardHeight - 2);
    std::vector<Cell> centres;
    while (centres.size() < kPawPrints && !columns.empty() && !rows.empty()) {
        centres.push_back({takeAny(columns), takeAny(rows)});
    }
    return centres;
}

/// A paw print is three cells wide, over the centre's row and the one below.
void showPaw(const GameManager& gm, Cell centre) {
    Vec3 place = gm.iBoard(centre).position;
    place.y = (place.y + gm.iBoard({centre.x, centre.y - 1}).position.y) / 2;
    effects().doAnimAt(animType::SnowMonsterRelease, place);
}

void stampPaw(GameManager& gm, Cell centre) {
    sounds().chocolatePanelHitFx.play();
    for (const int y : {centre.y, centre.y - 1}) {
        for (int x = centre.x - 1; x <= centre.x + 1; ++x) gm.destroyInTime({x, y}, kPawHitDelay, kPawScore);
    }
}

}  // namespace

void WinningConditions::createBossPanel() {
    std::optional<Rect> bounds;
    for (const Board* cell : gm->board) {
        if (cell->panel.findLayer(PanelKind::Boss)) include(bounds, *cell);
    }
    if (!bounds || !BossSprite) return;
    Node& boss = placeBody(BossSprite, node(), *bounds, kBossDepth);
    BossPanelobj = boss;
    BossIdleStatus = boss.find("BossPanel");
    BossSwim = boss.find("BossPanel2");
    BossDead = boss.find("BossPanel3");
    if (!bloodbar) return;

    Node& bar = bloodbar.instantiate(boss);
    BloodBarobj = bar;
    bar.localPosition = kBloodBarPlace;
    bar.localScale = kBloodBarScale;
    gum->showBossBlood(bar, totalbloodcount, totalbloodcount);
    if (auto* slider = bar.getInChildren<Slider>()) slider->steps = totalbloodcount;
    bar.setActive(false);
}

void WinningConditions::showBloodBar() {
    if (BloodBarobj) BloodBarobj->setActive(true);
}

void WinningConditions::createSnowMonsterPanel() {
    // A checked level numbers its monsters from 0 without gaps.
    std::map<int, std::optional<Rect>> boundsById;
    for (const Board* cell : gm->board) {
        for (const PanelInfo& layer : cell->panel.pi) {
            if (layer.pnd->kind == PanelKind::SnowMonster) include(boundsById[layer.durability], *cell);
        }
    }
    snowMonsterBlood.assign(boundsById.size(), kSnowMonsterBlood);
    snowNoActiveList.resize(boundsById.size());
    for (const auto& [id, bounds] : boundsById) {
        Node* body = SnowMonsterSprite ? &placeBody(SnowMonsterSprite, node(), *bounds, kSnowMonsterDepth) : nullptr;
        snowMonsterObjectList.emplace_back(body);
    }
}

void WinningConditions::triggerSnowMonster(int id, std::string_view trigger) {
    Node* body = snowMonsterObjectList[id].get();
    if (auto* animator = body ? body->getInChildren<Animator>() : nullptr) animator->setTrigger(trigger);
}

void WinningConditions::SnowMonsterApplaud(int id) {
    triggerSnowMonster(id, "Applaud");
    sounds().snowMonster_Applaud.play();
}

void WinningConditions::SnowMonsterFreedom(int id) {
    start(SnowMonsterRelease(id));
}

Routine WinningConditions::SnowMonsterRelease(int id) {
    releaseMonsterNum_.push_back(id);
    ++releasesUnderWay_;
    // Not while a move is under way either, even for monsters freed together: the release closes input, and would
    // open it again when it ends, in the middle of the move's aftermath.
    do {
        while (!gm->canSwap() || conveying_) co_await seconds(kInputPollSeconds);
        co_await seconds(kReleaseDelaySeconds);
    } while (!gm->canSwap() || conveying_);

    // When its id is gone, it has been released together with another.
    if (std::ranges::count(releaseMonsterNum_, id) > 0) {
        ++releasesClearing_;
        Routine release = releaseMonsterNum_.size() > 1 ? releaseTogether() : releaseAlone(id);
        co_await release;
        --releasesClearing_;
    }
    --releasesUnderWay_;
}

// The match loop reopens input whenever the board is settled, as it is between two paw prints.
Routine WinningConditions::holdInput(float duration) {
    for (const double end = gameTime().now + duration; gameTime().now < end;) {
        gm->holdForCreature();
        co_await nextFrame();
    }
}

Routine WinningConditions::releaseAlone(int id) {
    releaseMonsterNum_.clear();
    const std::vector<Cell> centres = choosePawCentres(*gm);
    triggerSnowMonster(id, "Freedom");
    sounds().snowMonster_Release.play();
    for (const Cell centre : centres) {
        showPaw(*gm, centre);
        co_await holdInput(kPawSeconds);
        stampPaw(*gm, centre);
    }
    thaw(id);
    after(kFarewellSeconds, [body = snowMonsterObjectList[id]] {
        if (body) body->setActive(false);
    });
    co_await holdInput(kPawHitDelay);
}

Routine WinningConditions::releaseTogether() {
    logInfo("清屏");
    effects().doAnimAt(animType::SnowMonsterClearScreen, kClearScreenPlace);
    co_await holdInput(kClearScreenSeconds);
    SnowMonsterClearAllBoard();
    co_await nextFrame();
}

void WinningConditions::SnowMonsterClearAllBoard() {
    if (releaseMonsterNum_.size() < 2) return;
    for (const int id : std::exchange(releaseMonsterNum_, {})) {
        // Also those whose own release is still waiting: it will find nothing left to do.
        triggerSnowMonster(id, "Freedom");
        thaw(id);
    }
    for (const Board* cell : gm->board) gm->destroyInTime(cell->arrayRef, 0, 0);
}

void WinningConditions::thaw(int id) {
    snowMonsterBlood[id] = 0;
    for (BoardPanel* cover : PanelList{snowNoActiveList[id]}) {
        if (cover->is(PanelKind::SnowMonster)) cover->gotHit();
    }
    gm->unsettle();
}

}  // namespace crumb
