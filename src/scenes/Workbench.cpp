/*
 * Sets out one scene in which each script has something to act on. The models stand under a bench
 * with their own light and camera, flat pieces such as the paint grid, star and sparkles are
 * placed around them, and scripts that need no place share the Aids object. Each helper makes the
 * objects first and then hands them to the scripts that refer to them.
 */
#include "scenes/Workbench.h"

#include "classic/MaskEnableOnTrigger.h"
#include "classic/PixelInstantiateTemp.h"
#include "classic/StudioManager.h"
#include "classic/ToolMovement.h"
#include "core/aids/AutoCharacterSetup.h"
#include "core/aids/CameraMovement.h"
#include "core/aids/CaptureScreen.h"
#include "core/aids/CutMesh.h"
#include "core/aids/MobileUtilsScript.h"
#include "core/aids/MoveToClickPoint.h"
#include "core/aids/TempEditorMarkSceneScript.h"
#include "core/aids/WorkingInEditor.h"
#include "core/decor/ParticleSortLayerScript.h"
#include "core/decor/SetRandomPosition.h"
#include "core/decor/SpinnerController.h"
#include "core/decor/roundInt.h"
#include "engine/space/Camera.h"
#include "engine/space/Light.h"
#include "engine/space/MeshCollider.h"
#include "engine/space/Shapes.h"
#include "scenes/clinic/Models.h"
#include "scenes/clinic/models/Furniture.h"
#include "scenes/clinic/models/ToolModels.h"
#include "scenes/pieces/Effects.h"
#include "scenes/pieces/Widgets.h"
#include "scenes/procedures/PluckDemo.h"

namespace plombix {

namespace {

// Model and collider share one mesh, so a click is tested against the very shape that is drawn.
Object& addClickable(Object& bench, const std::string& name, Mesh shape, Material material, Vec3 at) {
    const SharedMesh mesh = share(std::move(shape));
    Object& model = addModel(bench, name, mesh, material, at);
    model.attach<MeshCollider>(mesh);
    return model;
}

void addModels(Object& bench) {
    bench.add("Light").setLocalEuler({35, 25, 0}).attach<Light>();
    // A quarter turn about the x axis lays the sheet flat as the ground.
    addClickable(bench, "Rug", sheet(Vec2(5)).turned({90, 0, 0}), decal("rug"), Vec3(0));
    Object& target = addClickable(bench, "Ball", ball(0.8f).colored(palette::Blue), Glossy, {0, 0.8f, 0.8f});
    target.attach<CutMesh>();

    Object& teddy = addModel(bench, "Teddy", teddyModel(), {}, {-1.2f, 0, -1});
    teddy.attach<MoveToClickPoint>();
    teddy.attach<AutoCharacterSetup>();
    addModel(bench, "Scaler", scalerModel().at({0, 2.3f, 0}), Glossy, {1.5f, 0, 0}).attach<ToolMovement>();

    auto& camera = bench.add("Camera", Vec3(0, 5, -11)).attach<Camera>();
    camera.subject = bench;
    camera.background = rgb(0xaeebe8);
    // The arrow keys circle the camera around the ball, so the ball has to be made before it.
    camera.object().attach<CameraMovement>().target = target;
}

// A few cells of a paint grid, each given a dot.
void addPixelGrid(Scene& scene) {
    Object& grid = scene.add("PixelGrid", Vec2(-320, 330));
    // Three columns, 40 apart: cell 5 has column 5 % 3 = 2 and row 5 / 3 = 1, which puts it at
    // (80, 40) within the grid.
    for (int cell = 0; cell < 9; ++cell)
        grid.add("Cell", 40.f * Vec2(cell % 3, cell / 3)).attach<MaskEnableOnTrigger>();
    grid.attach<PixelInstantiateTemp>().pixelTemplate = [](Object& cell) { picture(cell, "fx/dot"); };
}

void addSpinner(Scene& scene) {
    Object& wheel = namedPicture(scene, "Spinner", "ui/star", {0, 370}).object().setScale(1.5f);
    // The wheel carries the script and is also what it spins.
    wheel.attach<SpinnerController>().spinnerGO = wheel;
}

void addWanderingSparkles(Scene& scene) {
    Object& anchors = scene.add("Anchors", Vec2(260, 370));
    // Switched on at once, since here the sparkles are on show and do not wait for a tool to
    // finish.
    Object& glitter = sparkles(scene, Vec2(0)).setActive(true);
    glitter.attach<ParticleSortLayerScript>().particle = glitter.get<Particles>();
    auto& placer = anchors.attach<SetRandomPosition>();
    placer.rangeMax = 1;
    // The glitter is paired with two anchors, 50 above and 50 below their parent, so at heights
    // 420 and 320 in the scene.
    placer.objects = {{glitter, {anchors.add("High", Vec2(0, 50)), anchors.add("Low", Vec2(0, -50))}}};
}

} // namespace

void buildWorkbench(Scene& scene) {
    addModels(scene.add("Bench"));
    addPixelGrid(scene);
    addSpinner(scene);
    addWanderingSparkles(scene);
    pluckDemo(scene, {-310, 110}).setScale(0.6f);

    Object& aids = scene.add("Aids");
    aids.attach<CaptureScreen>();
    aids.attach<MobileUtilsScript>();
    aids.attach<TempEditorMarkSceneScript>();
    // The mascot starts hidden; showing the reward is left to the script.
    aids.attach<StudioManager>().reward = {picture(aids, "ui/mascot").object().setActive(false)};
    // Halfway between 2 and 3, the kind of value on which rounding rules differ.
    aids.attach<roundInt>().value = 2.5f;
    // The script works on a list of objects, and two bare ones are enough to fill it.
    aids.attach<WorkingInEditor>()._gos = {aids.add("First"), aids.add("Second")};
    label(scene,
          "Click to cut the ball and call the teddy.\nSwipe to spin the star. Drag the plier.\n"
          "Arrows circle the camera. W A S D tilt the scaler.\nK takes a screenshot.",
          {0, -530}, 28);
}

} // namespace plombix
