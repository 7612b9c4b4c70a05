/*
 * Buys from the map's shop by touch and compares the saved purse with the price and goods of each
 * offer. Other cases follow the way between the tabs, the coin packs and the lives panel, and the
 * timing of the effects. The last one needs the POSIX headers: it forks a process that buys
 * without end, kills it at a random moment and checks in the parent that the saved coins and
 * boosters still agree.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "map_scene/map_test_support.h"
#include "map_scene/shop/shop_manager.h"
#include "platform/core/random.h"
#include "services/stubs/purchases.h"

namespace crumb {
namespace {

// The shop opens on its packages, so a booster offer needs its tab tapped first. A bare
// "Button_Booster" gives just that tab, and an empty offer leaves the packages showing.
void openShopAt(Driver& game, std::string_view offer) {
    game.loadScene("map");
    game.tap("ShopShow");
    if (offer.starts_with("Button_Booster")) game.tap("ButtonBooster");
}

TEST(Shop, SellsEachOfferAtItsPriceAndNotACoinLess) {
    const std::tuple<const char*, int, Purse> offers[] = {
        {"Button_Package_ZuHe1", 10000, {0, 3, 3, 3, 0, 3}},
        {"Button_Package_ZuHe2", 15000, {0, 5, 0, 5, 3, 5}},
        {"Button_Package_ZuHe3", 25000, {0, 10, 0, 9, 9, 9}},
        {"Button_Booster_PropertyOne1", 1800, {0, 3}},
        {"Button_Booster_PropertyOne2", 5250, {0, 10}},
        {"Button_Booster_PropertyNine1", 2400, {0, 0, 3}},
        {"Button_Booster_PropertyNine2", 7000, {0, 0, 10}},
        {"Button_Booster_PropertyH1", 3600, {0, 0, 0, 3}},
        {"Button_Booster_PropertyH2", 10500, {0, 0, 0, 10}},
        {"Button_Booster_PropertyV1", 6000, {0, 0, 0, 0, 3}},
        {"Button_Booster_PropertyV2", 17500, {0, 0, 0, 0, 10}},
        {"Button_Booster_PropertyReFreash1", 2400, {0, 0, 0, 0, 0, 3}},
        {"Button_Booster_PropertyReFreash2", 7000, {0, 0, 0, 0, 0, 10}},
    };
    for (const auto& [offer, price, goods] : offers) {
        SCOPED_TRACE(offer);
        PlayedGame game;
        // One coin short: the offer at 1800 is first refused with 1799, then sold with 1800.
        presetCoins(price - 1);
        openShopAt(game, offer);
        game.tap(offer);
        EXPECT_EQ(savedGains(), Purse{price - 1});

        // The refusal has opened the coin packs, which must be closed before the offer can be
        // tapped again.
        game.tap("closeMoCoinsPanel");
        playerData().addConin_Count(1);
        if (std::string_view{offer}.starts_with("Button_Booster")) game.tap("ButtonBooster");
        game.tap(offer);
        // The goods have 0 in the coins' place, so this also proves that the whole price was
        // taken.
        EXPECT_EQ(savedGains(), goods);
    }
}

TEST(Shop, TheCoinPacksGiveBackTheTabTheyWereOpenedFrom) {
    // Reached by the tab itself, or by a purchase that a player without coins cannot make.
    for (const char* way : {"tap ButtonCoins", "tap Button_Booster_PropertyV2"}) {
        SCOPED_TRACE(way);
        PlayedGame game;
        openShopAt(game, "Button_Booster");
        game.script(way);
        const LevelScneShopManager& shop = game.the<LevelScneShopManager>();
        // Under the packs, the packages, as ever, but out of sight.
        EXPECT_TRUE(shop.panel_coins1->active() && shop.panel_package->active());
        EXPECT_TRUE(game.showsText("More coins"));
        EXPECT_FALSE(game.showsText("Packages"));
        game.tap("closeMoCoinsPanel");
        EXPECT_TRUE(game.showsText("Packages"));
        EXPECT_TRUE(shop.panel_booster->active());
        EXPECT_FALSE(shop.panel_package->active() || shop.panel_coins1->active());
        EXPECT_EQ(Vec2{shop.jian_tou->localPosition}, LevelScneShopManager::kUnderBoosters);

        // Closing the shop forgets the tab: it opens on the packages again.
        game.script("tap ShopHide\ntap ShopShow");
        EXPECT_TRUE(shop.panel_package->active());
    }
}

TEST(Shop, ARefillShortOfCoinsLeadsThereAndBack) {
    PlayedGame game;
    presetLives(1);
    game.loadScene("map");
    // With no coins the refill leads to the coin packs. Closing them and then the shop must bring
    // the lives panel back, with the life still not bought.
    game.script("tap OpenHeartPanel\ntap BuyButtonCallBack\ntap closeMoCoinsPanel\ntap ShopHide\nuntil PanelHeart");
    EXPECT_EQ(playerData().getHeartNum(), 1);
}

TEST(Shop, ATabsSparkleIsGoneTwoSecondsAfterItsTap) {
    PlayedGame game;
    openShopAt(game, "");
    game.tap("ButtonBooster");
    // Taken before the wait, while the node exists. The reference reads as false once the node is
    // gone, at some point between 1.95 and 2.05 seconds.
    const Ref<Node> sparkle = game.the<LevelScneShopManager>().onScreenParticles.back();
    game.wait(1.95F);
    EXPECT_TRUE(sparkle);
    game.wait(0.1F);
    EXPECT_FALSE(sparkle);
}

// A bulb counts as lit only at full opacity, so one that is dimmed or fading is left out.
int litBulbs() {
    return static_cast<int>(std::ranges::count_if(PlayedGame::the<PurchasesShowControl>().image_list,
                                                  [](const Ref<Image>& bulb) { return bulb->color.a == 1; }));
}

TEST(Shop, TheCoinPageChasesItsLightsAndSellsNothing) {
    PlayedGame game;
    presetCoins(500);
    game.loadScene("map");
    game.tap("ShopShow");
    game.tap("ButtonCoins");
    // The waits add up to 0.1, 0.7, 1.5 and 1.7 seconds. At one more bulb every 0.2 seconds that
    // gives 1, 4 and 8, and then the chase starts over with 1.
    for (const auto& [wait, lit] : {std::pair{0.1F, 1}, {0.6F, 4}, {0.8F, 8}, {0.2F, 1}}) {
        game.wait(wait);
        EXPECT_EQ(litBulbs(), lit);
    }
    for (int pack = 1; pack <= 5; ++pack) game.tap("Button_Coins_" + std::to_string(pack));
    EXPECT_EQ(savedGains(), Purse{500});
    EXPECT_FALSE(world().find("panel_loading")->activeSelf());

    // Lets the chase get further along, so the single bulb after reopening shows that it began
    // afresh.
    game.wait(0.5F);
    game.tap("closeMoCoinsPanel");
    game.tap("ButtonCoins");
    game.wait(0.1F);
    EXPECT_EQ(litBulbs(), 1);
}

// Enough for 100,000 packages at 10,000 each, and still within an int.
constexpr int kRichPlayersCoins = 1'000'000'000;

/// Writes a byte to `sign` once it has bought something.
[[noreturn]] void buyForEver(const std::filesystem::path& folder, int sign) {
    Driver game{{.dataFolder = folder}};
    // Only the first buyer fills the purse. The later ones go on from the save that the kill left
    // behind, so the purchases add up over all the rounds.
    if (Prefs::getInt("global_item_coin_count") == 0) presetCoins(kRichPlayersCoins);
    openShopAt(game, "");
    game.tap("Button_Package_ZuHe1");
    // Sent after the first purchase, so the parent never kills a buyer that has bought nothing. On
    // failure _exit ends the child without running the test program's own clean-up a second time.
    if (write(sign, "!", 1) != 1) _exit(1);
    while (true) game.tap("Button_Package_ZuHe1");
}

TEST(Shop, AGameKilledWhileBuyingLeavesCoinsAndBoostersThatAddUp) {
    const TemporaryFolder folder;
    Random random;
    for (int kill = 1; kill <= 20; ++kill) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t buyer = fork();
        if (buyer == 0) buyForEver(folder.path(), ends[1]);
        // The parent must drop its copy of the writing end, or the read below would wait for ever
        // if the child died before signing.
        close(ends[1]);
        char sign = 0;
        EXPECT_EQ(read(ends[0], &sign, 1), 1);
        // Up to 20 milliseconds, so that the kills fall at different points of a purchase.
        usleep(random.range(0, 20'000));
        ::kill(buyer, SIGKILL);
        // The save may be opened only when the buyer is really gone; this also clears away the
        // dead process.
        waitpid(buyer, nullptr, 0);
        close(ends[0]);

        const Driver reopened{{.dataFolder = folder.path()}};
        // Each package holds three one-cell boosters, so they count the purchases. After 7 of them
        // the purse must hold 999,930,000 coins and 21 of each booster in the package.
        const int bought = savedGains()[1] / 3;
        EXPECT_GE(bought, kill);
        EXPECT_EQ(savedGains(),
                  (Purse{kRichPlayersCoins - 10000 * bought, 3 * bought, 3 * bought, 3 * bought, 0, 3 * bought}));
    }
}

}  // namespace
}  // namespace crumb
