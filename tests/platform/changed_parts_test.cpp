// Which parts of a picture are drawn again, from what the items of the old and the new list cover.
#include "platform/render/damage.h"

#include <gtest/gtest.h>

#include <array>

namespace crumb {
namespace {

constexpr SDL_Rect kBoard{0, 0, 100, 100};
constexpr SDL_Rect kPiece{10, 10, 20, 20};
// Two to the right of kPiece, so the two overlap: together they span x 10 to 32 and y 10 to 30,
// which is the {10, 10, 22, 20} expected below.
constexpr SDL_Rect kMoved{12, 10, 20, 20};
constexpr SDL_Rect kFar{60, 60, 20, 20};
// A budget far above the 10,000 of the whole board, so that only a test that passes its own can go
// over it.
constexpr long kPlenty = 1'000'000;

using Box = std::array<int, 4>;
// Stands for "draw it all". Its negative size keeps it apart from the boxes of the rectangles used
// here.
constexpr Box kAll{-1, -1, -1, -1};

Box boxOf(const SDL_Rect& rect) {
    return {rect.x, rect.y, rect.w, rect.h};
}

// `kept` has one entry for each item of `after`: its index in `before`, or -1 if it is new or
// changed. An item of `before` that no entry names has gone.
std::vector<Box> partsOf(const std::vector<Covering>& before, const std::vector<Covering>& after,
                         const std::vector<std::int32_t>& kept, long enough = kPlenty) {
    const ChangedParts parts = changedParts<Covering>(before, after, kept, enough);
    // Once everything is to be drawn, the single rectangles are not looked at, so a case expects
    // either kAll or an exact list in its order.
    if (parts.all) return {kAll};
    std::vector<Box> boxes;
    for (const SDL_Rect& rect : parts.damage.rects()) boxes.push_back(boxOf(rect));
    return boxes;
}

TEST(ChangedParts, FindsWhereItemsCameWentOrChangedAndNotWhatASolidItemAboveHides) {
    const Covering board{kBoard, true};
    const Covering glass{kBoard, false};
    const Covering piece{kPiece, false};
    const Covering moved{kMoved, false};
    const Covering far{kFar, false};
    const Covering lid{{0, 0, 50, 50}, true};
    struct Case {
        const char* what;
        std::vector<Covering> before;
        std::vector<Covering> after;
        std::vector<std::int32_t> kept;
        std::vector<Box> parts;
    };
    // A solid item hides a change only if it lies above it. The lid covers 0 to 50 both ways and
    // so holds both places of the piece: when it stays above, nothing is drawn, and when it is
    // new, its own box is the one part. The clear glass hides nothing, though it covers the whole
    // board.
    const Case cases[] = {
        {"all kept", {board, piece}, {board, piece}, {0, 1}, {}},
        {"one moved, in its old place and its new", {board, piece}, {board, moved}, {0, -1}, {{10, 10, 22, 20}}},
        {"two far apart stay apart",
         {board, piece, far},
         {board, moved, far},
         {0, -1, -1},
         {{10, 10, 22, 20}, boxOf(kFar)}},
        {"one that came", {board}, {board, far}, {0, -1}, {boxOf(kFar)}},
        {"one that went", {board, far}, {board}, {0}, {boxOf(kFar)}},
        {"gone below a solid item that stays above it", {board, piece, lid}, {board, lid}, {0, 2}, {}},
        {"gone above a solid item, which shows again", {board, lid, piece}, {board, lid}, {0, 1}, {boxOf(kPiece)}},
        {"changed below a solid item that came above it: the lid's own place is drawn",
         {board, piece},
         {board, moved, lid},
         {0, -1, -1},
         {{0, 0, 50, 50}}},
        {"changed below a clear item", {glass, piece, glass}, {glass, moved, glass}, {0, -1, 2}, {{10, 10, 22, 20}}},
        {"kept out of their order, the one that went between them is drawn",
         {board, lid, piece, far},
         {board, far, lid},
         {0, 3, 1},
         {boxOf(kPiece)}},
    };
    for (const Case& each : cases) EXPECT_EQ(partsOf(each.before, each.after, each.kept), each.parts) << each.what;
}

TEST(ChangedParts, ChangesOverTheBudgetAreDrawnAll) {
    const Covering board{kBoard, true};
    const std::vector<Covering> before{board, {kPiece, false}, {kFar, false}};
    const std::vector<Covering> after{board, {kMoved, false}, {kFar, false}};
    // The joined box of the moved piece is 22 by 20, or 440, and the far one adds 400: 840 is over
    // 500.
    EXPECT_EQ(partsOf(before, after, {0, -1, -1}, 500), (std::vector<Box>{kAll}));
    // With the far item kept, 440 is within 500. The old and the new place counted singly would
    // make 800 and go over, so this also holds the budget to the joined box.
    EXPECT_EQ(partsOf(before, after, {0, -1, 2}, 500), (std::vector<Box>{Box{10, 10, 22, 20}}));
}

}  // namespace
}  // namespace crumb
