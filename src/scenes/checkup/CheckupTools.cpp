#include "scenes/checkup/CheckupTools.h"

#include "checkup/HeartbeatAnimation.h"
#include "checkup/MachineOfThermometer.h"
#include "core/SoundController.h"
#include "scenes/pieces/Effects.h"
#include "scenes/pieces/Hints.h"
#include "scenes/pieces/Widgets.h"

namespace plombix {

namespace {

constexpr Vec2 Nose = CheckupHead + Vec2{0, -38};
constexpr Vec2 Mouth = CheckupHead + Vec2{0, -64};
constexpr Vec2 Chest{34, -62};
constexpr Vec2 UpperArm{168, -68};
constexpr float WheelsY = -372;

struct ToolPlan {
    std::string resting;
    std::string held;
    Vec2 spot;            // on the patient
    Vec2 tip{0};          // the part of the held tool that must touch the spot
    Vec2 dockPosition{0}; // where its script puts it under its target
};

// The target stands wherever it must for the docked tool's tip to be on the spot; its box stays on the spot.
template <class Tool> Tool& checkupTool(const CheckupLayers& layers, const ToolPlan& plan) {
    constexpr Vec2 Rest{0, 4};
    Object& glow = picture(layers.tray, "hint/glow").object();
    Image& place = picture(layers.tray, plan.resting, Rest); // a faint copy, so that the tray shows what is at work
    place.color = rgb(0x9db4cf, 0.55f);
    Image& resting = picture(layers.tray, plan.resting, Rest);
    Object& object = resting.object();
    showWhile(place.object(), [&object, &tray = layers.tray, Rest] {
        return object.active() && (object.parent() != &tray || glm::distance(Vec2(object.localPosition), Rest) > 40);
    });
    auto& tool = object.attach<Tool>();
    bindPointer(resting, tool);
    object.attach<Collider>(glm::abs(plan.tip) + 80.f, plan.tip / 2.f).setEnabled(false); // from finger to tip
    tool.stationaryParent = layers.tray;
    tool._tweenScaleOfTool = pulse(object);
    tool.movingTool = picture(object, plan.held).object().setActive(false);

    const Vec2 toSpot = plan.dockPosition + plan.tip;
    trigger(layers.targets, tool.targetTag(), plan.spot - toSpot, Vec2(110)).offset = toSpot;
    tool.hint = ringHint(layers.hints, plan.spot, 150).setActive(false);
    tool.finishParticle = sparkles(layers.hints, plan.spot, Vec2(240));
    const auto awaitsAHand = [&tool] { return tool._tweenScaleOfTool->running(); };
    showWhile(glow, awaitsAHand);
    showWhile(dragHint(layers.hints, Vec2(object.position()), plan.spot), awaitsAHand);
    cue(
        object, [&tool] { return tool.isHeld(); }, [] { sound().PlayButtonTapSound(); });
    return tool;
}

// Gives the face of a hidden machine, which is its parent and rolls in from the nearer side when it is shown. The
// machine is placed so that `parked`, where the tool's script sends it afterwards, lies a little further out.
Object& machine(const CheckupLayers& layers, const std::string& face, Vec2 at, float scale, Vec2 parked = Vec2(0)) {
    const Vec2 outward{glm::sign(at.x), 0};
    const Vec2 working = parked - outward * 34.f;
    Object& body = layers.machines.add("MachinePlace", at - working).add("Machine", working).setActive(false);
    auto& rollIn = body.attach<PositionTween>(working + outward * 340.f, working, 0.5f);
    rollIn.ease = Ease::OutBack;
    rollIn.rewind();

    const float height = at.y - WheelsY;
    picture(body, "checkup/pole", {0, -height / 2}).size.y = height;
    picture(body, "checkup/wheels", {0, -height});
    return picture(body, face).object().setScale(scale);
}

// The temperature machine ticks off the tens as it counts, and rings when its reading swells at the end.
void voice(Object& face, const Text& reading) {
    cue(
        face, [&reading] { return reading.text.ends_with('1'); }, [] { sound().PlayButtonTapSound(); });
    cue(
        face, [&reading] { return reading.object().localScale.x > 1; }, [] { sound().PlayPuttingTeethBackSound(); });
}

} // namespace

OxygenMaskTool& oxygenMask(const CheckupLayers& layers) {
    auto& tool = checkupTool<OxygenMaskTool>(
        layers,
        {.resting = "checkup/mask", .held = "checkup/mask_worn", .spot = Nose, .dockPosition = OxygenMaskTool::Docked});
    tool.spriteOfStationaryTool = sprite("checkup/mask");

    Object& supply = layers.machines.add("OxygenSupply", Nose).setActive(false);
    for (const char* part : {"checkup/oxygen_hose", "checkup/oxygen_tank"})
        picture(supply, part, {-170, -350});
    for (const float side : {-1.f, 1.f}) {
        Object& breath = bubbles(supply, {side * 120, -60}, Vec2(60)).setActive(true).setAngle(side * -65);
        breath.get<Particles>().style.rate = 6; // few enough to leave the face clear
    }
    tool.oxygenParticle = supply;
    return tool;
}

TemperatureTool& thermometer(const CheckupLayers& layers) {
    constexpr float Tilt = -10;
    auto& tool = checkupTool<TemperatureTool>(layers, {.resting = "checkup/thermometer",
                                                       .held = "checkup/thermometer_held",
                                                       .spot = Mouth,
                                                       .tip = heading(Tilt) * -122.f,
                                                       .dockPosition = TemperatureTool::Docked});
    tool.spriteOfStationaryTool = sprite("checkup/thermometer");
    tool.movingTool->setAngle(Tilt);
    Object& face = machine(layers, "checkup/temperature_machine", {-276, 10}, 0.86f, TemperatureTool::MachineParked);
    tool.temperatureMachine = face.parent();

    auto& readout = face.attach<MachineOfThermometer>();
    readout.txtValue = label(face, "", {0, -67}, 66);
    readout.txtValue->ink = palette::Yellow;
    readout.txtValueThermometer = label(*tool.movingTool, "", {35, 0}, 40);
    tool.temperatureValue = readout.txtValueThermometer->object();
    voice(face, *readout.txtValue);
    return tool;
}

HeartTool& heartMonitor(const CheckupLayers& layers) {
    auto& tool = checkupTool<HeartTool>(
        layers, {.resting = "checkup/stethoscope", .held = "checkup/stethoscope_held", .spot = Chest});
    tool.moveableParent = layers.targets;
    Object& face = machine(layers, "checkup/heart_machine", {294, 40}, 0.84f);
    tool.heartMachine = face.parent();

    auto& trace = picture(face, "checkup/heartbeat_1", {0, 20}).object().attach<HeartbeatAnimation>();
    trace.spriteOfHeartbeat1 = sprite("checkup/heartbeat_1");
    trace.spriteOfHeartbeat2 = sprite("checkup/heartbeat_2");

    Object& hearts = effect(layers.hints, "Hearts", Chest + Vec2{0, 40},
                            {.sprites = {sprite("ui/icon/heart")},
                             .colors = {palette::Pink, palette::DarkPink},
                             .rate = 2.5f,
                             .direction = 135,
                             .spread = 70,
                             .speed = {110, 150},
                             .life = {1.1f, 1.4f},
                             .size = {44, 60},
                             .growth = 1.3f});
    showWhile(hearts, [&tool] { return tool.heartMachine->active() && !tool.finishParticle->active(); });
    return tool;
}

StethoTool& pressureCuff(const CheckupLayers& layers) {
    constexpr Vec2 Bulb{156, -205};
    auto& tool = checkupTool<StethoTool>(
        layers,
        {.resting = "checkup/cuff", .held = "checkup/cuff_worn", .spot = UpperArm, .dockPosition = StethoTool::Docked});
    tool.object().attach<PointerTarget>().onUp = action(tool, &StethoTool::pointerup);
    tool.movingTool->get<Image>().takesHits = true;
    Image& squeezed = picture(*tool.movingTool, "checkup/cuff_squeezed");
    squeezed.takesHits = true;
    squeezed.object().setActive(false);

    Object& face = machine(layers, "checkup/gauge", {272, 80}, 0.9f, {StethoTool::MachineParkedX, 0});
    tool.stethoMachine = face.parent();
    tool.niddleOfStethoMachine = picture(face, "checkup/gauge_needle").object().setAngle(135);

    tool.transImg = tool.stethoMachine->add("PressHere");
    tool.transImgparent = tool.object().add("Pump", Bulb - StethoTool::TransImgPlace);
    Object& hand = tapHint(*tool.transImg, Vec2(0));
    hand.localScale.x = -1; // it comes from the left: the bulb hangs near the edge of the screen
    showWhile(hand, [&tool] { return tool.wantsPresses(); });
    return tool;
}

} // namespace plombix
