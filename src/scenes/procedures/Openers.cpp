#include "scenes/procedures/Openers.h"

#include "scenes/procedures/CrownWorkshop.h"
#include "scenes/procedures/ReplacementWorkshop.h"
#include "scenes/procedures/Workshop.h"
#include "treatment/openers/TeethCrownTool.h"
#include "treatment/openers/ToothReplace_TrayTool.h"

namespace plombix {

namespace {

constexpr Tooth Ailing = Tooth::U5;

template <class Opener> Opener& opener(Object& tool, const std::string& artFolder, const std::string& target) {
    auto& script = makeTool<Opener>(tool, {.rest = artFolder + "/opener", .reach = Vec2(90)});
    picture(tool, artFolder + "/opener").object().setScale(1.25f).setActive(false);
    auto& pointing = tool.get<PointerTarget>();
    pointing.onBeginDrag = action(script, &Opener::BeginDrag);
    pointing.onEndDrag = action(script, &Opener::EndDrag);
    turnHint(tool, target).object().layer = Layer::Popup; // the crown's drag brings the whole bar to the front
    return script;
}

// Gives the ring that marks the tooth while the opener is held.
Image& ailingTooth(TreatmentRoom& room, const std::string& artFolder, const std::string& target) {
    GameplayMainManager& manager = room.manager();
    manager.tooth = room.tooth(Ailing).get<Image>();
    manager.tooth->setSpriteAtNativeSize(sprite(artFolder + "/in_mouth_before"));
    manager.newToothSprite = sprite(artFolder + "/in_mouth_after");

    // They begin as the workshop lifts and the tooth pops.
    Particles& sparkle = sparkleBurst(room.mouth(), placeOf(Ailing));
    cue(
        room.mouth(), [&tooth = room.tooth(Ailing)] { return tooth.localScale.y > 1.2f; },
        action(sparkle, &Particles::play));

    Object& spot = trigger(room.mouth(), target, placeOf(Ailing), {90, 110}).object();
    Image& ring = turningRing(spot.add("Hint"), Vec2(0), 150);
    ring.object().setActive(false).layer = Layer::Foreground;
    return ring;
}

} // namespace

void crown(TreatmentRoom& room, Object& tool) {
    opener<TeethCrownTool>(tool, "crown", "TeethCrownCollider").teethCrownPopup =
        crownWorkshop(room.panels(), room.manager());
    crownDrag(tool).hints = {ailingTooth(room, "crown", "TeethCrownCollider")};
}

void replacement(TreatmentRoom& room, Object& tool) {
    opener<ToothReplace_TrayTool>(tool, "replacement", "ToothReplaceCollider").toothReplacePopup =
        replacementWorkshop(room.panels(), room.manager());
    replacementDrag(tool, {140, 190}).hints = {ailingTooth(room, "replacement", "ToothReplaceCollider").object()};

    // The spent tool stays over the mouth, unseen, and must not take presses there.
    Object& grip = tool.child(1);
    showWhile(grip, [&held = tool.child(0).get<Image>()] { return held.enabled(); });
}

} // namespace plombix
