// The controller of a level: it owns the grid and the walls, and turns swaps into matches, falls and refills.
// Each group of operations below has its own source file.
#pragma once

#include <concepts>
#include <deque>
#include <span>
#include <vector>

#include "board_engine/board.h"
#include "board_engine/board_settings.h"
#include "board_engine/level_rules.h"
#include "board_engine/level_screen.h"
#include "board_engine/turn.h"
#include "board_engine/zelt_utils.h"

namespace crumb {

class VisualManager;

class GameManager final : public Component,
                          public BoardShape,
                          public BoardColours,
                          public PlaySettings,
                          public RefillSettings,
                          public Tally,
                          public BoardStage {
public:
    // ---- game_manager.cpp: the level's life.
    ~GameManager() override;

    /// Adds the next kind of its catalogue to that catalogue's holder. Level files count kinds by their place in the
    /// catalogue, so a kind that does not land at its enum's number is refused.
    template <class Kind>
    Kind& addKind() {
        if constexpr (std::derived_from<Kind, PieceDefinition>) {
            return registered<Kind>(pieceTypes, *pieceManager, "piece");
        } else if constexpr (std::derived_from<Kind, PanelDefinition>) {
            return registered<Kind>(panelTypes, *panelManager, "cell");
        } else {
            return registered<Kind>(subPanelTypes, *subPanelManager, "wall");
        }
    }

    /// Starts both loops. Later calls only reopen input and zero the effect counters.
    void StartGame();

    // ---- The turn (turn.h): the views of its state, and the transitions that other folders take.
    const Turn& turn() const { return turn_; }
    TurnPhase phase() const { return turn_.phase(); }
    GameState gameState() const { return turn_.gameState(); }
    bool canMove() const { return turn_.canMove(); }
    bool canSwap() const { return turn_.canSwap(); }
    int isMoving() const { return turn_.isMoving(); }
    bool draggFlag() const { return turn_.draggFlag(); }
    bool isCheckingPossibleMoves() const { return turn_.isCheckingPossibleMoves(); }
    bool checkedPossibleMove() const { return settle_.searched; }
    /// Settled; false asks the gravity loop for a pass.
    bool DotCheckGravity() const { return settle_.gravity; }
    /// Settled; false asks the match loop for a scan.
    bool DotCheckBoard() const { return settle_.board; }
    bool isSettled() const { return settle_.gravity && settle_.board; }
    /// The end sequence begins; input closes.
    void endPlay();
    /// A continue, or moves given back before the verdict: the board takes input again.
    void resumePlay();
    /// The verdict is given, and both loops stop.
    void finishPlay();
    /// A booster, a lesson, a creature, the continue offer, the last move or a pause holds input, or lets it go.
    void hold(InputHold reason);
    void release(InputHold reason);
    void setHold(InputHold reason, bool on) { on ? hold(reason) : release(reason); }
    /// A creature's step closes input for a frame; the match loop reopens it as after a move.
    void holdForCreature() { turn_.holdForCreature(); }

    /// Has both loops look at the board again. Whatever changes the board calls this.
    void unsettle() { settle_.gravity = settle_.board = false; }
    /// A piece has moved, so the gravity loop's count of fruitless passes starts again.
    void pieceMoved() { settle_.dropNum = 0; }
    /// Forgets the move search and removes the hint.
    void notifyBoardHasChanged();
    /// The piece trackers' gate.
    bool takesInput() const;
    /// Nothing moves or waits, no special is at work, and the last move has been played out.
    bool isAtRest() const;
    bool hasRunningEffects() const;

    PieceDefinition& pieceKind(PieceKind kind) const { return *pieceTypes[static_cast<size_t>(kind)]; }
    PanelDefinition& panelKind(PanelKind kind) const { return *panelTypes[static_cast<size_t>(kind)]; }
    SubPanelDefinition& wallKind(WallKind kind) const { return *subPanelTypes[static_cast<size_t>(kind)]; }
    /// A colour for a new plain piece.
    int ranType() const;
    /// The same without weights: any of the colours in play, short of the plain kind's last two skins.
    int anyActiveColour() const;

    // ---- grid.cpp: where things are.
    bool contains(Cell cell) const { return cell.x >= 0 && cell.y >= 0 && cell.x < boardWidth && cell.y < boardHeight; }
    Board& iBoard(Cell cell) const { return *board[cell.x * boardHeight + cell.y]; }
    /// Null outside the board.
    Board* findBoard(Cell cell) const { return contains(cell) ? &iBoard(cell) : nullptr; }
    /// The bottom edge of a cell; x and y may be one beyond the board.
    SubBoardPanel& subPanelV(int x, int y);
    /// The left edge of a square cell. On hexagons, layer 0 is the lower-left edge of (x, y) and layer 1 the
    /// upper-left edge of (x, y - 1).
    SubBoardPanel& subPanelH(int x, int y, int layer = 0);
    /// The side edges, then the top and bottom ones.
    std::span<SubBoardPanel> allWalls() { return walls_; }
    bool isHexagon() const { return boardType == BoardType::Hexagon; }
    /// A cell's centre within the level object. It needs only the board's shape, and takes cells outside the board.
    Vec3 localPositionOf(Cell cell) const;
    Vec3 toWorld(Vec3 local) const;
    Vec3 toLocal(Vec3 world) const;
    void refreshPosition();
    int boardRadiusDistance(Cell a, Cell b) const;
    /// Ring by ring, nearest first, and column by column within a ring.
    std::vector<Board*> getBoardsFromDistance(Cell point, int distMin, int distMax) const;

    // ---- swap.cpp
    /// The player's request to move the piece at `pos` to `partner`. A refusal is silent.
    void draggedFromHere(Cell pos, Cell partner);
    /// The climbing monster's swap, which needs no line and counts no move.
    void ForceDraggedFromHere(Cell pos, Cell partner);
    /// Whether the two cells, their pieces and the edge between them let a swap begin.
    static bool canExchange(Board& from, Board& to);
    /// Offers the pair to both pieces' kinds as a combination of specials.
    static bool offerCombination(Board& dragged, Board& partner, bool execute);
    void playerMadeAMove();
    /// Hides the selection marker and forgets a first tap.
    void clearSelection();

    // ---- matching.cpp
    void boardChecker();
    /// False when the kind claimed the shape, which has then been scored and destroyed.
    bool validateMatch(PieceKind checkNum, Cell origin, const MatchLines& lines);
    void increaseCombo();
    void increaseScore(int num, Cell cell);
    /// Hits the cell's walls and splashes its neighbours.
    void splashFromHere(Cell cell);
    /// The colour burst of the piece on a cell.
    void playPieceEffect(Cell cell);

    // ---- destruction.cpp: each call starts a routine of its own.
    /// Scores and destroys whatever stands on the cell after `delay`, unless its piece is marked now.
    void destroyInTime(Cell cell, float delay, int mScore);
    /// The colour bomb's form: destroys next frame, and a goal colour flies up from `flyupPos` after `delay`.
    void destroyInTime(Cell cell, float delay, int mScore, Vec3 flyupPos);
    /// Marks the cell's piece now and destroys it after `delay`, wherever it is by then, without firing it.
    void destroyInTimeMarked(Cell cell, float delay, int mScore);
    /// The row booster's form: destroys after `wart_time` and keeps the cell from refilling until `delay`.
    void destroyInTimeHorizontal(Cell cell, float delay, float wart_time, int mScore);
    /// Spares a new special from matches and blasts for a moment.
    void lockJustCreated(Cell cell, float time);
    /// Exchanges the pieces of a combination. The one that ends on `b` slides there; with `both`, so does the other.
    void mergePieces(Cell a, Cell b, bool both);

    // ---- gravity.cpp and refill.cpp
    void gravityCheck();
    /// Starts the cell's refill when it needs one. True when the cell is settled or outside the board.
    bool dropPieces(Cell cell);
    /// The cells that wait for a piece beyond `cell`, in the falling direction.
    int countUnfilled(Cell cell, bool ignoreTotalCount);
    /// How far a piece on `cell` has yet to fall. With `ignoreTotalCount`: 1 if it has to fall at all, else 0.
    int countBlockedUnfilled(Cell cell, bool ignoreTotalCount);
    void SpawMonster();

    // ---- fly_up.cpp
    /// Flies a collected goal item from a world position on the board to its counter, after `waittime`.
    void PieceFlyup(GoalKind pieceType, Vec3 currentPiecePos, int soltNum, float waittime);

    // ---- hints.cpp
    /// On a settled board: picks a move to hint at, or reshuffles when there is none.
    void detectPossibleMoves();
    void clearSuggestList();

    // ---- reshuffle.cpp
    /// Shakes the board in the jar. The caller holds the search lock, and the reshuffle gives it back.
    void resetBoardAndPosition();
    /// The shuffle booster.
    void property_refreash();
    /// Gives every cell a new plain piece.
    void refreash();

    // The level object's other components, which live exactly as long as this one.
    LevelRules* rules = nullptr;
    LevelScreen* gum = nullptr;
    AudioPlayer* audioScript = nullptr;
    BoardEffects* animScript = nullptr;

    // In catalogue order.
    std::vector<PieceDefinition*> pieceTypes;
    std::vector<PanelDefinition*> panelTypes;
    std::vector<SubPanelDefinition*> subPanelTypes;

    /// Every cell, column by column from the left and each column from the bottom.
    std::vector<Board*> board;

    std::vector<Ref<Node>> realSuggestedPieces;  ///< The objects that the hint will mark.
    std::vector<Ref<Node>> suggestObj;           ///< The markers now showing.

private:
    template <class Kind, class Base>
    static Kind& registered(std::vector<Base*>& catalogue, Node& holder, std::string_view name) {
        Kind& kind = holder.add<Kind>();
        checkCataloguePlace(name, static_cast<int>(kind.kind), catalogue.size());
        catalogue.push_back(&kind);
        return kind;
    }

    /// Builds a plain board. The level's size, colours and kinds, and the four components above, are set by then.
    void onCreate() override;
    /// Lays the level out and dresses it.
    void onStart() override;
    void initializeGame();
    int sideWallLayers() const { return isHexagon() ? 2 : 1; }
    size_t wallIndex(int layer, int x, int y) const;
    void preGameSetup();
    void gatherAfterMoveSteps();
    Routine boardCheckLooper();
    void matchTick();
    void reopenInput();
    Routine WCPieceAndPanelAction();
    /// A swap that made a line is counted, unless the level can take no more moves.
    bool mayCountMove() const;

    bool isOpenForSwaps() const;
    Routine switchPositions(Board* a, Board* b);
    Routine revertMove(Board* a, Board* b);
    Routine forceMove(Board* a, Board* b);
    void slideIntoEachOther(Board& a, Board& b) const;

    Routine updater();
    Routine movePieces(Board* target);
    Routine appearModePieces(Board* target);
    Routine animateMove(Board* target);
    Routine spawnNew(Board* target);
    float fallTime(int distance) const;
    /// Lets the piece fall on, or lands it. True when it has landed.
    bool arrive(Board& cell, int distance, float bounceDelay);
    void removeStrandedPieces();

    Routine FlyAnimation(Ref<Node> flying, std::vector<Vec3> path, float waittime, Ref<Node> slot);
    void playHitAnimation(Node* slot);

    Routine suggestPiece();

    Routine reshuffle();
    void resetBoardEnd();
    Routine property_resetboard();
    Routine resetBoard();
    void settleCells();
    void finishReset();

    /// What the two loops and the move search have seen of the board.
    struct Settle {
        bool gravity = false;          ///< `DotCheckGravity`
        bool board = false;            ///< `DotCheckBoard`
        bool checkingGravity = false;  ///< `isCheckingGravity`: the last gravity pass did not settle.
        bool checkingBoard = false;    ///< `isCheckingBoard`: the last scan left work to do.
        int dropNum = 0;               ///< Unsettled gravity passes since a piece last moved.
        bool searched = false;         ///< `checkedPossibleMove`: the move search has seen the board as it stands.
    };

    Turn turn_;
    std::vector<AfterMoveStep*> afterMoveSteps_;  ///< The kinds' steps after a move, by their place.
    Settle settle_;
    std::deque<Board> cells_;
    std::vector<SubBoardPanel> walls_;
    Vec3 currentPosition_{};
    float currentSize_ = 0;
    float drop_sound_play_time_ = 0;
    RoutineHandle hint_;
    int fruitlessReshuffles_ = 0;  ///< Since the board last had a move.
    EffectCounter errands_;        // timed destructions and shuffles under way
};

}  // namespace crumb
