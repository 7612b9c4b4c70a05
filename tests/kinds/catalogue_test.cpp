// Level files count kinds by their place in the catalogue.
#include "support/test_level.h"

namespace crumb {
namespace {

TEST(Catalogue, EveryKindStandsAtItsNumber) {
    TestLevel level{"b"};
    // The sizes are asserted first, since the loops below look up each number up to these counts.
    ASSERT_EQ(gm().pieceTypes.size(), static_cast<size_t>(kPieceKindCount));
    ASSERT_EQ(gm().panelTypes.size(), static_cast<size_t>(kPanelKindCount));
    ASSERT_EQ(gm().subPanelTypes.size(), static_cast<size_t>(kWallKindCount));
    // Looks each kind up by its number and expects the one found to carry that number, so that a
    // kind added in the wrong place shows here.
    for (int kind = 0; kind < kPieceKindCount; ++kind) EXPECT_EQ(gm().pieceKind(PieceKind{kind}).kind, PieceKind{kind});
    for (int kind = 0; kind < kPanelKindCount; ++kind) EXPECT_EQ(gm().panelKind(PanelKind{kind}).kind, PanelKind{kind});
    for (int kind = 0; kind < kWallKindCount; ++kind) EXPECT_EQ(gm().wallKind(WallKind{kind}).kind, WallKind{kind});
}

TEST(Catalogue, AKindOutOfPlaceIsRefused) {
    EXPECT_NO_THROW(checkCataloguePlace("piece", 4, 4));
    // Caught by hand, not with EXPECT_THROW, to compare the message as well.
    try {
        checkCataloguePlace("cell", 13, 12);
        ADD_FAILURE() << "a kind out of place was taken";
    } catch (const std::logic_error& refusal) {
        EXPECT_STREQ(refusal.what(), "The cell kind numbered 13 is registered at place 12 of its catalogue");
    }
}

TEST(RunningLevel, ItsPartsReadAsAbsentOnceItHasGone) {
    {
        TestLevel level{"b"};
        EXPECT_NO_THROW(gm());
        // Leaving for another scene takes the level away while the TestLevel object still lives;
        // the check after the block covers the time when that has gone too.
        level.loadScene("map");
        level.step();
        EXPECT_THROW(gm(), std::logic_error);
        EXPECT_THROW(wc(), std::logic_error);
    }
    EXPECT_THROW(gm(), std::logic_error);
}

}  // namespace
}  // namespace crumb
