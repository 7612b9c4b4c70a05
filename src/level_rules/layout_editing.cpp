// The editor's changes to single cells and edges, its resets, and its way to and from the level file.
#include <algorithm>

#include "board_engine/game_manager.h"
#include "level_rules/board_layout.h"
#include "level_rules/level_file_manager.h"
#include "level_rules/level_setup.h"
#include "platform/core/log.h"
#include "platform/core/random.h"

namespace crumb {
namespace {

/// Wraps round at the top, and from below 0 goes to the last value.
int stepped(int value, int step, int count) {
    // The remainder keeps the sign of the sum, so only a step below 0 needs mending: with a count
    // of 5, 4 + 1 gives 0, while 0 - 1 gives -1 and so 4.
    const int next = (value + step) % count;
    return next < 0 ? count - 1 : next;
}

std::filesystem::path levelPath(const BoardLayout& layout) {
    // Level 12 is 12.xml in the level folder. Saving and loading both build the name here, so they
    // cannot disagree on it.
    return layout.levelFolder / fmt::format("{}.xml", layout.currentLevel);
}

}  // namespace

void BoardLayout::togglePanel(int position, int val) {
    setPanel(position, stepped(panelArray[position], val, kPanelKindCount));
}

// Kind and strength change together: the strength is looked up from the stored kind, so the kind
// has to be written first. Layers stacked on the cell are left alone.
void BoardLayout::setPanel(int position, int val) {
    panelArray[position] = val;
    setDefaultStrength(position);
}

void BoardLayout::toggleMultiPanel(int position, int val, int arrayNum) {
    setMultiPanel(position, stepped(multiPanelArray[position].panelArray[arrayNum], val, kPanelKindCount), arrayNum);
}

// The cell must already have a layer with this number, since the stack is never grown here.
void BoardLayout::setMultiPanel(int position, int val, int arrayNum) {
    multiPanelArray[position].panelArray[arrayNum] = val;
    setDefaultStrengthMultiPanel(position, arrayNum);
}

void BoardLayout::togglePiece(int position, int val) {
    setPiece(position, stepped(pieceArray[position], val, kPieceKindCount));
}

void BoardLayout::setPiece(int position, int val) {
    pieceArray[position] = val;
}

void BoardLayout::toggleColor(int position, int val) {
    // Value 0 means any colour, so there is one value more than there are colours: with 5 in play,
    // a step up from 5 gives 0.
    colorArray[position] = stepped(colorArray[position], val, gm->NumOfActiveType + 1);
}

// Stores the direction as given, without stepping: -1, 0 or 1. The row is an index into the list,
// where entry 0 is the top row.
void BoardLayout::toggleConvey(int hight, int val) {
    conveyRowArray[hight] = val;
}

void BoardLayout::toggleSnowSkin(int position, int val) {
    snowPanelSkinArray[position] = val;
}

void BoardLayout::toggleSubPanelTB(int position, int val) {
    setSubPanelTB(position, stepped(subPanelTBArray[position], val, kWallKindCount));
}

void BoardLayout::toggleSubPanelLR(int position, int val) {
    setSubPanelLR(position, stepped(subPanelLRArray[position], val, kWallKindCount));
}

void BoardLayout::toggleSubPanelLRAlt(int position, int val) {
    setSubPanelLRAlt(position, stepped(subPanelLRAltArray[position], val, kWallKindCount));
}

void BoardLayout::setSubPanelTB(int position, int val) {
    subPanelTBArray[position] = val;
    setDefaultStrengthSubPanel(position, subPanelTBArray, spTBStrength);
}

void BoardLayout::setSubPanelLR(int position, int val) {
    subPanelLRArray[position] = val;
    setDefaultStrengthSubPanel(position, subPanelLRArray, spLRStrength);
}

void BoardLayout::setSubPanelLRAlt(int position, int val) {
    subPanelLRAltArray[position] = val;
    setDefaultStrengthSubPanel(position, subPanelLRAltArray, spLRAltStrength);
}

void BoardLayout::setDefaultStrength(int position) {
    pStrength[position] = panelScripts(panelArray[position]).defaultStrength;
}

void BoardLayout::setDefaultStrengthMultiPanel(int position, int arrayNum) {
    MultiPanelArray& stack = multiPanelArray[position];
    stack.pStrength[arrayNum] = panelScripts(stack.panelArray[arrayNum]).defaultStrength;
}

// The caller pairs a list of kinds with the strengths that belong to it, so one lookup serves all
// three sorts of wall.
void BoardLayout::setDefaultStrengthSubPanel(int position, const std::vector<int>& subPanelArray,
                                             std::vector<int>& strengthArray) const {
    strengthArray[position] = subPanelScripts(subPanelArray[position]).defaultStrength;
}

void BoardLayout::clickAll(int val) {
    // Every cell steps from its own kind, so cells that differed before still differ afterwards.
    for (int position = 0, cells = info().cellCount(); position < cells; ++position) togglePanel(position, val);
}

void BoardLayout::randomize() {
    // Counts left from an earlier run would use up the limits before the first cell is drawn.
    randomPanelCount_.fill(0);
    for (int position = 0, cells = info().cellCount(); position < cells; ++position) {
        setPanel(position, generateNumber());
    }
}

// Gives 0, the plain kind, when 0 is drawn, when the second draw is not 0, or when the kind has
// reached its limit. Only a kind that is really handed out is counted.
int BoardLayout::generateNumber() {
    const int kind = playRandom().range(0, kPanelKindCount);
    if (kind == 0 || playRandom().range(0, 2) != 0 || randomPanelCount_[kind] >= randomPanelLimit[kind]) return 0;
    ++randomPanelCount_[kind];
    return kind;
}

void BoardLayout::resetMe() {
    resetPanelOnly();
    resetPieceOnly();
    resetColorOnly();
    std::fill(EmptyPieceArray.begin(), EmptyPieceArray.end(), false);
    resetSubPanelOnly();
}

void BoardLayout::resetSubPanelOnly() {
    resizeTo(info());
    const int edges = info().edgeCount();
    // The sizing above does not reach these two lists, so they are sized here before the loop
    // writes to them.
    subPanelLRAltArray.resize(edges);
    spLRAltStrength.resize(edges);
    for (int edge = 0; edge < edges; ++edge) {
        setSubPanelTB(edge, 0);
        setSubPanelLR(edge, 0);
        setSubPanelLRAlt(edge, 0);
    }
}

void BoardLayout::resetPieceOnly() {
    // Resizing alone keeps the entries that fit. Emptying the list first makes each of them a new
    // 0.
    pieceArray.clear();
    resizeTo(info());
}

void BoardLayout::resetColorOnly() {
    colorArray.clear();
    colorWeight.clear();
    resizeTo(info());
}

void BoardLayout::resetPanelOnly() {
    // Stacked layers would hide the main kinds that are set below, so they go too.
    multiPanelArray.clear();
    resizeTo(info());
    for (int position = 0; position < std::ssize(panelArray); ++position) setPanel(position, 0);
}

void BoardLayout::SaveLevelInformation() const {
    logInfo("currentLevel = {}", currentLevel);
    LevelMapManager::CreateLevelMapXmlFile(captureLevel(*this), levelPath(*this));
}

void BoardLayout::LoadLevelInformation() {
    // The file is read in full before anything is applied, so a read that throws leaves the
    // current level as it was.
    applyLevel(LevelMapManager::readLevelMapXmlFile(levelPath(*this)), *gm, *wc, *this);
}

}  // namespace crumb
