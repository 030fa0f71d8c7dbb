#include "scenes/procedures/CrownWorkshop.h"

#include "core/SoundController.h"
#include "procedures/crown/ToothCrown_Brace.h"
#include "procedures/crown/ToothCrown_Crown.h"
#include "procedures/crown/ToothCrown_DirtRemover.h"
#include "procedures/crown/ToothCrown_Glue.h"
#include "procedures/crown/ToothCrown_Laser.h"
#include "procedures/crown/ToothCrown_Manager.h"
#include "procedures/crown/ToothCrown_Marker.h"
#include "scenes/pieces/Effects.h"
#include "scenes/procedures/Workshop.h"
#include "scenes/treatment/ToolPieces.h"

namespace plombix {

namespace {

// In the view, whose centre is the middle of the cut.
constexpr Vec2 FacePlace{0, -122};
constexpr Vec2 LinePlace{0, -15};
constexpr Vec2 LineStart{162, -9};

constexpr float SweepTime = 1;
constexpr float SlotAway = 800;

// The tooth's layers, from back to front.
struct Bench {
    Workshop& shop;
    Object& glue;
    Object& top;
    Image& line;
};

// In a slot of its own, which waits to the right of the screen.
Object& slotTool(Bench& bench, const std::string& name, const WorkshopTool& look) {
    Object& slot = bench.shop.body.add(name + "Slot", Vec2(SlotAway, Workshop::TrayCentre.y + 4));
    Object& tool = layTool(slot, name, Vec2(0), look);
    tool.tag = "MoveTool";
    tool.get<Image>().leastHitSize = {300, 220};
    crownDrag(tool);
    return tool;
}

// The ring has a parent of its own, which stays hidden when the work there is done and the tool is taken up again.
void mark(Object& parent, Object& tool, Vec2 at, float diameter) {
    Image& ring = turningRing(parent.add("Hint", at), Vec2(0), diameter);
    ring.object().setActive(false);
    tool.get<MoveTool>().hints.emplace_back(ring);
}

// The scripts dock their tools at fixed places, so `origin` is wherever that puts the tool's tip right.
void dock(Bench& bench, Object& tool, const std::string& name, Vec2 origin) {
    Object& target = bench.shop.view.add(name, origin);
    mark(target, tool, LinePlace - origin, 220);
    target.attach<Collider>(Vec2(320, 130), LinePlace - origin);
    bench.shop.showTurn(tool, name);
}

// The origin that puts a docked tool's working end, this far from its middle, on the start of the line.
template <class Tool> Vec2 sweepOrigin(float reach) {
    return LineStart - Tool::Docked + reach * heading(Tool::DockedAngle);
}

// Along the line from right to left, for a tool that starts at `from`.
Curve<Vec2> sweep(Vec2 from) {
    Curve<Vec2> keys;
    for (const Vec2& step : {Vec2(0, 0), Vec2(-81, -19), Vec2(-162, -24), Vec2(-243, -19), Vec2(-324, 0)})
        keys.push_back({SweepTime * static_cast<float>(keys.size()) / 4, from + step, Ease::Linear});
    return keys;
}

void dirt(Bench& bench, Object& remover, const std::string& colour, Vec2 at) {
    Object& patch = asTarget(namedPicture(bench.shop.view, "dirt", "crown/dirt_" + colour, at), "dirt", Vec2(70));
    mark(patch, remover, Vec2(0), 140);
    ++remover.get<ToothCrown_DirtRemover>().totalCollisions;
}

Object& dirtRemover(Bench& bench) {
    Object& tool = slotTool(bench, "DirtRemover", {.sprite = "crown/dirt_remover"});
    tool.attach<ToothCrown_DirtRemover>();
    bubbles(tool.child(0), {-92, 0}, Vec2(50)).setActive(true);
    dirt(bench, tool, "brown", {-112, 112});
    dirt(bench, tool, "green", {116, 70});
    dirt(bench, tool, "yellow", {-72, -6});
    dirt(bench, tool, "brown", {104, -36});
    bench.shop.showTurn(tool, "dirt");
    showWhile(rubHint(bench.shop.view, {0, 90}, {110, 10}),
              [&tool] { return pointer().pressed() == &tool && tool.tag != Untagged; });
    return tool;
}

Object& marker(Bench& bench) {
    constexpr float TipReach = 130;
    Object& tool = slotTool(bench, "Marker", {.sprite = "crown/marker"});
    dock(bench, tool, "MarkerCollider", sweepOrigin<ToothCrown_Marker>(TipReach));
    tool.attach<ToothCrown_Marker>().markerAnimation =
        tool.attach<Animator>().add(Clip("MarkerDrawLine", SweepTime)
                                        .position(tool, sweep(ToothCrown_Marker::Docked))
                                        .fill(bench.line, {{0, 0.05f}, {SweepTime, 0.97f, Ease::Linear}})
                                        .event(0, [] { sound().PlayScratchSound(); }));
    return tool;
}

Object& laser(Bench& bench) {
    constexpr float BeamReach = 190;
    Object& tool = slotTool(bench, "CuttingLaser", {.sprite = "workshop/laser"});
    dock(bench, tool, "LaserCollider", sweepOrigin<ToothCrown_Laser>(BeamReach));
    tool.attach<Animator>()
        .addEntry(Clip("Cut", SweepTime).position(tool, sweep(ToothCrown_Laser::Docked)))
        .setEnabled(false);

    auto& script = tool.attach<ToothCrown_Laser>();
    script.laser_WithoutBeam = picture(tool.child(0), "fx/sparkle", {-122, 0});
    script.laser_WithBeam = picture(tool.child(0), "workshop/laser_beam");
    script.laser_WithBeam->setEnabled(false);
    script.toothTop = bench.top;
    script.markerLine = bench.line;
    return tool;
}

Object& glue(Bench& bench) {
    Object& tool = slotTool(bench, "Glue", {.sprite = "crown/glue", .angle = 56, .trigger = {{-40, 10}, {40, 130}}});
    dock(bench, tool, "GlueCollider", {-58, 76});
    auto& script = tool.attach<ToothCrown_Glue>();
    script.gelUnpressed = tool.child(0).get<Image>();
    script.gelPressed = picture(tool.child(0), "crown/glue_pressed");
    script.gelPressed->setEnabled(false);
    script.glue = bench.glue;
    return tool;
}

// The tooth cheers up as the crown goes on, so its two faces are children of the crown's target.
Object& crown(Bench& bench) {
    const Vec2 capPlace{0, 76};
    Object& tool = slotTool(bench, "Crown", {.sprite = "crown/cap", .angle = 0, .trigger = {Vec2(-50), Vec2(50)}});
    tool.get<Image>().size *= 0.72f;
    tool.attach<ToothCrown_Crown>();

    Object& target = bench.shop.view.add("CrownCollider");
    Object& crowned = target.add("Crowned").setActive(false);
    toothFace(crowned, FacePlace, Mood::Happy);
    Object& cap = namedPicture(crowned, "FittedCrown", "crown/cap", capPlace).object();
    cap.attach<ScaleTween>(1.2f, 1.f, 0.5f).ease = Ease::OutBounce;
    sparkleBurst(cap, Vec2(0), {340, 200}).style.playsWhenShown = true;
    Object& bare = target.add("Bare");
    toothFace(bare, FacePlace, Mood::Sad);
    mark(bare, tool, {0, 30}, 260);
    target.attach<Collider>(Vec2(240, 140), Vec2(0, 50));
    bench.shop.showTurn(tool, target.name);
    return tool;
}

Object& brace(Bench& bench) {
    Object& tool = slotTool(bench, "Brace", {.sprite = "crown/brace", .angle = 0, .trigger = {Vec2(-40), Vec2(40)}});
    dock(bench, tool, "BraceCollider", {0, -34});
    tool.attach<ToothCrown_Brace>().finishParticle = sparkleBurst(bench.shop.view, Vec2(0), Vec2(400));
    return tool;
}

Bench tooth(Workshop& shop) {
    shop.mouthCloseUp("crown/gum");
    picture(shop.view, "crown/stump");
    Object& glue = namedPicture(shop.view, "GlueBlob", "crown/glue_blob", {0, 8}).object().setScale(0);
    // The laser lifts the top to 340; from this origin that is a lift of 150.
    Object& top = namedPicture(shop.view.add("TopOrigin", Vec2(0, -190)), "ToothTop", "crown/top", {0, 190}).object();
    Image& line = namedPicture(shop.view, "MarkerLine", "crown/line", LinePlace);
    line.fill = Fill::FromRight;
    line.fillAmount = 0;
    return {shop, glue, top, line};
}

} // namespace

Object& crownWorkshop(Object& parent, GameplayMainManager& manager) {
    Workshop shop(parent, "CrownWorkshop", Workshop::Entry::Drops);
    tray(shop.body, Workshop::TrayCentre, Workshop::TraySize);
    Bench bench = tooth(shop);
    Object& cap = crown(bench); // first, so that the dirt and the docked tools lie over the face

    auto& sequencer = shop.root.attach<ToothCrown_Manager>();
    for (Object* tool : {&dirtRemover(bench), &marker(bench), &laser(bench), &glue(bench), &cap, &brace(bench)})
        sequencer.tools.emplace_back(tool->parent());
    sequencer.popup = shop.body;
    sequencer._dentistManager = manager;
    return shop.root;
}

MoveTool& crownDrag(Object& tool) {
    auto& drag = tool.attach<MoveTool>();
    drag.returnPosition = Vec2(tool.localPosition);
    drag.beginRot = drag.endRot = tool.angle();
    PointerTarget& pointing = pressable(tool.get<Image>());
    pointing.onBeginDrag = action(drag, &MoveTool::BeingDrag);
    pointing.onDrag = action(drag, &MoveTool::Drag);
    pointing.onEndDrag = action(drag, &MoveTool::EndDrag);
    return drag;
}

} // namespace plombix
