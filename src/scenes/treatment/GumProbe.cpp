/*
 * Sets up the probe that is brought to the wound in the gum, and the close-up in which that wound
 * is treated. The close-up and its bar are separate children of the room's panels, both inactive
 * at first and both handed to the manager. Control passes along nextTool: from the probe to the
 * manager, and within the close-up from the gel tube to the needle and then to the manager again.
 * The wound in the mouth lasts until the close-up has been shown and hidden.
 */
#include "scenes/treatment/GumProbe.h"

#include "scenes/pieces/Effects.h"
#include "treatment/gum/FirstTool.h"
#include "treatment/gum/GumFillingTool.h"
#include "treatment/gum/SewTool.h"

namespace plombix {

namespace {

constexpr Vec2 Wound{0, -175};
constexpr Vec2 Cut{0, -100};    // in the close-up
constexpr Vec2 Wings{800, 256}; // on the popup's bar, out of sight
constexpr Vec2 CutSize{460, 100};
constexpr Vec2 Rest = GumFillingTool::Entrance + Vec2(0, -8); // the needle's, on its pad in the middle of the tray

Object& burstOfSparkles(Object& closeUp) {
    Object& burst = sparkles(closeUp, Cut, CutSize);
    burst.get<Particles>().style.duration = 0.8f;
    return burst;
}

GumFillingTool& gel(Object& bar, Object& closeUp) {
    Object& target = trigger(closeUp, "GelCollider", Cut, CutSize).object();
    Image& gel = picture(target, "treatment/gum/gel");
    // The gel starts inactive, and the tube holds it as imgGel; its tween lets it spread from
    // nothing to full size.
    gel.object().setActive(false).attach<ScaleTween>(0.f, 1.f, 2.2f).ease = Ease::OutQuad;

    auto& tube = makeTool<GumFillingTool>(
        bar.add("Tool", Wings),
        {.rest = "treatment/gum/gel_tube", .tip = {40, 40}, .reach = {100, 100}, .target = "GelCollider"});
    tube.returningPos = GumFillingTool::Entrance;
    tube.imgGel = gel;
    tube.finishParticle = burstOfSparkles(closeUp);
    tube.hint = ringHint(closeUp, Cut, 170).setActive(false);
    return tube;
}

// The stitches go in above and below the cut by turns, so far apart that the needle never rests on the next one.
SewTool& needle(Object& bar, Object& closeUp, Image& cut) {
    auto& sewing = makeTool<SewTool>(bar.add("Tool", Wings),
                                     {.rest = "treatment/gum/needle", .tip = {-40, 70}, .target = "GumStitch"});
    sewing.returningPos = Rest;
    sewing.imgCut = cut;
    for (int stitch = 0; stitch < SewTool::Stitches; ++stitch) {
        // Stitches 0, 1 and 2 come to (-190, -24), (-114, -176) and (-38, -24). Neighbours are
        // thus 152 apart in height, and their 80 by 80 targets cannot overlap.
        const Vec2 place = Cut + Vec2(-190 + 76 * stitch, stitch % 2 == 0 ? 76 : -76);
        Object& target = trigger(closeUp, "GumStitch", place, {80, 80}).object().setActive(false);
        ringHint(target, Vec2(0), 100);
        sewing.cutColliders[stitch] = target;
        // The picture cut_0 is the cut before any stitch, so stitch 0 leads to cut_1.
        sewing.cutSprite[stitch] = sprite(toText("treatment/gum/cut_", stitch + 1));
    }
    sewing.finishParticle = burstOfSparkles(closeUp);
    return sewing;
}

void gumPopup(TreatmentRoom& room) {
    GameplayMainManager& manager = room.manager();
    Object& popup = room.panels().add("GumInjuryPopup").setActive(false);
    veil(popup);
    soundWhen(popup, isShown(popup), &SoundController::PlayPopupWooshSound);
    Object& card = panel(popup, "Card", {700, 680}).setLocalPosition({0, 20});
    Object& closeUp = picture(card, "treatment/gum/close_up", {0, 6}).object();
    Image& cut = picture(closeUp, "treatment/gum/cut_0", Cut);

    // Moved back by Entrance, so that whatever stands at Entrance within the bar, such as the
    // tray, lands on BarCentre.
    Object& bar = room.panels().add("GumTools", BarCentre - GumFillingTool::Entrance).setActive(false);
    tray(bar, GumFillingTool::Entrance, BarSize);
    picture(bar, "treatment/gum/spool", Rest + Vec2(-250, 0));
    picture(bar, "treatment/gum/needle_rest", Rest + Vec2(0, -40));
    picture(bar, "treatment/gum/cotton", Rest + Vec2(250, -10));
    Object& tools = bar.add("Tools");
    GumFillingTool& tube = gel(tools, closeUp);
    SewTool& sewing = needle(tools, closeUp, cut);
    tube.nextTool = sewing.object();
    sewing.nextTool = manager.object();

    manager.gumInjuryPopup = popup;
    manager.bottomToolInjury = bar;
    manager._tweenInjuryPopup = popIn(card);
}

} // namespace

void gumProbe(TreatmentRoom& room, Object& tool) {
    Object& wound = asTarget(picture(room.mouth(), "treatment/gum/wound", Wound), "FirstToolCollider", {110, 50});
    Object& lens = picture(room.mouth(), "treatment/gum/lens", Wound + Vec2(0, 36)).object().setActive(false);
    lens.layer = Layer::Foreground;
    popIn(lens);
    soundWhen(lens, isShown(lens), &SoundController::PlayPopupOpen);

    auto& probe = makeTool<FirstTool>(
        tool, {.rest = "treatment/gum/probe", .tip = {-13, 46}, .reach = {70, 40}, .target = "FirstToolCollider"});
    probe.firstToolImage = lens;
    probe.mouth = room.mouth();
    probe.nextTool = room.manager().object();
    room.markWhileCarried(probe, Wound);

    // This has to come before the cue below, which reads the gumInjuryPopup that is set in here.
    gumPopup(room);
    // Nothing happens when the popup opens; the wound is destroyed once it is hidden again, and
    // that sets off the sparkles.
    cue(wound, isShown(room.manager().gumInjuryPopup), {}, action(wound, &Object::destroy));
    room.sparkleWhenGone(wound, Wound);
}

} // namespace plombix
