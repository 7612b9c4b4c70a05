// The level scene's skins, effects and figures.

#include <set>

#include "level_rules/winning_conditions.h"
#include "level_screen/characters/animation_conterol.h"
#include "level_screen/characters/bear_animation_control.h"
#include "level_screen/effects/custom_animations.h"
#include "level_screen/effects/lifetimes.h"
#include "level_screen/effects/magic_time.h"
#include "level_screen/game_ui_manager.h"
#include "platform/draw/painter.h"
#include "scenes/level/level_scene.h"
#include "support/played_game.h"

namespace crumb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A test edits `level` first and then calls open(), because open() passes the level on before it
// loads the scene. The helpers that read gm() or world() work only after open().
class BoardLook : public testing::Test {
protected:
    /// Opens the level, and waits until its intro is over.
    void open(bool pooling = true) {
        levelOverride().level = level;
        // The flag is captured by value because the callback is stored and outlives this call's
        // parameter.
        levelOverride().adjust = [pooling](LevelScene& scene) { scene.gm.usingObjectPool = pooling; };
        game.loadScene("GameScene");
        game.wait(6);
    }

    /// The effects that are playing, and where.
    static std::vector<std::pair<std::string, Vec2>> playing() {
        // An effect ends itself through one of two components, so both are searched. A node that
        // carried both would be listed twice. The pooled run also expects an empty list after each
        // effect, so a copy resting in the pool must not turn up here.
        std::vector<std::pair<std::string, Vec2>> found;
        const auto note = [&found](const Component* end) {
            found.emplace_back(end->node().name, end->node().position());
        };
        std::ranges::for_each(world().findAll<Lifespan>(), note);
        std::ranges::for_each(world().findAll<DestoryMe>(), note);
        return found;
    }

    static std::pair<std::string, Vec2> on(std::string name, Cell cell) {
        return {std::move(name), gm().iBoard(cell).position};
    }

    // Counts exact matches over all that Audio::played() lists, so a clip heard twice gives 2.
    static long timesPlayed(std::string_view clip) { return std::ranges::count(Audio::played(), clip); }

    PlayedGame game;
    LevelFile level = LevelFile::blank(7, 7, 5);
};

// The parameter becomes the scene's usingObjectPool, so the same expectations are held against
// fresh copies and pooled ones.
class BoardLookPooled : public BoardLook, public testing::WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(OnAndOff, BoardLookPooled, testing::Bool());

TEST_P(BoardLookPooled, EveryEffectAppearsThroughItsOwnCallAndEndsItself) {
    open(GetParam());
    // Relies on the enum running without gaps from 0 to SnowMonsterClearScreen. A type added after
    // that one is not covered until this bound is moved.
    for (int number = 0; number <= static_cast<int>(animType::SnowMonsterClearScreen); ++number) {
        const auto type = static_cast<animType>(number);
        const auto raise = [type](bool atPosition) {
            atPosition ? effects().doAnimAt(type, {1, 2, 0}) : effects().doAnim(type, {2, 3});
        };
        // The enum's order decides which call a type belongs to: from SnowMonsterRelease on it is
        // doAnimAt with a position, before that doAnim with a cell. A new type has to be put on
        // the right side of this line.
        const bool takesPosition = type >= animType::SnowMonsterRelease;
        // The wrong call comes first, while nothing else is playing, so whatever showed up would
        // have to come from it.
        raise(!takesPosition);
        EXPECT_THAT(playing(), IsEmpty()) << number;
        // Twice, so that a pooled copy is used again.
        for (int use = 0; use < 2; ++use) {
            raise(takesPosition);
            game.wait(0.3F);
            EXPECT_FALSE(playing().empty()) << number;
            // With the 0.3 seconds above this makes 2.2, by which time the effect must have ended
            // itself. The next use therefore starts from an empty list.
            game.wait(1.9F);
            EXPECT_THAT(playing(), IsEmpty()) << number;
        }
    }
}

