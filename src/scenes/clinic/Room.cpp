/*
 * Builds the waiting room that patients walk into: two cameras, a light, the furniture, and the
 * chairs and decorations that can be shown in it. Everything but the glitter hangs from a spot at
 * the patient's feet, so places are local to it. The room, its chairs and its decorations start
 * hidden, and the tweens that move the room and the main camera start switched off. Handles go
 * back in a ClinicWorld, while cameras and light are stored in the GameManager.
 */
#include "scenes/clinic/Room.h"

#include "classic/Clock.h"
#include "classic/GameManager.h"
#include "engine/space/Camera.h"
#include "engine/space/Light.h"
#include "engine/space/Shapes.h"
#include "scenes/clinic/Models.h"
#include "scenes/clinic/models/Chairs.h"
#include "scenes/clinic/models/Furniture.h"
#include "scenes/clinic/models/Paints.h"

namespace plombix {

namespace {

// Places are counted from the floor under the patient, who walks along x.
constexpr float WallZ = 3.2f;
constexpr Vec3 ChairSpot{-1.35f, 0, 1.6f};
constexpr Vec3 CameraSpot{0, 2.7f, -9};

// The shadow is a child of the piece, so a scale set on the result shrinks it too: the balloons'
// 0.5 becomes 0.36 at a scale of 0.72.
Object& addStanding(Object& room, std::string name, Mesh mesh, Vec3 at, float shadowWidth, float yaw = 0) {
    Object& piece = addModel(room, std::move(name), std::move(mesh), Glossy, at).setLocalEuler({0, yaw, 0});
    addShadow(piece, shadowWidth);
    return piece;
}

// The picture's name serves both as the object's name and as the decal to load. The frame hangs
// 0.06 in front of the wall, toward the camera.
Object& addFramedPicture(Object& room, const std::string& picture, Vec2 size, Color frame, Vec2 at) {
    Object& framed = addModel(room, picture, frameModel(size, frame), {}, Vec3(at, WallZ - 0.06f));
    addModel(framed, "Picture", sheet(size), decal(picture));
    return framed;
}

void addClock(Object& room) {
    Object& face =
        addModel(room, "Clock", hoop(0.42f, 0.13f, 36).colored(palette::Pink), Glossy, {1.42f, 2.52f, WallZ - 0.1f});
    face.setScale(0.85f);
    addModel(face, "Dial", sheet(Vec2(0.8f)), decal("clock"));
    const auto hand = [&](const char* name, float length, float radius, Color color) -> Object& {
        // Each hand starts at its own origin, in the centre of the dial, so turning the object
        // sweeps it round like a real hand. The offset of -0.03 keeps it in front of the dial.
        return addModel(face, name, tube({{0, 0, 0}, {0, length, 0}}, {radius}, 6), {.color = color}, {0, 0, -0.03f});
    };
    auto& clock = face.attach<classic::Clock>();
    clock.hoursTransform = hand("Hours", 0.16f, 0.022f, palette::Ink);
    clock.minutesTransform = hand("Minutes", 0.25f, 0.015f, palette::Ink);
    clock.secondsTransform = hand("Seconds", 0.27f, 0.005f, palette::Red);
}

void addFixtures(Object& room) {
    addStanding(room, "Cabinet", cabinetModel(), {1.6f, 0, WallZ - 0.5f}, 2.1f);
    addStanding(room, "Lamp", lampModel(), {-2.02f, 0, 2.85f}, 0.8f); // behind the chair, clear of the edge
    addFramedPicture(room, "window", {1.15f, 1.15f}, White, {0.25f, 2.95f});
    addClock(room);
    addModel(room, "Wall", wallModel(), {}, {0, 0, WallZ});
    addModel(room, "Floor", floorModel(), decal("floor"), {0, 0, WallZ});
}

// The index in the list is the design's number. All chairs stand on the same spot, so no more than
// one should be shown at a time.
std::vector<Ref<Object>> addChairs(Object& room) {
    std::vector<Ref<Object>> chairs;
    for (int design = 0; design < LevelManager::designCount; ++design)
        chairs.emplace_back(
            addStanding(room, toText("Chair", design), chairModel(design), ChairSpot, 1.7f, -6).setActive(false));
    return chairs;
}

std::vector<Ref<Object>> addDecorations(Object& room) {
    // Far enough from the middle that the patient's swinging hands stay clear of them.
    const std::vector<Ref<Object>> decorations{
        addStanding(room, "Plant", plantModel(), {1.72f, 0, 1.55f}, 0.8f),
        addFramedPicture(room, "rainbow", {0.86f, 0.6f}, palette::Yellow, {-1.02f, 3.3f}),
        addStanding(room, "Balloons", balloonsModel(), {1.3f, 0, 1.1f}, 0.5f).setScale(0.72f),
        addStanding(room, "FishBowl", fishStandModel(), {-1.1f, 0, -0.75f}, 0.9f).setScale(0.8f),
        addStanding(room, "Teddy", teddyModel(), {1.3f, 0, 0.1f}, 1.1f, 18).setScale(0.75f),
    };
    // Index 3 is the fish bowl, so this number must follow if the list above is reordered. As its
    // child, the fish shares the bowl's scale of 0.8 and is hidden along with it.
    addModel(*decorations[3], "Fish", sheet({0.5f, 0.42f}), decal("fish"), {0.04f, 0.86f, -0.38f});
    for (const Ref<Object>& decoration : decorations)
        decoration->setActive(false);
    return decorations;
}

Object& addCamera(Object& rig, std::string name, Object& subject, int priority) {
    auto& camera = rig.add(std::move(name), CameraSpot).setLocalEuler({8, 0, 0}).attach<Camera>();
    camera.subject = subject;
    camera.focalLength = 1900;
    camera.background = rgb(0xc6f3ee);
    camera.priority = priority;
    return camera.object();
}

Object& addGlitter(Object& waitingRoom) {
    // Hung on the waiting room and not on the clinic, so it shows even while the room is still
    // hidden.
    Object& glitter = waitingRoom.add("ClinicRender", Vec2(0, 250));
    glitter.attach<Particles>(ParticleStyle{.sprites = {sprite("fx/sparkle")},
                                            .rate = 2,
                                            .area = {760, 600},
                                            .speed = {4, 14},
                                            .life = {1.2f, 2},
                                            .size = {18, 36}});
    return glitter;
}

} // namespace

ClinicWorld addRoom(Object& waitingRoom, GameManager& game) {
    Object& spot = waitingRoom.add("Spot", GameManager::PatientSpot);
    game.ClinicCam = addCamera(spot, "ClinicCam", waitingRoom, 1);
    // Starts with the same view as ClinicCam but one priority lower, and has no tween, so it keeps
    // the wide view when the other moves in.
    game.clinicFadeCam = addCamera(spot, "ClinicFadeCam", waitingRoom, 0);
    // Starts from the camera's own place, so switching it on causes no jump; it then moves 5.2
    // units forward and 0.35 down.
    addIdleTween<PositionTween>(*game.ClinicCam, CameraSpot, {0, 2.35f, -3.8f}, 1.1f, Ease::InOutSine);
    game.menuDirectionalLight = spot.add("MenuLight").setLocalEuler({22, 22, 0});
    game.menuDirectionalLight->attach<Light>();

    // Cameras and light are siblings of the room, not children, so hiding it leaves them working.
    Object& room = spot.add("Clinic").setActive(false);
    addIdleTween<PositionTween>(room, {-3, 0, 0}, Vec3(0), 0.8f, Ease::OutQuad);
    addModel(room, "Rug", sheet({2.7f, 2.3f}).turned({90, 0, 0}), decal("rug"), {0, 0.01f, 0});
    // Braced values are evaluated from left to right, so chairs and decorations are added before
    // the fixtures, which include the wall and floor behind them.
    ClinicWorld world{&game, &room, &addGlitter(waitingRoom), addChairs(room), addDecorations(room)};
    addFixtures(room);
    return world;
}

} // namespace plombix
