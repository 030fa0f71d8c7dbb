/*
 * Builds the cracked tooth, the box that is brought to it, and the hidden panel with a jigsaw of
 * eight pieces. `puzzlePanel` lays down the tray, the slots and the finished picture, then the
 * loose pieces on top. The hints and effects only watch what the scripts change: `canMove`, a
 * piece's collider and the fill of the finished picture.
 */
#include "scenes/treatment/Puzzle.h"

#include "scenes/pieces/Effects.h"
#include "scenes/treatment/MiniGame.h"
#include "treatment/puzzle/PuzzleManager.h"
#include "treatment/puzzle/PuzzleSmall.h"
#include "treatment/puzzle/TeethPuzzleTool.h"

namespace plombix {

namespace {

constexpr Vec2 Board{0, 165};
constexpr Vec2 Heap{0, -350};
constexpr float HeapScale = 0.8f;
// Holds each number from 1 to 8 once. Slots and pieces are both made from it, so a number left out
// would be missing from both.
constexpr std::array Shuffled{7, 1, 4, 6, 3, 8, 2, 5};

// The middle of a cell in two rows of four, counted from the top left.
Vec2 cell(Vec2 middle, int index, Vec2 size) {
    // Rows count downward while y grows upward, hence the negative height. Piece 6 has index 5, so
    // column 1 and row 1: (-0.5, 0.5) times (160, -200) is (-80, -100), which puts its slot at
    // (-80, 65).
    return middle + (Vec2(index % 4, index / 4) - Vec2(1.5f, 0.5f)) * Vec2(size.x, -size.y);
}

Vec2 slotOf(int number) {
    return cell(Board, number - 1, {160, 200});
}

Image& piecePicture(Object& parent, int number, Vec2 at) {
    return namedPicture(parent, toText("Piece", number), toText("treatment/puzzle/jigsaw/", number, "/piece"), at);
}

// A faint copy of each piece shows where it belongs.
void addSlots(Object& body) {
    slab(body, "ui/panel", Board + Vec2(0, -4), {730, 500}, 90);
    Object& ghosts = body.add("Ghosts");
    ghosts.opacity = 0.3f;
    Object& slots = body.add("Slots");
    for (const int number : Shuffled) {
        // Renamed, so that "Piece" with its number is borne only by the slot and the loose piece.
        piecePicture(ghosts, number, slotOf(number)).object().name = "Ghost";
        trigger(slots, "PuzzleBig", slotOf(number), {110, 140}).object().name = toText("Piece", number);
    }
}

std::function<bool()> isCarried(PuzzleSmall& piece) {
    // An enabled collider is the sign of being carried. The function keeps a reference to it, so
    // it must not be called once the piece is gone.
    return [&reach = piece.get<Collider>()] { return reach.enabled(); };
}

// In the hand it is as large as its slot, and passes over the others.
void liftWhileCarried(PuzzleSmall& piece) {
    Object& object = piece.object();
    const auto lift = [&object] {
        object.bringToFront();
        tween(object).scaleTo(1, local(0.3f));
    };
    cue(object, isCarried(piece), lift, [&] {
        // A piece that can no longer be moved keeps the full size of its slot; the others shrink
        // back to fit the heap.
        if (piece.canMove)
            tween(object).scaleTo(HeapScale, local(0.3f));
    });
}

PuzzleSmall& loosePiece(Object& parent, int number, Vec2 at, Object& manager) {
    Image& image = piecePicture(parent, number, at);
    // Starts disabled, or `isCarried` would hold before anyone has touched the piece.
    image.object().setScale(HeapScale).attach<Collider>(Vec2(60)).setEnabled(false);
    auto& piece = image.object().attach<PuzzleSmall>();
    piece.spriteOfMovableTool = piece.spriteOfStationaryTool = image.sprite();
    piece.puzzleManagerGO = manager;
    bindPointer(image, piece);
    liftWhileCarried(piece);
    return piece;
}

void addPieces(const MiniGame& game) {
    Object& heap = game.body.add("Pieces");
    JobQueue pieces;
    for (const int number : Shuffled) {
        // The count is read before the piece is added, so it runs from 0 to 7. Piece 7 comes first
        // and lands at the top left, (-264, -240).
        const Vec2 at = cell(Heap + Vec2(0, 6), static_cast<int>(heap.childCount()), {176, 208});
        PuzzleSmall& piece = loosePiece(heap, number, at, game.root);
        const auto isNext = pieces.add([&piece] { return piece.canMove; });
        showWhile(dragHint(game.body, at, slotOf(number)), [isNext] { return isNext() && !pointer().held(); });
        showWhile(ringHint(game.body, slotOf(number), 150), isCarried(piece));
    }
}

Object& puzzlePanel(Object& parent) {
    const MiniGame game(parent, "PuzzlePanel", "treatment/puzzle/backdrop");
    auto& manager = game.root.attach<PuzzleManager>();
    manager.popUp = game.body;
    Object& heapTray = tray(game.body, Heap, {772, 490}).object();
    addSlots(game.body);

    Image& finished = picture(game.body, "treatment/puzzle/finished", Board);
    finished.fill = Fill::FromLeft;
    // `solved` holds as soon as the fill rises above 0, so it has to start there.
    finished.fillAmount = 0;
    manager.filledImageGO = finished.object();
    const auto solved = [&finished] { return finished.fillAmount > 0; };
    showWhile(sparkles(game.body, Board, finished.size), solved);
    soundWhen(game.body, solved, &SoundController::PlayDoneEffectSound);
    // `body` is bound to the object itself, because `game` ends with this function. With the body
    // at -165, the board at 165 comes to height 0.
    cue(game.body, solved, [&heapTray, &body = game.body] { // the picture takes the middle of the screen
        tween(heapTray).scaleTo(0, linear(0.25f));
        tween(body).moveToY(-Board.y, local(1));
    });

    addPieces(game);
    return game.root;
}

} // namespace

void puzzle(TreatmentRoom& room, Object& tool) {
    // Read once, here, so the number of bottom tools at the time of this call decides which hint
    // the box gets.
    const bool opensOnTap = room.manager().bottomTools.size() == TeethPuzzleTool::TapTurn;
    auto& box = makeTool<TeethPuzzleTool>(
        tool, {.rest = "treatment/puzzle/box", .held = "treatment/puzzle/loose_piece", .reach = Vec2(90)});
    // The look above names no target, so `makeTool` adds no turn hint; this one takes its place.
    turnHint(tool, opensOnTap ? "" : "TeethPuzzleCollider");
    box.teethPuzzlePanel = puzzlePanel(room.panels());
    box.hint = room.hints();
    ringHint(*box.hint, placeOf(Tooth::L2));

    Object& crack = asTarget(picture(room.tooth(Tooth::L2), "treatment/puzzle/crack"), "TeethPuzzleCollider", Vec2(90));
    showWhile(crack, [&box] { return !box.isClicked; });
}

} // namespace plombix
