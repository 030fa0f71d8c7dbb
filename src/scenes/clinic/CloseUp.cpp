/*
 * Builds the treatment view: the patient's head and mouth, the tools, the teeth, the camera and
 * the hints. Nearly everything hangs under GamePlayCam, which starts hidden, so one switch shows
 * or hides it. The builders meet through the GameManager: each stores what it makes there, and
 * later ones read it, which fixes the order of the calls in addCloseUp. Looks that vary by patient
 * are all made in advance and hidden, so that a level only has to switch on the right ones.
 */
#include "scenes/clinic/CloseUp.h"

#include "classic/CameraRotate.h"
#include "classic/ExpressionsScript.h"
#include "classic/GameManager.h"
#include "classic/SwipeHint.h"
#include "engine/space/Camera.h"
#include "engine/space/Light.h"
#include "engine/space/ScreenPin.h"
#include "engine/space/Shapes.h"
#include "scenes/clinic/Models.h"
#include "scenes/clinic/PaintScenes.h"
#include "scenes/clinic/PatientMoves.h"
#include "scenes/clinic/Patients.h"
#include "scenes/clinic/Teeth.h"
#include "scenes/clinic/Tools.h"
#include "scenes/clinic/models/Head.h"
#include "scenes/clinic/models/Mouth.h"
#include "scenes/pieces/Hints.h"
#include "scenes/pieces/Pictures.h"

