#include "scenes/treatment/Drill.h"

#include "scenes/treatment/InnerView.h"
#include "treatment/face/SetExpression.h"

namespace plombix {

namespace {

constexpr Vec2 Bit{-48, 105}; // from the drill's pivot
constexpr Vec2 Decay{0, -84}; // from the hole's own origin: where the bit is while the drill is docked

Object& holeIn(TreatmentRoom& room, Tooth tooth, const std::string& name) {
    Collider& target = trigger(room.mouth(), "BlackHoleCollider", placeOf(tooth) - Decay, {70, 80});
    target.offset = Decay;
    Object& hole = target.object();
    hole.name = name;
    picture(hole, "treatment/cavity/hole", Decay);
    room.sparkleWhenGone(hole, placeOf(tooth));
    return hole;
}

} // namespace

void drill(TreatmentRoom& room, Object& tool) {
    // All from the bit to the finger counts, since a child brings either of them to the hole.
    auto& script = makeTool<TeethHoleRemoveTool>(
        tool,
        {.rest = "treatment/drill/mint/rest", .tip = {-24, 55}, .reach = {90, 130}, .target = "BlackHoleCollider"});
    script.stationarySprite = {sprite("treatment/drill/mint/rest"), sprite("treatment/drill/pink/rest")};
    script.moveableSprite = {sprite("treatment/drill/mint/held"), sprite("treatment/drill/pink/held")};
    script.leftInnerViewTeeth = innerView(room.panels(), holeIn(room, Tooth::U2, "1"), script, {"green", "purple"});
    script.rightInnerViewTeeth = innerView(room.panels(), holeIn(room, Tooth::L5, "2"), script, {"yellow", "blue"});
    script.hintParent = room.hints();
    script.hint1 = ringHint(*script.hintParent, placeOf(Tooth::U2));
    script.hint2 = ringHint(*script.hintParent, placeOf(Tooth::L5));

    const auto drilling = [&tool, &mouth = room.mouth()] { return tool.isWithin(mouth); };
    showWhile(crumbs(tool, Bit, {rgb(0x7a5440), rgb(0xa88462), palette::Yellow}), drilling);
    cue(tool, drilling, action(room.face(), &SetExpression::PainExtreme), action(room.face(), &SetExpression::Normal));
}

} // namespace plombix
