/*
 * Assembles the check-up from a furnished room, four tools and four patients whose faces follow
 * the state of the tools. The manager is made first because the patients' conditions read it, and
 * the tools come before the patients for the same reason. Those conditions are kept and run later,
 * so the manager and the tools must live as long as the patients do.
 */
#include "scenes/checkup/GameplayCommon.h"

#include "checkup/PatientMood.h"
#include "scenes/checkup/CheckupTools.h"
#include "scenes/menus/CareerPopups.h"
#include "scenes/menus/Interruptions.h"
#include "scenes/pieces/PatientFigure.h"
#include "scenes/pieces/Surgery.h"
#include "scenes/pieces/Widgets.h"

namespace plombix {

namespace {

// A bundle of references: a copy still reads the live tools, so the patients' conditions can hold
// one by value.
struct Tools {
    OxygenMaskTool& mask;
    TemperatureTool& thermometer;
    HeartTool& heart;
    StethoTool& cuff;

    std::array<CheckupTool*, GameplayCommonManager::ToolCount> inOrder() const {
        return {&mask, &thermometer, &heart, &cuff};
    }

    bool sparkling() const {
        return std::ranges::any_of(inOrder(), [](const CheckupTool* tool) { return tool->finishParticle->active(); });
    }
};

void furnish(Scene& scene) {
    surgeryWalls(scene);
    picture(scene, "room/lamp", {0, 770});
    picture(scene, "room/window", {-310, 392}).object().setScale(0.74f);
    picture(scene, "room/poster", {310, 290}).object().setScale(0.8f);
    picture(scene, "room/clock", {200, 556}).object().setScale(0.7f);
    picture(scene, "room/shelf", {-310, 222}).object().setScale(0.7f);
    picture(scene, "room/plant", {-330, -232}).object().setScale(0.8f);
    // All four parts share one spot, measured from the head: 235 - 245 gives y -10. Moving
    // CheckupHead moves chair and patients together.
    for (const char* part : {"head", "back", "foot", "seat"})
        picture(scene, toText("checkup/chair_", part), CheckupHead + Vec2{0, -245});
}

Object& patient(Object& seat, int number, const Tools& tools, const GameplayCommonManager& manager) {
    const PatientFigure figure = seatedPatient(seat, number, CheckupHead);
    const auto layer = [number](const char* name) { return patientSprite(number, name); };
    // Here tools is captured by value because the original is a local of buildGameplayCommon and
    // is gone when the condition runs. With four tools, processedTool above 4 means that all are
    // done, and the grin stays.
    const auto pleased = [tools, &manager] {
        return tools.sparkling() || manager.processedTool > GameplayCommonManager::ToolCount;
    };
    const auto measured = [tools] {
        return !tools.thermometer.canMove && tools.thermometer.temperatureValue->active();
    };

    auto& mood = figure.root.attach<PatientMood>();
    mood.eyelids = figure.head.add("Eyelids").attach<Image>(layer("eyes_closed"));
    mood.eyelids->setEnabled(false);
    mood.mouth = figure.mouth;
    // Several conditions can hold at once, so the order ranks them, with pleasure before the rest.
    // The last one is always true and gives the resting look; an entry placed after it would have
    // no case left.
    mood.looks = {
        {pleased, layer("eyes_happy"), layer("mouth_grin")},
        {[tools] { return tools.mask.oxygenParticle->active(); }, layer("eyes_closed"), layer("mouth_o")},
        {measured, std::nullopt, layer("mouth_o")},
        {[tools] { return tools.cuff.isSqueezed(); }, layer("eyes_squeezed"), layer("mouth_worried")},
        {[] { return true; }, std::nullopt, layer("mouth_smile")},
    };
    // Only the first patient is visible at the start.
    return figure.root.setActive(number == 1);
}

} // namespace

void buildGameplayCommon(Scene& scene) {
    auto& manager = scene.add("GameplayCommonManager").attach<GameplayCommonManager>();
    furnish(scene);
    // Added now but filled after the tools, so that the patients lie in front of the chair and
    // behind the layers that follow.
    Object& seat = scene.add("Seat");
    // Braced initialisers run from left to right, so the layers are also added in this order,
    // machines at the back and hints in front.
    const CheckupLayers layers{.machines = scene.add("Machines"),
                               .targets = scene.add("Targets"),
                               .tray = tray(scene.add("TrayPlace", {0, -524}), Vec2(0), {400, 196}).object(),
                               .hints = scene.add("Hints")};
    manager.tray = layers.tray;

    const Tools tools{oxygenMask(layers), thermometer(layers), heartMonitor(layers), pressureCuff(layers)};
    // Numbers start at 1 while the array starts at 0: number 3 takes index 2, the heart tool. Only
    // the first tool begins active.
    for (int number = 1; number <= GameplayCommonManager::ToolCount; ++number)
        manager.bottomBarTools[number] = tools.inOrder()[number - 1]->object().setActive(number == 1);
    tools.mask.EnableTween();

    manager.character1 = patient(seat, 1, tools, manager);
    manager.character2 = patient(seat, 2, tools, manager);
    manager.character3 = patient(seat, 3, tools, manager);
    manager.character4 = patient(seat, 4, tools, manager);

    // Popup, pause controls and fade are added last to lie over everything else.
    manager.careerDetailPopup = firstVisitPopup(scene);
    pauseControls(scene);
    screenFade(scene);
}

} // namespace plombix
