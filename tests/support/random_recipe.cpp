/*
 * Builds a random level as recipe text from a seed and tries again until the parser accepts it. A
 * draft first picks its size, then collects settings and goals in one string and cells in a grid,
 * and at last joins both into text. All drafts of one call draw from the same generator, so
 * adding, removing or moving a random call can change the recipe that a seed gives.
 */
#include "support/random_recipe.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "levels/recipe.h"
#include "levels/recipe_words.h"
#include "platform/core/random.h"

namespace crumb {
namespace {

// In these lists ' stands for one of the level's colours.
constexpr std::string_view kCells =
    "# # H X S S2 S3 R R2 R3 J J2 J3 F F2 F3 L L2 L3 G' T T2 T3 C C2 C3 M M Q D D1 DT2 D1T2 DQ D1Q SL SF SR2 SM SC SG' "
    "ST LF DL e "
    "'- '| '* @ @@ l ll $ '! 'o '% '& '? 'c 1 '*L '?S '%L @F lS '!M";
constexpr std::string_view kSpawns = "countdown pop coin";

/// A goal, and the cell that the board needs for it.
struct GoalIdea {
    std::string_view name;
    std::string_view cell;
};

// With an empty cell nothing is scattered for the goal; `chooseGoals` places the boss itself.
constexpr std::array<GoalIdea, 15> kGoals{{{"'", "'"},
                                           {"roamer", "M"},
                                           {"x1", "x"},
                                           {"x4", "x"},
                                           {"shade", "S"},
                                           {"boss", ""},
                                           {"'^", "'^"},
                                           {"lollipop", "ll"},
                                           {"tree", "T2"},
                                           {"jelly", "G'"},
                                           {"line", "'-"},
                                           {"bomb", "'*"},
                                           {"heart", "@"},
                                           {"silver", "$"},
                                           {"chocolate", "C"}}};

/// The top stays plain, so that pieces can come in.
constexpr int kOpenRows = 1;

class Draft {
public:
    // Members are initialised in the order of their declaration, so the width (5 to 9) is drawn
    // before the height (6 to 9).
    explicit Draft(Random& random) : random_(random), width_(random.range(5, 10)), height_(random.range(6, 10)) {
        rows_.assign(height_, std::vector<std::string>(width_, "."));
    }

    std::string write() {
        // The settings come first because they cut down `colours_`, from which each ' in the later
        // steps is replaced.
        chooseSettings();
        chooseGoals();
        addFixtures();
        const Words ideas = split(kCells, " ");
        for (int kinds = random_.range(2, 12); kinds > 0; --kinds) scatter(random_.pick(ideas), random_.range(1, 4));
        std::string text = settings_ + "\n";
        for (int y = height_ - 1; y >= 0; --y) text += writeRow(y);
        return text;
    }

private:
    // `range` leaves out its upper end: for a count of 4 it gives 0 to 3, and one of these four is
    // a yes.
    bool oneIn(int count) { return random_.range(0, count) == 0; }

    std::string coloured(std::string_view word) {
        std::string text{word};
        // The colour is picked once per call, so several ' in one word would all get the same one.
        std::ranges::replace(text, '\'', random_.pick(colours_));
        return text;
    }

    void chooseSettings() {
        const bool hexagons = oneIn(4);
        // From six colours, one at a time is dropped with two chances in three, until four are
        // left, or five on hexagons.
        while (std::ssize(colours_) > (hexagons ? 5 : 4) && !oneIn(3)) {
            colours_.erase(random_.range(0, static_cast<int>(colours_.size())), 1);
        }
        settings_ = fmt::format("level 100; colours {}{}; mix 1 {} {}:2; fuse {}", fmt::join(colours_, " "),
                                oneIn(6) ? " t" : "", colours_[0], colours_[1], random_.range(2, 12));
        settings_ += oneIn(5) ? "; seconds 45" : fmt::format("; moves {}", random_.range(6, 16));
        if (hexagons) settings_ += "; hexagons";
        if (oneIn(8)) settings_ += fmt::format("; bear attacks {}", random_.range(2, 5));
        for (const std::string_view name : split(kSpawns, " ")) {
            if (oneIn(4)) settings_ += fmt::format("; spawn {} {}%", name, name == "coin" ? 60 : random_.range(1, 15));
        }
    }

