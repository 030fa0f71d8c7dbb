#include "scenes/clinic/Tools.h"

#include "classic/BracesTrigger.h"
#include "classic/ColorToolScript.h"
#include "classic/GameManager.h"
#include "classic/HeldInFront.h"
#include "classic/HoleFillScript.h"
#include "classic/PlierToolScript.h"
#include "classic/RayCastingTool.h"
#include "classic/RenderTeethRef.h"
#include "classic/ShapeToolScript.h"
#include "classic/ToolRotate.h"
#include "classic/ToolTrigger.h"
#include "classic/TouchManager.h"
#include "engine/space/Shapes.h"
#include "scenes/clinic/Models.h"
#include "scenes/clinic/models/Mouth.h"
#include "scenes/clinic/models/Paints.h"
#include "scenes/clinic/models/ToolModels.h"

namespace plombix {

namespace {

constexpr float ToolRadius = 2.25f; // from the holder's axis: just in front of the teeth
constexpr float TouchRadius = 0.3f;
constexpr float Tilt = 38; // of a handle, toward the camera
constexpr float TurnTime = 0.25f;

// The yaw at which a tool's back, or its left, points at the teeth.
constexpr float BackToTeeth = 180;
constexpr float LeftToTeeth = 90;

// A tool, hidden until its turn.
struct Tool {
    Tool(Object& holder, std::string name, float yaw)
        : body(holder.add(std::move(name), Vec3(0, 0, -ToolRadius)).setLocalEuler({0, yaw, 0}).setActive(false)),
          front(body.add("Front").setLocalEuler({0, -yaw, 0})),
          grip(front.add("Tip", Vec3(0, 0, 0.15f)).add("Held").add("Grip").setLocalEuler({Tilt, 0, 0})) {
        grip.parent()->attach<HeldInFront>();
    }

    // The ring slides along its x, and would stand at `xAtTool` if the tooth touched the tool.
    Object& addCursorRing(float xAtTool) const {
        Object& rail = front.add("CursorRail", Vec3(0, 0, xAtTool - 0.04f)).setLocalEuler({0, LeftToTeeth, 0});
        return addModel(rail, "Cursor", hoop(0.13f, 0.03f, 14).turned({0, 90, 0}), {.color = palette::Yellow},
                        {xAtTool - 0.2f, 0, 0});
    }

    // The handle leans toward the middle of the mouth.
    Clip pose(std::string name, float lean) const { return turnClip(std::move(name), grip, {Tilt, 0, lean}, TurnTime); }

    void poseBySide() const {
        body.attach<Animator>()
            .addEntry(pose("Left", 16))
            .add(pose("Right", -10))
            .add(pose("LeftCorner", 35))
            .add(pose("RightCorner", -35))
            .addTransition({"isRight", "Right", true, "Left"})
            .addTransition({"isRight", "Left", false, "Right"})
            .addTransition({"isCorner", "LeftCorner", true, "Left"})
            .addTransition({"isCorner", "Left", false, "LeftCorner"})
            .addTransition({"isCorner", "RightCorner", true, "Right"})
            .addTransition({"isCorner", "Right", false, "RightCorner"});
    }

