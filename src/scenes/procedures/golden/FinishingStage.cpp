#include "core/decor/PowerUp.h"
#include "procedures/golden/hintItem.h"
#include "procedures/golden/smoothingTool.h"
#include "scenes/pieces/Effects.h"
#include "scenes/procedures/golden/GoldBench.h"

namespace plombix {

namespace {

constexpr std::array<Vec2, smoothingTool::ZoneTags.size()> RoughZones{{{-150, 140}, {150, 140}, {0, -135}}};
constexpr Vec2 Mop{-47, 30};

// The hand alone, switched off, for a script that shows it by its image.
Image& rubbingHand(Object& parent, Vec2 at, Vec2 reach) {
    Image& hand = rubHint(parent, at, reach).child(0).get<Image>();
    hand.setEnabled(false);
    return hand;
}

// Two thin bars in a cross: only entering counts, and a short rub in any direction enters one of them.
Object& filingZone(const GoldBench& bench, smoothingTool& file, size_t index) {
    Object& zone = bench.marks.add("Zone", RoughZones[index]);
    for (const float angle : {45.f, -45.f})
        trigger(zone, smoothingTool::ZoneTags[index], Vec2(0), {210, 12}).object().setAngle(angle).name = "FilingZone";
    showWhile(zone, [&file, index] { return file.object().active() && file.object().tag == toText(index + 1); });

    Object& ring = benchRing(bench.marks, RoughZones[index], 150).object();
    Image& hand = rubbingHand(bench.marks, RoughZones[index], {60, 0});
    showWhile(ring, [&hand] { return hand.enabled(); });
    hand.object().attach<hintItem>();
    return hand.object();
}

void roughShapes(Object& tooth, smoothingTool& file) {
    for (size_t i = file.goldToothBlockImg.size(); i-- > 0;) { // the roughest lies in front
        file.goldToothBlockImg[i] = picture(tooth, toText("golden/shape_", i + 1));
        file.goldToothBlockImg[i]->object().setActive(false);
    }
    file.goldShade1 = picture(tooth, "golden/glints").object().setActive(false);

    // While one picture of the tooth fades into the next, the wall must not show through the two.
    Object& core = namedPicture(tooth, "Core", "golden/shape_4").object();
    core.setSiblingIndex(0);
    showWhile(core, isShown(file.goldToothBlockImg[0]->object()));
}

smoothingTool& file(const GoldBench& bench, Object& rack) {
    auto& tool = goldsmithTool<smoothingTool>(rack, {-147, 0}, Vec2(0), 24, "FilingZone");
    tool.object().tag = "1";
    Object& blade = handle(tool.object(), "golden/file", {14, -14}).object();
    tool.anim = blade.attach<Animator>().addEntry(
        Clip("File", 0.24f).looping().position(blade, {{0, {14, -14}}, {0.12f, {34, -36}}, {0.24f, {14, -14}}}));
    tool.anim->setEnabled(false);
    tool.filings = goldSparks(tool.object(), Vec2(0));
    tool.filings->style.burst = 3; // the rubs come thick and fast

    roughShapes(bench.tooth, tool);
    tool._hintController = bench.hints;
    for (size_t i = 0; i < RoughZones.size(); ++i)
        tool.hints.push_back(filingZone(bench, tool, i));
    return tool;
}

// The bright picture of one half of the tooth, unseen until it is polished. The two halves' boxes lie further apart
// than the polisher is wide.
Collider& polishSpot(const GoldBench& bench, polishTool& polisher, const std::string& side, Vec2 at) {
    Image& bright = picture(bench.tooth, "golden/polished_" + side);
    bright.color.a = 0;
    Collider& box = asTarget(bright, "polishToolCollider", {90, 260}).get<Collider>();
    box.offset = at;
    showWhile(benchRing(bench.marks, at, 150).object(),
              [&polisher, &box] { return polisher.isHeld() && box.enabled(); });
    return box;
}

// Its place is chosen so that where the polisher parks it lies beyond the widest window.
Object& polishTimer(const GoldBench& bench) {
    constexpr Vec2 Parked = polishTool::TimerParked;
    Object& timer = picture(bench.marks.add("TimerPlace", {-10, -8}), "golden/timer", Parked).object();
    Image& fill = picture(timer, "golden/timer_fill");
    fill.fill = Fill::Clockwise;
    fill.fillAmount = 0;
    auto& slideIn = timer.attach<PositionTween>(Parked, Vec2{-252, Parked.y}, 0.5f);
    slideIn.ease = Ease::OutBack;
    slideIn.setEnabled(false);
    return timer;
}

polishTool& polisher(const GoldBench& bench, Object& rack) {
    auto& tool = goldsmithTool<polishTool>(rack, {161, 0}, Mop, 30, "polishToolCollider");
    tool.polishToolMovableBackImg = picture(tool.object(), "hint/glow", Mop).object().setScale(0.8f);
    tool.stationary = handle(tool.object(), "golden/polisher");
    tool.movable = handle(tool.object(), "golden/polisher_grip");
    Object& mop = picture(tool.movable->object().setActive(false), "golden/mop", Mop).object();
    auto& spin = mop.attach<PowerUp>();
    spin.rotationSpeed = 700;
    cue(
        tool.object(), [&tool] { return tool.isHeld(); }, action(spin, &Component::setEnabled, true),
        action(spin, &Component::setEnabled, false));
    whirWhileHeld(bench, tool);
    tool.movableToolChild = picture(mop, "golden/mop_gold");
    tool.movableToolChild->color.a = 0;

    Collider& left = polishSpot(bench, tool, "left", {-100, 30});
    Collider& right = polishSpot(bench, tool, "right", {100, 30});
    showWhile(toothFace(bench.tooth, {0, 44}, Mood::Happy),
              [&left, &right] { return !left.enabled() && !right.enabled(); });
    tool.hint = rubbingHand(bench.marks, {0, 30}, {100, 0});
    tool.timer = polishTimer(bench);
    tool.goldShade2 = sparkles(bench.marks, Vec2(0), Vec2(360));
    tool._changeToothImage = bench.fader;
    return tool;
}

} // namespace

void finishingStage(const GoldBench& bench, hammerTool& hammer) {
    Object& rack = bench.tray.add("Rack");
    smoothingTool& smoother = file(bench, rack);
    polishTool& polish = polisher(bench, rack);
    smoother._polishTool = polish;
    polish.smoothingToolGO = smoother.object();
    hammer.smoothingTool = smoother.object().setActive(false);
    hammer.polishTool = polish.object().setActive(false);
    hammer.nextTooth = smoother.goldToothBlockImg[0]->object();

    // The two come up together, as the die and the hammer go down.
    fadeBelowTheTray(rack);
    PositionTween& rise = slideUp(rack, 0.4f);
    rise.delay = 0.8f;
    rise.setEnabled(false);
    cue(bench.tray, isShown(smoother.object()), action(rise, &PositionTween::playForward));
}

} // namespace plombix