    void chooseGoals() {
        // Out of reach, so that the level is played to its limit.
        if (oneIn(2)) settings_ += coloured("; goals ' 500");
        for (int goals = random_.range(1, 5); goals > 0; --goals) {
            const GoalIdea& idea = random_.pick(kGoals);
            const int count = random_.range(1, 4);
            // A goal whose cell is a single character or empty asks for three times the count: a
            // count of 2 gives "x1 6" but "lollipop 2".
            settings_ += fmt::format("; goals {} {}", coloured(idea.name), idea.cell.size() < 2 ? 3 * count : count);
            if (idea.name == "boss") placeSquare("K");
            if (idea.name == "silver" && oneIn(2)) settings_ += "; spawn silver 10%";
            // These are attempts: `place` drops those that meet a taken cell, so the board may
            // hold fewer than the goal asks for.
            if (!idea.cell.empty()) scatter(idea.cell, count + random_.range(0, 7));
        }
    }

    void addFixtures() {
        while (oneIn(4)) placeSquare("N");
        while (oneIn(5)) place(random_.range(0, width_), 0, "U");
        if (oneIn(8)) scatter("V", 1);
        // The first refusal ends the loop, so the pairs are numbered from 1 without a gap.
        for (int pair = 1; pair <= 4 && oneIn(3); ++pair) {
            const bool playable = oneIn(2);
            scatter(fmt::format("{}{}{}", playable ? 'I' : 'A', pair, playable && oneIn(4) ? "L" : ""), 1);
            scatter(fmt::format("{}{}{}", playable ? 'O' : 'B', pair, playable && oneIn(4) ? "R" : ""), 1);
        }
    }

    // Writes only where the cell is still plain, so what came earlier stays: goals and fixtures
    // survive the kinds that `write` scatters last.
    void place(int x, int y, std::string word) {
        if (rows_[y][x] == ".") rows_[y][x] = std::move(word);
    }

    void scatter(std::string_view word, int count) {
        for (; count > 0; --count)
            place(random_.range(0, width_), random_.range(0, height_ - kOpenRows), coloured(word));
    }

    // Overwrites what is there, unlike `place`. The ranges leave room for the second column and
    // row: at height 6, y is 0 to 3, so the square reaches row 4 at most and stays below the open
    // row 5.
    void placeSquare(const std::string& word) {
        const int x = random_.range(0, width_ - 1);
        const int y = random_.range(0, height_ - kOpenRows - 1);
        for (int i = 0; i < 4; ++i) rows_[y + i / 2][x + i % 2] = word;
    }

    std::string writeRow(int y) {
        const bool open = y >= height_ - kOpenRows;
        std::string text = " ";
        for (const std::string& cell : rows_[y]) {
            const std::string_view left = !open && oneIn(25) ? "|" : " ";
            text += fmt::format("{} {:<6}", left, !open && oneIn(25) ? cell + "_" : cell);
        }
        if (oneIn(12)) text += oneIn(2) ? "<" : ">";
        return text + "\n";
    }

    Random& random_;
    int width_;
    int height_;
    std::string colours_ = "bygrnp";
    std::string settings_;
    std::vector<std::vector<std::string>> rows_;  // from the bottom
};

// Only a `RecipeError` counts as a refusal. Any other exception passes through `randomRecipe` to
// the test and is not hidden by another try.
bool isAccepted(const std::string& recipe) {
    try {
        parseRecipes(recipe, "random");
        return true;
    } catch (const RecipeError&) {
        return false;
    }
}

}  // namespace

std::string randomRecipe(std::uint64_t seed) {
    // The generator has to live outside the loop. Made anew for each try, it would repeat the
    // refused draft for ever.
    Random random{seed};
    while (true) {
        std::string recipe = Draft{random}.write();
        if (isAccepted(recipe)) return recipe;
    }
}

}  // namespace crumb
