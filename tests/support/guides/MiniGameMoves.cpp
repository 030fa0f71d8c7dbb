/*
 * Moves for the treatment guide, each of which checks the state of its own tool and returns false
 * if it is not that tool's turn. Those that tap share tapIfPossible, while ingredients and puzzle
 * pieces are dragged to where they belong. A call makes one gesture at most, and the next call
 * judges the scene afresh.
 */
#include "support/guides/TreatmentGuide.h"
#include "treatment/kitchen/BowlCollider.h"
#include "treatment/kitchen/BowlStick.h"
#include "treatment/kitchen/TeethBrushTool.h"
#include "treatment/puzzle/PuzzleSmall.h"
#include "treatment/puzzle/TeethPuzzleTool.h"

#include <algorithm>

// The toothpaste kitchen, the tongue and the puzzle, and the taps that open them.
namespace plombix {

namespace {

// Asks first, because tapping a name that cannot be pressed throws.
bool tapIfPossible(Player& player, const std::string& name) {
    const bool possible = player.canPress(name);
    if (possible)
        player.tap(name);
    return possible;
}

bool openTheKitchen(Player& player) {
    const auto* brush = findScript<TeethBrushTool>();
    return brush && brush->canMove && brush->isFirst && tapIfPossible(player, "TeethBrushTool");
}

bool pourAnIngredient(Player& player) {
    const auto* bowl = findScript<BowlCollider>();
    if (!bowl || bowl->animation_on)
        return false;
    for (Object* item : findTagged("ShelfObjects")) {
        // The honey is tried even when its collider is off; other items need theirs enabled.
        const bool wanted = item->name == "Honey_Shelf" || item->get<Collider>().enabled();
        // An unwanted item gets no grip, and one that cannot be pressed is passed over for the
        // next on the shelf.
        if (const std::optional<Vec2> grip = wanted ? player.pressPoint(*item) : std::nullopt) {
            player.drag(*grip, Vec2(bowl->object().position()));
            return true;
        }
    }
    return false;
}

bool stir(Player& player) {
    const auto* stick = findScript<BowlStick>();
    return stick && stick->canMove && tapIfPossible(player, "BowlStick");
}

bool tapAGerm(Player& player) {
    return tapIfPossible(player, "TongueBacteria");
}

bool openThePuzzle(Player& player) {
    // The manager is asked only once the puzzle tool has been found.
    return findScript<TeethPuzzleTool>() &&
           GameplayMainManager::Instance()->currentSelectedTool == TeethPuzzleTool::TapTurn &&
           tapIfPossible(player, "TeethPuzzleTool");
}

bool placeAPiece(Player& player) {
    for (const Collider* slot : liveTargets("PuzzleBig")) {
        // A piece belongs to the slot of the same name. PuzzleSmall tells it from the slot, and
        // each live slot needs such a piece, as the result is used unchecked.
        Object* piece = scenes().current().search(
            [&](Object& each) { return each.name == slot->object().name && each.find<PuzzleSmall>(); });
        if (carry(player, *piece, slot->centre()))
            return true;
    }
    return false;
}

// all_of would stop at a false, but addTreatmentMove returns true, so all six are registered, in
// this order.
const bool Announced = std::ranges::all_of(
    std::array{openTheKitchen, pourAnIngredient, stir, tapAGerm, openThePuzzle, placeAPiece}, addTreatmentMove);

} // namespace

} // namespace plombix
