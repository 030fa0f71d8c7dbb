#include "scenes/clinic/Patients.h"

#include "classic/AnimatorState.h"
#include "classic/CharacterManager.h"
#include "classic/GameManager.h"
#include "engine/space/Shapes.h"
#include "scenes/clinic/Models.h"
#include "scenes/clinic/PatientMoves.h"
#include "scenes/clinic/models/Hair.h"
#include "scenes/clinic/models/Head.h"
#include "scenes/clinic/models/Paints.h"

namespace plombix {

namespace {

Outfit outfit(HairStyle style, unsigned hair, Color shirt) {
    Material coat = HairCoat;
    coat.finish = hairFinish(style);
    return {share(hairModel(style, rgb(hair), shirt).frontOnly()), share(hairGleam(style)), coat, shirt};
}

// The meshes that all patients share; those that are white take each patient's colours.
struct BodyKit {
    SharedMesh skull = share(FigureHead.skin() + FigureHead.ears());
    SharedMesh eyes = share(FigureHead.eyePatch());
    SharedMesh nose = share(FigureHead.nosePatch());
    SharedMesh mouth = share(FigureHead.patch({0, -0.5f}, {0.72f, 0.45f}));
    // Finely meshed round, the shirt and sleeves alike: the outline of a coarse mesh comes as far toward the eye as
    // the facets beside it stand out, and the shirt's outline behind a sleeve would show through it in a jagged line.
    SharedMesh shirt = share(lathe({{0, 0.56f}, {0.4f, 0.62f}, {0.42f, 0.9f}, {0.33f, 1.28f}, {0, 1.44f}}, 64));
    SharedMesh badge = share(sheet(Vec2(0.36f)).turned({8, 0, 0}).at({0, 0.98f, -0.43f}));
    // Its cuff rolls in to just round the arm, so that the line along the cuff lies in front of the arm, whole.
    SharedMesh sleeve = share(lathe(
        {{0.08f, -0.25f}, {0.11f, -0.245f}, {0.125f, -0.21f}, {0.125f, -0.02f}, {0.09f, 0.09f}, {0, 0.125f}}, 48));
    SharedMesh arm = share(tube({{0, -0.2f, 0}, {0, -0.53f, 0}}, {0.075f, 0.075f, 0.075f, 0.115f}, 12));
    // The trouser reaches well down into a finely meshed shoe, so that the shoe's line behind the leg stays hidden
    // and does not peep over the top of the shoe in flecks.
    SharedMesh leg =
        share(tube({{0, 0, 0}, {0, -0.38f, 0}, {0, -0.5f, 0}}, {0.15f, 0.125f, 0.125f}, 12).colored(rgb(0x5b78d6)) +
              ball({0.16f, 0.12f, 0.24f}, 28).at({0, -0.53f, -0.08f}));
};

Object& addPatient(Object& parent, const BodyKit& kit, const LevelManager::Characters& who, const Outfit& outfit) {
    const Material cloth{.color = outfit.shirt, .ink = BoldInk};
    Object& patient = parent.add(who.name).setActive(false);
    Object& body = addModel(patient, "Body", kit.shirt, cloth);
    addModel(body, "Badge", kit.badge, decal("badge"));

    Object& neck = body.add("Neck", Vec3(0, 1.38f, 0));
    Object& head = addModel(neck, "Head", kit.skull, who.faceMaterial, {0, 0.52f, 0}).setScale(0.62f);
    addModel(head, "Hair", outfit.hair, outfit.coat);
    addModel(head, "Gleam", outfit.gleam, Gleam);
    addModel(head, "FacialHair", FigureHead.facialHair(who.type), HairCoat);

    const auto feature = [&](const char* name, const SharedMesh& patch, const char* picture) -> MeshRenderer& {
        auto& renderer = addModel(head, name, patch, decal(picture)).get<MeshRenderer>();
        renderer.material.farAway = true;
        return renderer;
    };
    const auto arm = [&](float side) -> Object& {
        Object& shoulder = addModel(body, "Sleeve", kit.sleeve, cloth, {0.38f * side, 1.17f, -0.06f});
        addModel(shoulder, "Arm", kit.arm, who.faceMaterial);
        return shoulder;
    };
    const auto leg = [&](float side) -> Object& {
        return addModel(body, "Leg", kit.leg, {.ink = BoldInk}, {0.18f * side, 0.65f, 0});
    };
    feature("Nose", kit.nose, "face/nose");
    animatePatient(patient, {.body = body,
                             .neck = neck,
                             .arms = {arm(-1), arm(1)},
                             .legs = {leg(-1), leg(1)},
                             .eyes = feature("Eyes", kit.eyes, "face/eyes_happy"),
                             .mouth = feature("Mouth", kit.mouth, "face/smile")});
    addShadow(patient, 1.3f);
    return patient;
}

// The screens know one animator; it passes their triggers on to whoever stands in the room.
void passMoodsOn(CharacterManager& patients) {
    auto& moods = patients.object().attach<Animator>();
    for (const std::string mood : {"Entered", "Complete", "Fail"}) {
        moods.add(Clip(mood, 0).event(0, [patients = Ref(patients), mood] {
            for (const Ref<Object>& patient : patients->characters)
                if (patient->active())
                    patient->get<Animator>().setTrigger(mood);
        }));
        moods.addTransition({.parameter = mood, .to = mood});
    }
    patients.object().attach<AnimatorState>();
}

} // namespace

// Made once: the scene is loaded anew for every level.
const Outfit& outfitOf(int patient) {
    using enum HairStyle;
    using namespace palette;
    static const std::vector<Outfit> outfits{
        outfit(Tuft, 0xe8792f, Blue),    outfit(Buns, 0x4a3052, Pink),       outfit(Curls, 0x3a2c33, Yellow),
        outfit(Bob, 0x3a3d6b, Mint),     outfit(Pigtails, 0xffd23f, Purple), outfit(Cap, 0x7a4420, Red),
        outfit(Tuft, 0x3a2c33, Green),   outfit(Topknot, 0x3a2c33, Orange),  outfit(Bald, 0xd8dde8, rgb(0x5b8def)),
        outfit(Bob, 0xff7ab8, Yellow),   outfit(Tuft, 0xb8571d, Mint),       outfit(Tuft, 0x3d9bf0, Purple),
        outfit(Topknot, 0xd8dde8, Pink), outfit(Bald, 0x8a5028, Orange),     outfit(Pigtails, 0x7a4fd0, Green),
        outfit(Cap, 0x3a2c33, Blue),     outfit(Buns, 0x39d0a5, Red),        outfit(Curls, 0x7a4fd0, Yellow),
    };
    return outfits.at(patient);
}

void addPatients(Object& waitingRoom, GameManager& game) {
    constexpr Vec3 Door{GameManager::RightDoor, GameManager::PatientSpot.y, GameManager::PatientSpot.z};
    Object& holder = waitingRoom.add("PatientHolder", Door);
    addIdleTween<PositionTween>(holder, Door, GameManager::PatientSpot, WalkTime, Ease::OutSine);

    static const BodyKit kit;
    auto& patients = holder.add("Patients").attach<CharacterManager>();
    for (const LevelManager::Characters& who : game.levelManager->_CharacterData._characters)
        patients.characters.emplace_back(addPatient(patients.object(), kit, who, outfitOf(patients.characters.size())));
    passMoodsOn(patients);
    game.characterManager = patients;
}

} // namespace plombix
