// Reads a file of recipes: settings at the margin, drawings indented, comments after `//`.
#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <sstream>

#include "levels/recipe.h"
#include "levels/recipe_check.h"
#include "levels/recipe_completion.h"
#include "levels/recipe_drawing.h"
#include "levels/recipe_goals.h"
#include "levels/recipe_words.h"

namespace crumb {
namespace {

constexpr int kMostLevels = 9999;
constexpr int kMostOfAnything = 999;
constexpr int kMostShares = 100;
// The comma counts as a blank, and so does the carriage return that `getline` can leave at the end
// of a Windows line.
constexpr std::string_view kSpaces = " \t\r,";

/// The words of one setting, handed out in turn.
class Arguments {
public:
    explicit Arguments(Words words) : words_(std::move(words)) {}

    bool empty() const { return next_ == words_.size(); }

    std::string_view word() {
        if (empty()) throw RecipeError{fmt::format("'{}' is incomplete", fmt::join(words_, " "))};
        return words_[next_++];
    }

    int number(int least = 1, int most = kMostOfAnything) { return numberIn(word(), least, most); }

    int percent() {
        std::string_view text = word();
        if (text.ends_with('%')) text.remove_suffix(1);
        return numberIn(text, 0, 100);
    }

    // For optional keywords: a word that differs stays in place for the next reader.
    bool take(std::string_view expected) {
        const bool found = !empty() && words_[next_] == expected;
        if (found) ++next_;
        return found;
    }

private:
    // Views into the line being read, so an `Arguments` must not outlive it.
    Words words_;
    std::size_t next_ = 0;
};

/// "b y g:2": green comes twice as often as each of the other two.
ColourShares readShares(Arguments& arguments) {
    ColourShares shares{};
    // Runs at least once, so a setting without colours fails in `word()` as incomplete.
    do {
        const std::string_view word = arguments.word();
        const std::optional<int> slot = colourSlotOf(word.front());
        if (!slot || (word.size() > 1 && word[1] != ':')) throw RecipeError{fmt::format("'{}' is no colour", word)};
        shares[*slot] = word.size() > 1 ? numberIn(word.substr(2), 1, kMostShares) : 1;
    } while (!arguments.empty());
    return shares;
}

void readGoals(Recipe& recipe, Arguments& arguments) {
    do {
        // Taken in its own statement, because C++ does not fix the order in which a call's
        // arguments are evaluated and the name must be read before its number.
        const std::string_view name = arguments.word();
        addGoal(recipe, name, arguments.number());
    } while (!arguments.empty());
}

void readScore(Recipe& recipe, Arguments& arguments) {
    LevelTarget& target = recipe.target;
    target.isScoreGame = true;
    // The limit keeps the third milestone within an `int`. `score 1000` gives 1000, 2000 and 3000.
    target.scoreToReach = arguments.number(1, std::numeric_limits<int>::max() / 3);
    target.scoreMilestone2 = 2 * target.scoreToReach;
    target.scoreMilestone3 = 3 * target.scoreToReach;
}

void readBear(Recipe& recipe, Arguments& arguments) {
    recipe.target.isAttackBearGame = true;
    recipe.target.isHaveAttackCount = arguments.take("attacks");
    if (recipe.target.isHaveAttackCount) recipe.target.AttackCount = arguments.number();
}

// Points at the fields of the target that one name after `spawn` may set. A null `most` means that
// the name takes no `max`.
struct SpawnRule {
    std::string_view name;
    int LevelTarget::*chance;
    bool LevelTarget::*enabled = nullptr;  ///< None where a goal switches it on.
    int LevelTarget::*most = nullptr;
};

constexpr std::array kSpawnRules{
    SpawnRule{"treasure", &LevelTarget::chanceToSpawn, nullptr, &LevelTarget::maxOnScreen},
    SpawnRule{"climber", &LevelTarget::upMonsterChanceToSpawn, nullptr, &LevelTarget::upMonsterMaxOnScreen},
    SpawnRule{"countdown", &LevelTarget::countDownBoomSpawn, &LevelTarget::isHaveCountDownBoom},
    SpawnRule{"pop", &LevelTarget::PopPieceSpawn, &LevelTarget::isHavePopPiece},
    SpawnRule{"silver", &LevelTarget::SilverCoinSpawn, &LevelTarget::CanDropSilverCoin},
    SpawnRule{"coin", &LevelTarget::CoinSpawn},
};

void readSpawn(Recipe& recipe, Arguments& arguments) {
    const std::string_view name = arguments.word();
    const auto* rule = std::ranges::find(kSpawnRules, name, &SpawnRule::name);
    if (rule == kSpawnRules.end()) throw RecipeError{fmt::format("nothing called '{}' can spawn", name)};
    // `spawn treasure 30% max 2` sets `chanceToSpawn` to 30 and `maxOnScreen` to 2. After
    // `countdown` a `max` is not taken, so `readSetting` rejects it as left over.
    recipe.target.*rule->chance = arguments.percent();
    if (rule->enabled != nullptr) recipe.target.*rule->enabled = true;
    if (rule->most != nullptr && arguments.take("max")) recipe.target.*rule->most = arguments.number();
}

void readMoves(Recipe& recipe, Arguments& arguments) {
    recipe.target.isMaxMovesGame = true;
    recipe.target.allowedMoves = arguments.number();
}

void readSeconds(Recipe& recipe, Arguments& arguments) {
    recipe.target.isTimerGame = true;
    recipe.target.TimeGiven = static_cast<float>(arguments.number());
}

void readMix(Recipe& recipe, Arguments& arguments) {
    // Entry 0 can't be set here, and the highest number is one less than the size of the table.
    const int number = arguments.number(1, static_cast<int>(recipe.mixes.size()) - 1);
    recipe.mixes[number] = readShares(arguments);
}

// A reader takes the words it knows and leaves the rest, which `readSetting` then refuses;
// `hexagons` and `weapon` take none.
struct Setting {
    std::string_view name;
    void (*read)(Recipe&, Arguments&);
};

constexpr std::array kSettings{
    Setting{"level", [](Recipe& recipe, Arguments& words) { recipe.number = words.number(1, kMostLevels); }},
    Setting{"colours", [](Recipe& recipe, Arguments& words) { recipe.colours = readShares(words); }},
    Setting{"start", [](Recipe& recipe, Arguments& words) { recipe.startColours = readShares(words); }},
    Setting{"fuse", [](Recipe& recipe, Arguments& words) { recipe.target.BoomMoves = words.number(); }},
    Setting{"hexagons", [](Recipe& recipe, Arguments&) { recipe.hexagons = true; }},
    Setting{"weapon", [](Recipe& recipe, Arguments&) { recipe.weaponTitle = true; }},
    Setting{"mix", readMix},
    Setting{"moves", readMoves},
    Setting{"seconds", readSeconds},
    Setting{"goals", readGoals},
    Setting{"score", readScore},
    Setting{"bear", readBear},
    Setting{"spawn", readSpawn},
};

void readSetting(Recipe& recipe, Arguments arguments) {
    // A semicolon followed only by blanks leaves a setting without words, which is skipped.
    if (arguments.empty()) return;
    const std::string_view name = arguments.word();
    const auto* setting = std::ranges::find(kSettings, name, &Setting::name);
    if (setting == kSettings.end()) {
        throw RecipeError{fmt::format("'{}' is no setting (the rows of a drawing are indented)", name)};
    }
    setting->read(recipe, arguments);
    if (!arguments.empty()) throw RecipeError{fmt::format("'{}' does not belong to '{}'", arguments.word(), name)};
}

void readRow(Recipe& recipe, const Words& words, int line) {
    // Stored before the test, so the first row is measured against itself and passes.
    recipe.rows.push_back(parseDrawnRow(words, line));
    if (const auto width = std::ssize(recipe.rows.back().cells); width != recipe.width()) {
        throw RecipeError{fmt::format("this row has {} cells, the first has {}", width, recipe.width())};
    }
}

Recipe blankRecipe(const std::string& file, int line) {
    Recipe recipe;
    recipe.file = file;
    recipe.line = line;
    // `score` turns this on, and `completeRecipe` later reads it to settle `isMultiCollectGame`.
    recipe.target.isScoreGame = false;
    // The level screen starts play once it has shown the goals.
    recipe.target.startGameImmediately = false;
    return recipe;
}

// `level` opens a new recipe and is then read as an ordinary setting, which stores the number, so
// `level 12; moves 20` works on one line. Other lines go to the latest recipe, and one before the
// first `level` fails.
void readLine(std::vector<Recipe>& recipes, std::string_view text, const std::string& file, int line) {
    const Words words = split(text, kSpaces);
    if (words.empty()) return;
    if (words.front() == "level") recipes.push_back(blankRecipe(file, line));
    if (recipes.empty()) throw RecipeError{"a recipe begins with 'level' and its number"};

    // The raw text is tested because `split` has dropped the leading blanks from `words`. It can't
    // be empty here, since it held at least one word.
    if (text.front() == ' ' || text.front() == '\t') {
        readRow(recipes.back(), words, line);
    } else {
        for (const std::string_view setting : split(text, ";")) {
            readSetting(recipes.back(), Arguments{split(setting, kSpaces)});
        }
    }
}

// Completes first, so that `checkRecipe` gets the snowmen's numbers, the exits and the goal cells
// too. Errors at this stage are passed the line on which the recipe opened, as no single line is
// being read any more.
void finish(Recipe& recipe) {
    try {
        completeRecipe(recipe);
        checkRecipe(recipe);
    } catch (const RecipeError& error) {
        throw error.in(recipe.file, recipe.line);
    }
}

}  // namespace

std::vector<Recipe> parseRecipes(std::string_view text, const std::string& file) {
    std::vector<Recipe> recipes;
    std::istringstream lines{std::string{text}};
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        try {
            // Cuts the comment off; without one `find` gives `npos` and `substr` keeps the whole
            // line. The number goes up before `readLine` starts, so the handler below reports the
            // right line, counted from 1.
            readLine(recipes, std::string_view{line}.substr(0, line.find("//")), file, ++number);
        } catch (const RecipeError& error) {
            throw error.in(file, number);
        }
    }
    // Waits until all lines are read, because settings may follow the drawing and completion needs
    // both.
    std::ranges::for_each(recipes, finish);
    return recipes;
}

}  // namespace crumb