    Object& body;
    Object& front; // its z points at the teeth, whichever way the body is turned
    Object& grip;  // carries the model
};

ParticleStyle spray(const char* picture, std::vector<Color> colors, Between size, float gravity) {
    return {.sprites = {sprite(picture)},
            .colors = std::move(colors),
            .burst = 1,
            .rate = 24,
            .speed = {70, 220},
            .life = {0.35f, 0.6f},
            .size = size,
            .gravity = gravity};
}

Object& addScaler(Object& holder, Object& effects) {
    const Tool tool(holder, "DirtTool", BackToTeeth);
    addModel(tool.grip, "Scaler", scalerModel(), Glossy);
    tool.poseBySide();
    auto& script = tool.body.attach<RayCastingTool>();
    script.circle = tool.addCursorRing(0.35f);
    script.particle =
        addPinnedParticles(effects, tool.body, spray("fx/bubble", {White, palette::Blue}, {16, 30}, -150));
    script.dirtparticle =
        addPinnedParticles(effects, tool.body, spray("fx/dot", {rgb(0xc99a3c), rgb(0x96652a)}, {8, 16}, 900));
    return tool.body;
}

Object& addFiller(Object& holder, Object& effects) {
    const Tool tool(holder, "FillTool", BackToTeeth);
    addModel(tool.grip, "Filler", fillerModel(), Glossy);
    tool.poseBySide();
    auto& script = tool.body.attach<HoleFillScript>();
    script.circle = tool.addCursorRing(0.33f);
    script.particle = addPinnedParticles(effects, tool.body, spray("fx/puff", {White, rgb(0xd6f3ff)}, {18, 36}, 0));
    return tool.body;
}

Object& addGrinder(Object& holder, Object& effects) {
    const Tool tool(holder, "ShapeTool", BackToTeeth);
    addModel(tool.grip, "Grinder", grinderModel(), Glossy);
    addModel(tool.grip, "Disc", grinderDiscModel(), Glossy).attach<RotationTween>(0.f, 360.f, 0.7f).loop = Loop::Repeat;
    tool.poseBySide();
    auto& script = tool.body.attach<ShapeToolScript>();
    script.circle = tool.addCursorRing(0.3f);
    script.particle =
        addPinnedParticles(effects, tool.body, spray("fx/sparkle", {palette::Yellow, palette::Orange}, {16, 30}, 600));
    return tool.body;
}

Object& addBrush(Object& holder, Object& effects, const RenderTeethRef& paintScenes) {
    const Tool tool(holder, "ColorTool", LeftToTeeth);
    addModel(tool.grip, "Brush", paintBrushModel(), Glossy);
    tool.body.attach<Animator>()
        .add(tool.pose("Left", 16))
        .add(tool.pose("Right", -10))
        .addTransition({"isLeft", "Left", true})
        .addTransition({"isLeft", "Right", false});
    auto& script = tool.body.attach<ColorToolScript>();
    script.circle = tool.addCursorRing(-0.87f);
    script.particle = addPinnedParticles(
        effects, tool.body, spray("fx/star", {palette::Pink, palette::Blue, palette::Yellow}, {12, 24}, 300));
    script.RT_Cam = paintScenes.renderTeethObjects.front()->get<TextureCamera>();
    for (const Ref<Object>& paintScene : paintScenes.renderTeethObjects)
        script.brushCursor.emplace_back(paintScene->child("BrushCursor"));
    return tool.body;
}

// They reach for the upper teeth from below and for the lower teeth from above.
Object& addPliersInHand(Object& holder) {
    const Tool tool(holder, "PlierTool", 0);
    Object& pliers = addPliers(tool.grip);
    auto& handles = tool.body.attach<PlierToolScript>();
    handles.upperHandle = pliers.child(0);
    handles.lowerhandle = pliers.child(1);

    auto& poses = tool.body.attach<Animator>();
    const std::array<Vec3, 4> byState{{{-Tilt, 0, 165}, {Tilt, 0, 15}, {Tilt, 0, -15}, {-Tilt, 0, 195}}};
    for (size_t state = 0; state < byState.size(); ++state)
        poses.add(turnClip(toText(state), tool.grip, byState[state], TurnTime))
            .addTransition({"State", toText(state), static_cast<float>(state)});
    poses.setParameter("State", 1);
    tool.body.attach<TriggerProbe>(TouchRadius);
    tool.body.attach<ToolTrigger>();
    return tool.body;
}

Object& addBracketWand(Object& holder) {
    const Tool tool(holder, "BracesTool", 0);
    addModel(tool.grip, "Wand", bracketWandModel(), Glossy);
    tool.grip.setLocalEuler({Tilt, 0, 12});
    tool.body.attach<TriggerProbe>(TouchRadius);
    tool.body.attach<BracesTrigger>();
    return tool.body;
}

// The tool in use gives a little hop whenever it has finished something.
void addHop(Object& holder) {
    Clip hop("Hop", 0.3f);
    for (Object* tool : holder.children())
        hop.scale(tool->child(0), {{0, 1}, {0.12f, 1.18f}, {0.3f, 1}});
    holder.attach<Animator>().add(hop).addTransition({"OnChange", "Hop"});
}

} // namespace

Object& addPliers(Object& parent) {
    static const SharedMesh half = share(plierHalfModel());
    Object& pliers = parent.add("Pliers");
    addModel(pliers, "UpperHandle", half, Glossy, PlierJoint);
    addModel(pliers, "LowerHandle", half, Glossy, PlierJoint).setLocalEuler({0, 180, 0});
    return pliers;
}

void addTools(Object& set, Object& effects, GameManager& game) {
    Object& holder = set.add("ToolParent", Vec3(0, mouth::MiddleHeight, 0));
    holder.attach<ToolRotate>();
    holder.attach<TouchManager>().setEnabled(false); // the mouse counts as a finger, which ToolRotate serves
    // It stops with the finger, and a swipe across the open mouth carries the tool through its whole arc, so that
    // the tool keeps pace with the finger and no tooth asks for a finer move than a child's.
    constexpr float DegreesPerUnit = 0.25f;
    auto& turntable = holder.attach<Turntable>();
    turntable.drag = 35;
    const float turnOfAUnit = turntable.turnAtRest(holder.get<ToolRotate>().rotationSpeed * Contacts::StepTime);
    turntable.inertia *= turnOfAUnit / DegreesPerUnit; // the more inertia, the less it turns
    game.toolParent = holder;
    game.tools = {{},
                  addBracketWand(holder),
                  addPliersInHand(holder),
                  addBrush(holder, effects, *game.renderTeethRef),
                  addScaler(holder, effects),
                  addFiller(holder, effects),
                  addGrinder(holder, effects)};
    addHop(holder);
}

} // namespace plombix
