/*
 * Each move returns false, leaving the finger alone, when its tool is absent or not ready, and
 * true once it has made its gesture, which ends the guide's turn. The tools are found anew on
 * every call, so nothing is remembered between turns.
 */
#include "support/guides/TreatmentGuide.h"
#include "treatment/carry/CarryTool.h"
#include "treatment/dirt/BrownDirtRemoverTool.h"
#include "treatment/kitchen/TeethBrushTool.h"
#include "treatment/kitchen/TeethYellowness.h"
#include "treatment/tools/TurnHint.h"

// The gestures that go beyond bringing a tool to a place: scrubbing, brushing and carrying.
namespace plombix {

namespace {

bool scrubASpot(Player& player) {
    auto* scrubber = findScript<BrownDirtRemoverTool>();
    if (!scrubber || !scrubber->canMove || !pickUp(player, scrubber->object()))
        return false;
    // The list is read again for each round, since scrubbing may have switched a spot off. One
    // that is still live can come first again and get another 0.9 s.
    for (int spots = 0; spots < 3; ++spots)
        if (const std::vector<Collider*> left = liveTargets("BrownDirtCollider"); !left.empty()) {
            steer(player, scrubber->object(), left.front()->centre());
            player.wait(0.9f);
        }
    player.up();
    return true;
}

bool brushAStain(Player& player) {
    constexpr Vec2 Stroke{60, 0};
    auto* brush = findScript<TeethBrushTool>();
    // While isFirst holds, the brush is to be tapped, which openTheKitchen does.
    if (!brush || !brush->canMove || brush->isFirst)
        return false;
    // Held by Ref, because the stain may vanish during the strokes; dirty() checks that before it
    // looks inside.
    for (const Ref<Collider> stain : liveTargets("TeethYellownessCollider")) {
        const auto dirty = [&] { return stain && !stain->object().get<TeethYellowness>().isFinished; };
        if (!dirty() || !pickUp(player, brush->object()))
            continue;
        const Vec2 middle = stain->centre();
        // Swings 60 units to either side of the middle, so a full stroke of 120 takes 0.2 s. Stops
        // once the stain is finished, or after 30 strokes.
        for (int strokes = 0; strokes < 30 && dirty(); ++strokes)
            player.glide(middle + (strokes % 2 == 0 ? Stroke : -Stroke), 600);
        player.up();
        return true;
    }
    return false;
}

// A loaded tool comes to the finger wherever that is put down.
bool carryToTheDish(Player& player) {
    Object* owner = scenes().current().search([](Object& each) {
        const auto* hint = each.active() ? each.find<TurnHint>() : nullptr;
        const auto* tool = hint && hint->due() ? hint->tool->find<CarryTool>() : nullptr;
        return tool && tool->haveAlreadyLeaf;
    });
    if (!owner)
        return false;
    player.down(Vec2(0));
    player.wait(0.5f); // the dish may still be sliding in
    // The target is asked for only now, after the wait, to get the place where the dish has come
    // to rest.
    player.glide(owner->get<TurnHint>().target()->centre());
    player.up();
    return true;
}

// addTreatmentMove returns true, so the chain runs to its end and registers the moves in this
// order.
const bool Announced =
    addTreatmentMove(scrubASpot) && addTreatmentMove(brushAStain) && addTreatmentMove(carryToTheDish);

} // namespace

} // namespace plombix