namespace plombix {

namespace {

void addExpressions(Object& head) {
    const SharedMesh patch = share(CloseUpHead.eyePatch());
    auto& expressions = head.attach<ExpressionsScript>();
    // Both looks lie on the same patch of the head, so one must be hidden while the other shows;
    // the patient starts out happy.
    expressions.Sad = addModel(head, "Sad", patch, decal("face/eyes_sad")).setActive(false);
    expressions.Happy = addModel(head, "Happy", patch, decal("face/eyes_happy"));

    Clip watching("Watch", 3.4f);
    // The eyes shut at 3 s and open at 3.12 s, inside the 3.4 s clip, so each round ends with them
    // open. Only the happy patch blinks, as blink puts the happy picture back.
    blink(watching, expressions.Happy->get<MeshRenderer>(), 3);
    head.attach<Animator>().addEntry(watching.looping());
}

void addFacialHair(Object& head, GameManager& game) {
    using enum LevelManager::FaceType;
    const auto add = [&](const char* name, LevelManager::FaceType type) -> Object& {
        return addModel(head, name, CloseUpHead.facialHair(type).frontOnly(), HairCoat).setActive(false);
    };
    game.Moustache = add("Moustache", Moustache);
    game.BigBeard = add("BigBeard", BigBeard);
    game.BlueMoustache = add("BlueMoustache", BlueMoustache);
    game.GreyBeard = add("GreyBeard", GreyBeard);
    game.ChinSpot = add("ChinSpot", ChinSpot);
    game.brownMoustache = add("BrownMoustache", BrownMoustache);
}

void addOutfits(Object& head, GameManager& game) {
    const SharedMesh shoulders = share(mouth::shoulders());
    // The index ties three things together: the character in the level data, its entry in
    // game.outfits and its row in outfitOf. That table has 18 rows and is read with at(), so a
    // nineteenth character would throw here.
    for (int patient = 0; patient < std::ssize(game.levelManager->_CharacterData._characters); ++patient) {
        Object& outfit = addModel(head, "Hair", outfitOf(patient).hair, outfitOf(patient).coat).setActive(false);
        // Gleam and shirt are children of the hair, so switching the outfit on or off takes them
        // along.
        addModel(outfit, "Gleam", outfitOf(patient).gleam, Gleam);
        addModel(outfit, "Shirt", shoulders, {.color = outfitOf(patient).shirt, .ink = BoldInk});
        game.outfits.emplace_back(outfit);
    }
}

// Near things come first: what they hide then costs nothing to draw.
void addPatientInChair(Object& set, GameManager& game) {
    Object& head = set.add("Head", mouth::HeadCentre).setScale(mouth::HeadScale);
    addFacialHair(head, game);

    addOutfits(head, game);
    game.lips = addModel(head, "Lips", mouth::lips()).get<MeshRenderer>();
    game.face = addModel(head, "Face", mouth::face() + CloseUpHead.ears().frontOnly()).get<MeshRenderer>();
    addModel(head, "Nose", CloseUpHead.nosePatch(), decal("face/nose"));
    addExpressions(head);
    addModel(set, "Mouth", mouth::inside());
    addModel(head, "Headrest", mouth::headrest(), Glossy);
}

// The camera leans a little toward the tool when that works at the side of the mouth.
void addCamera(Object& set, GameManager& game) {
    Object& boom = set.add("CameraBoom", Vec3(0, 4.2f, 0));
    auto& camera = boom.add("Camera", Vec3(0, 0, -15)).attach<Camera>();
    camera.subject = set;
    camera.focalLength = 1860;
    camera.background = rgb(0xaeebe8);
    // Above the room cameras, which have priorities 1 and 0.
    camera.priority = 2;
    // State 0 looks straight ahead, 2 turns the boom by -7 degrees and 3 by 7. No transition
    // answers to 1, so that value leaves the camera as it is. The camera sits 15 units from the
    // boom's pivot, so turning the boom swings it round the mouth.
    boom.attach<Animator>()
        .add(turnClip("Ahead", boom, Vec3(0), 0.8f))
        .add(turnClip("Right", boom, {0, -7, 0}, 0.8f))
        .add(turnClip("Left", boom, {0, 7, 0}, 0.8f))
        .addTransition({.parameter = "State", .to = "Ahead", .value = 0})
        .addTransition({.parameter = "State", .to = "Right", .value = 2})
        .addTransition({.parameter = "State", .to = "Left", .value = 3});

    auto& follower = set.add("ToolFollower").attach<CameraRotate>();
    follower.cam = boom;
    follower.from = follower.object();
    // Read at once, so toolParent has to be set before the camera is built.
    follower.to = game.toolParent;
    follower.speed = 3;
}

// True for the next target alone, so one ring shows at a time. A tool hovering at its tooth is
// about 0.45 away, less than 0.7, and the ring goes; at a distance of 1 it is back.
bool awaitsTool(const Object& tooth, const GameManager& game) {
    constexpr float Near = 0.7f; // the tool hovers 0.45 in front of a tooth's middle
    return game.nextTarget() == &tooth && game.currentTool->active() &&
           glm::distance(game.currentTool->position(), tooth.position()) > Near;
}

// A ring on the tooth that comes next, and the hand that leads to it.
void addHints(Object& effects, GameManager& game) {
    for (const Ref<Object>& tooth : game.teethPositions) {
        Object& place = effects.add("Target");
        // The pin sits half a tooth's depth toward the camera, on the front face rather than in
        // the middle of the tooth.
        place.attach<ScreenPin>(tooth->add("Front", Vec3(0, 0, -mouth::ToothSize.z / 2)));
        // The tooth's handle is copied because the condition is used after this loop has moved on;
        // game is held by reference and must outlive the hint.
        showWhile(ringHint(place, Vec2(0), 130), [&game, tooth] { return awaitsTool(*tooth, game); });
    }
    effects.attach<SwipeHint>().hand = namedPicture(effects, "SwipeHand", "hint/hand").object().setActive(false);
}

} // namespace

void addCloseUp(Scene& scene, GameManager& game) {
    // The light stands outside GamePlayCam, so showing the close-up does not light it: the two are
    // switched separately.
    game.gamePlayDirectionalLight = scene.add("GamePlayLight").setLocalEuler({20, 16, 0}).setActive(false);
    game.gamePlayDirectionalLight->attach<Light>().shade = {0.85f, 0.82f, 0.92f, 1};

    game.GamePlayCam = scene.add("GamePlayCam").setActive(false);
    Object& set = game.GamePlayCam->add("Set");
    Object& effects = game.GamePlayCam->add("Effects");
    addPaintScenes(*game.GamePlayCam, game);
    // Tools come before the camera, which follows toolParent, and teeth before the hints, which
    // loop over teethPositions; with that list still empty, no rings would be made.
    addTools(set, effects, game);
    addTeeth(set, effects, game);
    addPatientInChair(set, game);
    addCamera(set, game);
    addHints(effects, game);
}

} // namespace plombix