TEST_F(BoardLook, EffectsStandWhereTheirKindPutsThem) {
    open();
    using Shown = std::vector<std::pair<std::string, Vec2>>;
    // The burst kinds stand on their cell, COMBOGREAT takes the cell's bare numbers as its
    // position, and the next two ignore the cell and stand at the origin. Columns run from 0 to 6,
    // so {7, 0} is off the board and shows nothing. ARROWTX in the corner {0, 6} also reaches {1,
    // 6} and {0, 5}, but has no entry for {-1, 6} or {0, 7}, which do not exist.
    const std::vector<std::tuple<animType, Cell, Shown>> cases{
        {animType::HONGSE, {2, 3}, {on("burst_red", {2, 3})}},
        {animType::HUANGSE, {2, 3}, {on("burst_yellow", {2, 3})}},
        {animType::COMBOGREAT, {1, 2}, {{"great", {1, 2}}}},
        {animType::COUNTDOWNBOOM, {1, 2}, {{"CountDownBoom", {0, 0}}}},
        {animType::NOMOREMOVES, {4, 4}, {{"noMoreMoves", {0, 0}}}},
        {animType::BOMB, {7, 0}, {}},
        {animType::ARROWTX,
         {0, 6},
         {on("verticalAnim", {0, 6}), on("horizontalAnim", {0, 6}), on("verticalAnim", {1, 6}),
          on("horizontalAnim", {0, 5})}},
    };
    for (const auto& [type, cell, shown] : cases) {
        effects().doAnim(type, cell);
        EXPECT_THAT(playing(), testing::UnorderedElementsAreArray(shown));
        // Lets this case's effects run out, since playing() would otherwise report them along with
        // the next case's.
        game.wait(2.2F);
    }

    // Without this one template none of the three types shows anything, not even the
    // horizontalAnim that ARROWTX brought above.
    PlayedGame::the<CustomAnimations>().verticalAnim = {};
    for (const animType type : {animType::ARROWV, animType::ARROWVH, animType::ARROWTX}) effects().doAnim(type, {3, 3});
    EXPECT_THAT(playing(), IsEmpty());

    PlayedGame::the<MagicTime>().doMagicTime();
    EXPECT_THAT(playing(), ElementsAre(std::pair{std::string{"magic"}, Vec2{0}}));
    EXPECT_EQ(timesPlayed("game_petmagic"), 1);
}

TEST_F(BoardLook, ADestroyedPiecePopsInItsOwnLikenessUnlessItWasDrawnAway) {
    level = LevelFile::blank(7, 7, 6);
    // Both cells get the same colour, so the two pieces differ only in where they are drawn when
    // they are destroyed.
    level.layout.colorArray[level.info.cellIndex(1, 1)] = level.layout.colorArray[level.info.cellIndex(5, 5)] = 6;
    open();
    const auto donutsDrawn = [] {
        return std::ranges::count_if(Painter::paintWorld(), [](const DrawItem& item) {
            const auto* draw = std::get_if<SpriteDraw>(&item.shape);
            return draw && draw->sprite->name == "board/treats/purple";
        });
    };
    // Everything below is measured against this count, so other purple pieces on the board do not
    // matter.
    const long before = donutsDrawn();

    // Moves only the drawn piece onto {3, 3}, while it still belongs to {5, 5}. That is the state
    // of a piece that has been drawn away from its cell.
    gm().iBoard({5, 5}).piece()->thisPiece->setPosition(gm().iBoard({3, 3}).position);
    for (const Cell cell : {Cell{1, 1}, Cell{5, 5}}) gm().iBoard(cell).destroyBox();
    // Two pieces are destroyed but only one sprite is missing at once: the piece at {1, 1} is
    // still drawn while it pops, and the moved one vanishes without a pop. A quarter of a second
    // later the pop is over too, which makes it two fewer.
    EXPECT_EQ(donutsDrawn(), before - 1);
    gm().stopRoutines();  // No refill brings new donuts.
    game.wait(0.25F);
    EXPECT_EQ(donutsDrawn(), before - 2);
}

TEST_F(BoardLook, EverySkinHasItsArtAndNoTwoKindsShareAny) {
    for (const BoardType shape : {BoardType::Square, BoardType::Hexagon}) {
        levelOverride().boardType = shape;
        open();
        // Starts empty for each board shape, so the square and the hexagonal board may use the
        // same art.
        std::set<std::string> taken;
        const auto check = [&taken](const std::vector<Template>& skins) {
            EXPECT_FALSE(skins.empty());
            // Names are gathered per kind before they are compared, so a kind may list one
            // template twice. Only a name that an earlier kind has taken fails.
            std::set<std::string> own;
            for (const Template& skin : skins) {
                // Making a real copy shows that the template exists, and a width above 0 shows
                // that it has something to draw.
                EXPECT_GT(ZeltUtils::findObjectBounds(skin.instantiate(world().scene())).x, 0) << skin.name();
                own.insert(skin.name());
            }
            for (const std::string& name : own) EXPECT_TRUE(taken.insert(name).second) << name;
        };
        for (const PieceDefinition* kind : gm().pieceTypes) check(kind->skin);
        for (const PanelDefinition* kind : gm().panelTypes) {
            // check() fails on an empty list, so panels that declare themselves skinless have to
            // be left out.
            if (!kind->hasNoSkin) check(kind->skin);
        }
    }
}

