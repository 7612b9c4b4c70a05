// A level's layout: lays it over the plain board when the level starts, and lets a level editor change it.
// A `position` is an index into the cell lists or the edge lists (see `LevelInfo`).
#pragma once

#include <array>
#include <filesystem>
#include <vector>

#include "board_engine/board_types.h"
#include "level_rules/level_file.h"
#include "platform/scene/component.h"

namespace crumb {

class Board;
class GameManager;
class PanelDefinition;
class PieceDefinition;
class SubPanelDefinition;
class WinningConditions;

class BoardLayout final : public Component, public LevelLayout {
public:
    // ---- board_layout.cpp: the set-up, in this order.
    /// Layers, then walls.
    void setupGamePanels();
    /// Kinds and colours, then `postPrestartMatch`.
    void setupGamePieces();

    // ---- starting_lines.cpp
    /// Recolours pieces until no line stands on the board.
    void postPrestartMatch();

    // ---- layout_editing.cpp: a toggle steps through its catalogue by `val`, and a new kind gets its default strength.
    void togglePanel(int position, int val);
    void setPanel(int position, int val);
    void toggleMultiPanel(int position, int val, int arrayNum);
    void setMultiPanel(int position, int val, int arrayNum);
    void togglePiece(int position, int val);
    void setPiece(int position, int val);
    void toggleColor(int position, int val);
    /// Sets the direction of row `hight`, counted from the top.
    void toggleConvey(int hight, int val);
    void toggleSnowSkin(int position, int val);
    void toggleSubPanelTB(int position, int val);
    void toggleSubPanelLR(int position, int val);
    void toggleSubPanelLRAlt(int position, int val);
    void setSubPanelTB(int position, int val);
    void setSubPanelLR(int position, int val);
    void setSubPanelLRAlt(int position, int val);
    void setDefaultStrength(int position);
    void setDefaultStrengthMultiPanel(int position, int arrayNum);
    void setDefaultStrengthSubPanel(int position, const std::vector<int>& subPanelArray,
                                    std::vector<int>& strengthArray) const;
    void clickAll(int val);
    /// Gives cells random kinds, within `randomPanelLimit`.
    void randomize();

    void resetMe();
    void resetSubPanelOnly();
    void resetPieceOnly();
    void resetColorOnly();
    void resetPanelOnly();

    /// Level `currentLevel` in `levelFolder`. Both throw a `LevelFileError`.
    void SaveLevelInformation() const;
    void LoadLevelInformation();

    // ---- layout_resizing.cpp: walls, conveyors and goal cells stay with their cells.
    /// Deletes row `shan_hang`, counted from 1 at the top.
    void ShanHang();
    /// Deletes column `shan_lie`, counted from 1 at the left.
    void ShanLie();
    /// Adds a row of filler above and below the board, where there is none.
    void BuHang();
    /// Adds a column of filler on either side, where there is none.
    void BuQuanLie();

    // ---- border_codes.cpp: a filler cell's strength picks the piece of border that it shows.
    void BuQuanQita();
    /// For the cell in row `x` from the top and column `y`.
    void ChangeStrength(int x, int y);

    /// The board's size and colours, as the controller has them now.
    LevelInfo info() const;

    GameManager* gm = nullptr;
    WinningConditions* wc = nullptr;

    // The upper-left edges of hexagons. No level file holds them.
    std::vector<int> subPanelLRAltArray;
    std::vector<int> spLRAltStrength;

    bool randomOnStart = false;
    std::array<int, kPanelKindCount> randomPanelLimit{};  ///< The most cells of each kind that `randomize` makes.

    std::filesystem::path levelFolder;
    int currentLevel = 0;
    int shan_hang = 0;
    int shan_lie = 0;

private:
    // The catalogues that the layout's numbers refer to: the controller's kind lists.
    PanelDefinition& panelScripts(int index) const;
    PieceDefinition& pieceScripts(int index) const;
    SubPanelDefinition& subPanelScripts(int index) const;

    int skinTagFor(int kind, int position) const;
    void layPanels(Board& cell, int position, int conveyor);
    void setupGameSubPanels();
    /// True when the layout decided the colour.
    bool colourPiece(Board& cell, int position, int offset) const;

    bool findPrematches(Board& start);
    bool isManual(const Board& cell) const;

    int generateNumber();
    bool isFiller(int position) const;
    /// Keeps the old columns and rows listed, from the left and from the bottom; -1 stands for a new one of filler.
    void reshape(const std::vector<int>& columns, const std::vector<int>& rows);

    std::vector<bool> isManual_;  ///< By position: the layout decided the colour, so it stays.
    std::array<int, kPanelKindCount> randomPanelCount_{};
};

}  // namespace crumb
