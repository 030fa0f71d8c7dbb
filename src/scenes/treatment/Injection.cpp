/*
 * Turns a bare tool object into a syringe and puts two sore spots in the mouth for it. The syringe
 * has one picture for resting and one for being held, and the script gets both along with the
 * frames of the push. While it waits for a tap, a hint shows on the held picture and the face is
 * in extreme pain.
 */
#include "scenes/treatment/Injection.h"

#include "treatment/face/SetExpression.h"
#include "treatment/gum/InjectionCollider.h"
#include "treatment/gum/InjectionTool.h"

namespace plombix {

namespace {

constexpr Vec2 Needle{-25, 101}; // from the tool, so that it meets the spot when the tool is docked
constexpr Vec2 Barrel = Needle - Vec2(0, 138);

void soreSpots(TreatmentRoom& room, Object& hints) {
    Object& spots = room.mouth().add("SoreSpots");
    for (const Vec2& place : {Vec2(-156, 164), Vec2(156, 164)}) {
        Object& spot = asTarget(picture(spots, "treatment/syringe/sore", place), "InjectionCollider", {90, 70});
        // The spot keeps the first child of the ring hint, not the object that ringHint returns.
        spot.attach<InjectionCollider>().hint = ringHint(hints, place, 100).child(0);
    }
}

} // namespace

void injection(TreatmentRoom& room, Object& tool) {
    tool.name = "InjectionTool";
    tool.attach<Collider>(Vec2(70, 130), Needle - Vec2(0, 45)).setEnabled(false);
    pulse(tool);
    auto& syringe = tool.attach<InjectionTool>();
    Image& resting = picture(tool, "treatment/syringe/rest");
    Image& held = picture(tool, "treatment/syringe/held", Barrel);
    resting.takesHits = held.takesHits = true;
    held.leastHitSize = Vec2(240);
    bindPointer(tool.attach<PointerTarget>(), syringe);
    turnHint(tool, "InjectionCollider");

    syringe.stationaryGO = resting.object();
    syringe.moveableGO = held.object().setActive(false);
    syringe.injection = held;
    syringe.defaultInjSpr = held.sprite();
    for (size_t frame = 0; frame < syringe.inj.size(); ++frame)
        syringe.inj[frame] = sprite(toText("treatment/syringe/push_", frame + 1));
    syringe.finishParticle = room.finishSparkles(Vec2(0));
    // The sparkles move with the tool from here on, so their position is set afterwards, in the
    // tool's own space.
    syringe.finishParticle->setParent(tool);
    syringe.finishParticle->setLocalPosition(Needle);
    syringe.hint = room.hints();
    soreSpots(room, *syringe.hint);

    const auto awaitsTap = [&syringe] { return syringe.awaitsTap(); };
    showWhile(tapHint(held.object(), {0, -100}).setAngle(30), awaitsTap);
    // After the tap the face goes back to plain pain, not to normal.
    cue(tool, awaitsTap, action(room.face(), &SetExpression::PainExtreme), action(room.face(), &SetExpression::Pain));
}

} // namespace plombix
