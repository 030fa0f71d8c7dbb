/*
 * Adds the golden tooth's gestures to the treatment guide: drawing a stroke, rubbing with the file
 * and holding the polisher on a spot. Each returns false when its hint or tool is not ready, so
 * that the next move gets its chance.
 */
#include "procedures/golden/StrokeDouble.h"
#include "procedures/golden/polishTool.h"
#include "procedures/golden/smoothingTool.h"
#include "support/guides/TreatmentGuide.h"

namespace plombix {

namespace {

bool makeAStroke(Player& player) {
    const Object* hint = findObject("StrokeHint");
    if (!hint)
        return false;
    const Vec2 corner(hint->position());
    // Strokes from the hint toward the middle of the screen units: from (200, 100) to (120, 60).
    player.drag(corner, corner * 0.6f);
    return true;
}

bool rubWithTheFile(Player& player) {
    smoothingTool* file = findScript<smoothingTool>();
    if (!file || !file->canMove || !pickUp(player, file->object()))
        return false;
    const Vec2 zone(player.object("FilingZone").position());
    // Rubs to and fro across the zone until the file can no longer move, for 20 strokes at most.
    for (int rub = 0; rub < 20 && file->canMove; ++rub)
        player.glide(zone + Vec2(rub % 2 == 0 ? 60 : -60, 0));
    player.up();
    return true;
}

bool holdThePolisherOn(Player& player) {
    polishTool* polisher = findScript<polishTool>();
    const std::vector<Collider*> spots = liveTargets("polishToolCollider");
    if (!polisher || !polisher->canMove || spots.empty() || !pickUp(player, polisher->object()))
        return false;
    // Only the first live spot is polished in a turn; the others are left to later turns.
    steer(player, polisher->object(), spots.front()->centre());
    player.wait(0.4f);
    player.up();
    return true;
}

const bool Announced =
    addTreatmentMove(makeAStroke) && addTreatmentMove(rubWithTheFile) && addTreatmentMove(holdThePolisherOn);

} // namespace

} // namespace plombix
