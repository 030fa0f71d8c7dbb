/*
 * Sets up the two tools that lie on dishes at either side: the oxygen cylinder for the nose and
 * the suction tube for the water in the mouth. Each function makes the tool on its dish, adds a
 * trigger in the mouth where it works, and then hands the script its dock, effects and finishing
 * sparkles.
 */
#include "scenes/treatment/SideTools.h"

#include "scenes/pieces/Effects.h"
#include "treatment/tools/CylinderOxygenTool.h"
#include "treatment/tools/WaterMouthTool.h"

namespace plombix {

namespace {

constexpr Vec2 RightDish{326, -338};

// The tool is a child of the dish, so `at` counts from the dish's middle.
Object& toolOnDish(Scene& scene, Vec2 dishPlace, Vec2 at) {
    Object& tool = picture(scene, "treatment/side/dish", dishPlace).object().add("Tool", at);
    tool.layer = Layer::Foreground;
    return tool;
}

void oxygen(TreatmentRoom& room, Scene& scene) {
    // The factor mirrors the right dish to (-326, -338).
    Object& tool = toolOnDish(scene, RightDish * Vec2(-1, 1), {0, 0});
    auto& cylinder = makeTool<CylinderOxygenTool>(
        tool, {.rest = "treatment/side/oxygen_rest", .held = "treatment/side/oxygen_held", .reach = {110, 110}});
    trigger(room.mouth(), "OxygenCylinderCollider", Nose - Vec2(3, 11), {130, 90});
    cylinder.moveableParent = room.mouth();
    cylinder.oxygenParticles = bubbles(room.mouth(), Nose, {170, 40});
    cylinder.oxygenParticles->layer = Layer::Popup;
    cylinder.finishParticle = room.finishSparkles(Nose);
    room.markWhileCarried(cylinder, Nose);

    // Hangs on the dish and not on the tool, so it stays behind when the cylinder is carried off.
    room.manager().greenOxygen = effect(*tool.parent(), "GreenOxygen", {-8, 56},
                                        {.sprites = {sprite("fx/bubble")},
                                         .colors = {palette::Mint},
                                         .rate = 2,
                                         .spread = 40,
                                         .speed = {30, 50},
                                         .life = {1.2f, 1.8f},
                                         .size = {16, 28}})
                                     .setActive(true);
}

void suction(TreatmentRoom& room, Scene& scene) {
    Object& tool = toolOnDish(scene, RightDish, {-26, 18}); // its pivot is the nozzle
    auto& tube =
        makeTool<WaterMouthTool>(tool, {.rest = "treatment/side/suction_rest", .held = "treatment/side/suction_held"});
    // Has to follow `makeTool`, which is what attaches the picture.
    tool.get<Image>().pivot = WaterMouthTool::Nozzle;
    trigger(room.mouth(), "MouthWaterCollider", Puddle + Vec2(0, 20), {240, 80});
    // `WorkPlace` is taken off so that a tool at that place within the dock has its pivot, the
    // nozzle, at (40, -38) in the mouth.
    tube.moveableParent = room.mouth().add("SuctionDock", Puddle + Vec2(40, 24) - WaterMouthTool::WorkPlace);
    tube.spriteAnim1 = sprite("treatment/side/suction_work_1");
    tube.spriteAnim2 = sprite("treatment/side/suction_work_2");
    tube.mouthWaterGO = room.manager().mouthWaterGO;
    tube.finishParticle = room.finishSparkles(Puddle, {260, 60});
    // `isShown` keeps its own copy of the reference, so `finishParticle` must be set before this
    // line.
    soundWhen(tool, isShown(tube.finishParticle), &SoundController::PlayDoneEffectSound);
    room.markWhileCarried(tube, Puddle + Vec2(0, 20));
}

} // namespace

void addSideTools(TreatmentRoom& room, Scene& scene) {
    oxygen(room, scene);
    suction(room, scene);
}

} // namespace plombix
