/*
 * Builds levels by driving the editor's operations on a `Workbench`. `readRecipes` gives the
 * recipes in order of number. For each one, `blankLevel` sets size and colour weights and `paint`
 * adds ring, cells, conveyors and goals. `bake` returns the result as a `LevelFile`, while
 * `makeLevels` saves every level to its folder and then writes the index.
 */
#include "levels/make.h"

#include <fmt/format.h>

#include <algorithm>

#include "level_rules/level_file_manager.h"
#include "level_rules/level_index.h"
#include "level_rules/level_setup.h"
#include "level_rules/winning_conditions.h"
#include "levels/recipe_goals.h"
#include "levels/workbench.h"
#include "platform/system/files.h"

namespace crumb {
namespace {

namespace fs = std::filesystem;

/// One draw out of a weight list's total falls to blue whatever its weight. Large weights make that one very rare.
constexpr int kWeightOfAShare = 100'000;

// Only the first `colours` slots are kept. Shares of 2, 1, 0 and 3 with three colours give
// 200,000, 100,000 and 0.
std::vector<int> weightsOf(const ColourShares& shares, int colours) {
    std::vector<int> weights(shares.begin(), shares.begin() + colours);
    for (int& weight : weights) weight *= kWeightOfAShare;
    return weights;
}

/// The slots in play run from 0 to the highest that the recipe has any use for.
int coloursInPlay(const Recipe& recipe) {
    // Slots count from 0, so a highest slot of 4 means five colours. With no slot used at all
    // there is still one.
    int highest = 0;
    const auto include = [&](const auto& perSlot) {
        for (int slot = 0; slot < kColourSlots; ++slot) highest = perSlot[slot] > 0 ? std::max(highest, slot) : highest;
    };
    include(recipe.colours);
    include(recipe.target.numToGet);
    include(recipe.startColours.value_or(ColourShares{}));
    for (const auto& mix : recipe.mixes) include(mix.value_or(ColourShares{}));
    for (const auto [x, y] : recipe.places()) highest = std::max(highest, recipe.at(x, y).colour.value_or(0));
    // Matched tomatoes leave ketchup.
    return highest == kTomatoSlot ? kColourSlots : highest + 1;
}

LevelFile blankLevel(const Recipe& recipe) {
    const int colours = coloursInPlay(recipe);
    LevelFile level = LevelFile::blank(recipe.width(), recipe.height(), colours);
    level.normalPiece = weightsOf(recipe.colours, colours);
    level.info.isRandomtype = true;
    // Without start colours of its own, the opening board is filled by the same shares as the
    // later pieces.
    level.info.typeWeight = weightsOf(recipe.startColours.value_or(recipe.colours), colours);
    return level;
}

// A single layer goes into the cell's plain panel, and several go into its `multiPanelArray`
// entry, bottom first. For a cell without layers nothing is set, so the blank board's panel stays.
void paintLayers(BoardLayout& layout, int position, const std::vector<DrawnLayer>& layers) {
    if (layers.size() == 1) {
        layout.setPanel(position, static_cast<int>(layers.front().kind));
        layout.pStrength[position] = layers.front().strength;
        return;
    }
    for (const DrawnLayer& layer : layers) {
        layout.multiPanelArray[position].panelArray.push_back(static_cast<int>(layer.kind));
        layout.multiPanelArray[position].pStrength.push_back(layer.strength);
    }
}

void paintCell(BoardLayout& layout, const Recipe& recipe, GoalCell place) {
    const LevelInfo board = layout.info();
    const DrawnCell& cell = recipe.at(place.x, place.y);
    const int position = board.cellIndex(place.x, place.y);
    paintLayers(layout, position, cell.layers);
    layout.toggleSnowSkin(position, cell.skin);
    layout.setPiece(position, static_cast<int>(cell.piece));
    layout.EmptyPieceArray[position] = cell.startsEmpty;
    // Recipe slots count from 0, but `toggleColor` is given the slot plus one.
    if (cell.colour) layout.toggleColor(position, *cell.colour + 1);
    // Reading the mix needs no test here, because `checkRecipe` refuses a cell whose mix is not
    // defined.
    if (cell.mix) layout.colorWeight[position] = {true, weightsOf(*recipe.mixes[*cell.mix], board.NumOfActiveType)};

    const int edge = board.edgeIndex(place.x, place.y);
    if (cell.wallBelow) layout.setSubPanelTB(edge, static_cast<int>(WallKind::Wall));
    if (cell.wallLeft) layout.setSubPanelLR(edge, static_cast<int>(WallKind::Wall));
}

/// The ring is added while the board is still plain, so that it is one cell wide whatever is drawn at the edge.
void paint(BoardLayout& layout, const Recipe& recipe) {
    layout.BuHang();
    layout.BuQuanLie();
    for (const GoalCell place : recipe.places()) paintCell(layout, recipe, place);
    // Row 1 is the lowest drawn row, as row 0 belongs to the ring.
    for (int y = 1; y <= recipe.height(); ++y) layout.toggleConvey(layout.info().rowIndex(y), recipe.row(y).conveyor);
    layout.BuQuanQita();
    // Assigns the `LevelTarget` part of `wc` alone and leaves the rest of that object as it is.
    static_cast<LevelTarget&>(*layout.wc) = recipe.target;
    layout.currentLevel = recipe.number;
}

void save(const Recipe& recipe, const fs::path& folder) {
    const Workbench bench{blankLevel(recipe)};
    paint(bench.layout(), recipe);
    bench.layout().levelFolder = folder;
    try {
        bench.layout().SaveLevelInformation();
    } catch (const LevelFileError& error) {
        // The refusal names no line, so the message points to the line of the recipe.
        throw RecipeError{error.what()}.in(recipe.file, recipe.line);
    }
}

// Level N has row N - 1. Recipes 1 and 4 give four rows, of which those for levels 2 and 3 stay at
// their defaults. Numbers must start from 1.
LevelIndex indexOf(const std::vector<Recipe>& recipes) {
    LevelIndex index;
    for (const Recipe& recipe : recipes) {
        if (std::ssize(index.levelTarget) < recipe.number) index.levelTarget.resize(recipe.number);
        index.levelTarget[recipe.number - 1] = previewRow(recipe);
        if (recipe.hexagons) index.hexagonLevels.push_back(recipe.number);
    }
    return index;
}

std::vector<fs::path> recipeFiles(const fs::path& source) {
    // A single file is taken whatever its extension; in a folder only .txt files count, and
    // subfolders are not searched.
    if (!fs::is_directory(source)) return {source};
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(source)) {
        if (entry.path().extension() == ".txt") files.push_back(entry.path());
    }
    // A directory is listed in no fixed order, so sorting makes each run read the files alike.
    std::ranges::sort(files);
    return files;
}

}  // namespace