TEST_F(BoardLook, TheBakerJumpsOnceForAComboAndKeepsCheeringForAWin) {
    open();
    auto& baker = PlayedGame::the<AnimationConterol>();
    const Animator& animator = *baker.node().get<Animator>();

    effects().doAnim(animType::COMBONICE, {0, 0});
    game.wait(0.3F);
    EXPECT_EQ(animator.current(), "jump");
    game.wait(1);
    EXPECT_EQ(animator.current(), "idle");
    EXPECT_EQ(timesPlayed("girl_idle"), 1);

    // The win comes in the very pass in which a jump would end.
    baker.AnimationStateMachine(GirlAnimaitonState::WinOnec);
    // Stops at 0.68 of the jump clip, the point at which the jump is about to be ended, so that
    // the win below arrives in that same pass.
    game.waitFor("the landing", [&] { return animator.current() == "jump" && animator.normalizedTime() >= 0.68F; });
    baker.AnimationStateMachine(GirlAnimaitonState::Win);
    game.wait(3);
    // If the end of the jump were handled after the win and put her back to idle, the tag would no
    // longer be 3.
    EXPECT_EQ(animator.getInteger("anim_tag"), 3);
}

TEST_F(BoardLook, TheBearRecoversFromHitsUntilHisLifeIsGone) {
    level.target.isGetTypesGame = level.target.isAttackBearGame = true;
    // The goal of 50 keeps the level open during the first hits. Setting matchCount[0] to 50
    // further down is what completes it.
    level.target.numToGet[0] = 50;
    open();
    auto& bear = PlayedGame::the<BearAnimationControl>();
    for (int hit = 0; hit < 3; ++hit) {
        bear.AnimationStateMachine(BearAnimationState::HIT);
        game.step(2);
    }
    EXPECT_EQ(timesPlayed("game_bearHit"), 3);
    // The hits come two frames apart, so all three effects are still playing together: a new hit
    // does not replace the effect of the last.
    EXPECT_EQ(playing().size(), 3);
    game.wait(1);
    EXPECT_EQ(bear.BearState(), 0);

    bear.AnimationStateMachine(BearAnimationState::ATTACK);
    game.wait(1.2F);
    EXPECT_EQ(bear.BearState(), 0);

    // A hit that comes in the very pass in which an attack ends is not lost: it may be his last.
    const Animator& animator = *bear.node().getInChildren<Animator>();
    bear.AnimationStateMachine(BearAnimationState::ATTACK);
    // The tag must be checked as well as the time, because right after the call the animator may
    // still be reporting the clip before the attack.
    game.waitFor("the attack's end",
                 [&] { return animator.getInteger("anim_tag") == 1 && animator.normalizedTime() >= 0.68F; });
    bear.AnimationStateMachine(BearAnimationState::HIT);
    game.wait(0.15F);
    EXPECT_EQ(animator.getInteger("anim_tag"), 2);
    game.wait(1.5F);
    EXPECT_EQ(bear.BearState(), 0);

    gm().matchCount[0] = 50;
    // The hits below count as his last only once the goal is known to be reached, so the test
    // waits for the flag and not just for the count.
    game.waitFor("the goal", [] { return wc().collectedAll; });
    bear.AnimationStateMachine(BearAnimationState::HIT);
    game.wait(0.8F);
    bear.AnimationStateMachine(BearAnimationState::HIT);
    EXPECT_EQ(bear.BearState(), 3);
    game.wait(1.5F);
    EXPECT_FALSE(bear.node().active());
}

TEST_F(BoardLook, TheJarShowsForEachReshuffleAndHidesItself) {
    open();
    // Counts the jar's direct children that are switched on, not the jar's own node.
    const auto shownParts = [] { return std::ranges::count_if(gm().Refreash->node().children(), &Node::active); };
    // The second show starts 4.3 seconds after the first, before the first has hidden itself. A
    // hide left over from the first would fall into the second show, and the count of 3 at its end
    // would miss the parts.
    for (int reshuffle = 0; reshuffle < 2; ++reshuffle) {
        gm().Refreash->showAnimation();
        game.wait(4.3F);
        EXPECT_EQ(shownParts(), 3);
    }
    // Now 4.6 seconds after the last call, so the parts are hidden somewhere between 4.3 and 4.6
    // seconds.
    game.wait(0.3F);
    EXPECT_EQ(shownParts(), 0);
}

TEST_F(BoardLook, OnlyTheTouchedAnimalReacts) {
    open();
    const std::vector<std::string> animals{"squirrel", "goat", "elephant", "raccoon", "skunk"};
    const auto reacting = [&animals] {
        auto names = animals;
        // Keeps the animals whose animator is in any state but idle, so a reaction needs no name
        // here.
        std::erase_if(names,
                      [](auto& name) { return world().find(name)->template get<Animator>()->current() == "idle"; });
        return names;
    };
    for (const std::string& animal : animals) {
        game.touch(PlayedGame::placeOf(*world().find(animal)) + Vec2{0, 25});
        EXPECT_THAT(reacting(), ElementsAre(animal));
        // Gives the animal time to return to idle; otherwise the next round would find two names.
        game.wait(1);
    }
    EXPECT_THAT(reacting(), IsEmpty());
}

}  // namespace
}  // namespace crumb