std::vector<Recipe> readRecipes(const fs::path& source) {
    std::vector<Recipe> recipes;
    for (const fs::path& file : recipeFiles(source)) {
        const std::optional<std::string> text = readFile(file);
        if (!text) throw RecipeError{fmt::format("{}: cannot be read", file.string())};
        std::ranges::move(parseRecipes(*text, file.string()), std::back_inserter(recipes));
    }
    // Equal numbers end up side by side in the order they were read, so the error below is placed
    // at the later one and names the earlier.
    std::ranges::stable_sort(recipes, {}, &Recipe::number);
    if (const auto first = std::ranges::adjacent_find(recipes, {}, &Recipe::number); first != recipes.end()) {
        const RecipeError twice{fmt::format("level {} is also at {}:{}", first->number, first->file, first->line)};
        throw twice.in(first[1].file, first[1].line);
    }
    return recipes;
}

LevelFile bake(const Recipe& recipe) {
    const Workbench bench{blankLevel(recipe)};
    paint(bench.layout(), recipe);
    return captureLevel(bench.layout());
}

void makeLevels(const std::vector<Recipe>& recipes, const fs::path& folder) {
    fs::create_directories(folder);
    // The first refused recipe ends the run: levels saved before it stay on disk, and the index is
    // not written.
    for (const Recipe& recipe : recipes) save(recipe, folder);
    LevelMapManager::CreateFile(folder, std::string{LevelIndex::kFileName}, indexOf(recipes).toJson());
}

}  // namespace crumb
