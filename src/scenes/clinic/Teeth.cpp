/*
 * Builds the teeth and hands them to the game in order of position. The material tables of the
 * tasks come first, then each tooth is made with its idle sway, its props for the tasks and a
 * TeethRef that holds references to them. The props start inactive and hang under the tooth, so
 * they follow its place and turn. Each tooth after the first of its row is also linked to the one
 * before it, found as the last entry of game.teethPositions, so the teeth must be added in rising
 * position. The level manager must exist before the call.
 */
#include "scenes/clinic/Teeth.h"

#include "classic/BracesJointScript.h"
#include "classic/GameManager.h"
#include "classic/PlierAnim.h"
#include "classic/ShapeProgress.h"
#include "classic/TeethIndicator.h"
#include "classic/TeethRef.h"
#include "classic/ToothTasks.h"
#include "engine/space/MeshCollider.h"
#include "engine/space/Shapes.h"
#include "scenes/clinic/Models.h"
#include "scenes/clinic/Tools.h"
#include "scenes/clinic/models/Mouth.h"
#include "scenes/clinic/models/Paints.h"

namespace plombix {

namespace {

constexpr float Front = -mouth::ToothSize.z / 2;

// A marker sets red and green itself, so only the blue of what pulses is the scene's choice.
const Material Enamel{.color = rgb(0xf3f1f5), .finish = Finish::Glossy};
// Red and green match the enamel, and only the blue differs, 0x40 against 0xf5, so the two still
// differ where red and green are overwritten.
const Material Tartar{.color = rgb(0xf3f140), .finish = Finish::Glossy};

// The tint is white so that the picture keeps its own colours; alpha fades the whole.
Material patterned(const std::string& picture, float alpha = 1) {
    return {.color = Color(1, 1, 1, alpha), .texture = sprite("clinic3d/" + picture), .finish = Finish::Glossy};
}

void addMaterials(LevelManager& data) {
    // The task type is the index, so the table must reach Shape before anything is assigned. A
    // type with a higher value that needs a material here needs a longer table.
    data._materials.materials.resize(static_cast<size_t>(GPType::Shape) + 1);
    const auto overlay = [&](GPType type) -> Material& { return data._materials.materials[static_cast<size_t>(type)]; };
    overlay(GPType::Bling) = patterned("design/1");
    overlay(GPType::Change) = patterned("rotten");
    overlay(GPType::Dirt) = patterned("dirt");
    // The enamel's colour and finish with alpha 0.
    overlay(GPType::Fill) = {.color = Color(Vec3(Enamel.color), 0),
                             .texture = sprite("clinic3d/filling"),
                             .finish = Enamel.finish,
                             .spreads = true};
    // Both lists grow in the same step, so one index means the same design, solid in one and half
    // transparent in the other. They are appended to, so a second call would add every design
    // again.
    for (int design = 0; design < LevelManager::designCount; ++design) {
        data._teethDesigns.teethDesigns.push_back(patterned(toText("design/", design)));
        data._teethDesignsFaded.teethDesignsFaded.push_back(patterned(toText("design/", design), 0.5f));
    }
}

// The finger drives 1.2 s of it, and the whole is over before the pain of one unbroken hold cuts the reward.
Clip pullClip(PlierAnim& pull, int position) {
    // Away from the gum and toward the camera. The row sign is 1 for the upper row and -1 for the
    // lower: a distance of 0.25 gives (0, -0.25, -0.15) on an upper tooth and (0, 0.25, -0.15) on
    // a lower one.
    const auto out = [&](float distance) { return Vec3(0, -mouth::rowSign(position) * distance, -0.6f * distance); };
    // The pliers wiggle while they creep out to 0.25, jerk out to 5 at 0.95 s, come back to 0.6
    // and settle at 0. The events from 0.7 s on share their times with the position keys, and
    // ChangeTeeth falls on the furthest point; move a key and its event together.
    return Clip(toText("plier", position), 1.7f)
        .position3(pull.object(), {{0, out(0)},
                                   {0.7f, out(0.25f)},
                                   {0.95f, out(5), Ease::InQuad},
                                   {1.2f, out(0.6f), Ease::OutQuad},
                                   {1.7f, out(0)}})
        .angle(pull.object(), {{0, 0}, {0.15f, 9}, {0.35f, -12}, {0.55f, 12}, {0.7f, 0}})
        .event(0.35f, action(pull, &PlierAnim::FinalPlugingSound))
        .event(0.7f, action(pull, &PlierAnim::OnChange))
        .event(0.95f, action(pull, &PlierAnim::ChangeTeeth))
        .event(1.2f, action(pull, &PlierAnim::OnStop))
        .event(1.7f, action(pull, &PlierAnim::OnAnimComplete));
}

Object& addToothPliers(Object& tooth, int position) {
    const float sign = mouth::rowSign(position);
    // The pliers are a child of the tooth and would inherit its yaw. This takes it back and a
    // tenth more: a yaw of 20 gives -22, which leaves -2 in all.
    const float towardCamera = -1.1f * mouth::toothYaw(position);
    Object& plier = tooth.add("Plier").setActive(false);
    Object& model = addPliers(plier).setLocalEuler({sign * 38, towardCamera, sign > 0 ? 0 : 180});
    // The offset is turned by the same yaw, so the jaws stand before the tooth as the pliers face
    // and not as the tooth faces.
    model.localPosition = fromEuler({0, towardCamera, 0}) * Vec3(0, -sign * 0.05f, Front);
    for (Object* half : model.children())
        half->rotate({0, 0, -20});
    // The clip moves the outer object, so the model inside keeps the pose set above.
    plier.attach<Animator>().add(pullClip(plier.attach<PlierAnim>(), position));
    return plier;
}

// On a corner tooth, toward the middle of the mouth: there the face turns to the camera and the tool, so that the
// tartar shows whole within the tooth's outline and every part of it can be reached. A lower tooth narrows toward the
// gum where the camera looks down on it, so the lump on that end keeps nearer the middle of the tooth.
void addLumps(Object& tooth, const SharedMesh& enamel, float towardMiddle, float rowSign) {
    // A second model of the same enamel that carries the lumps as children, so they show and hide
    // with it.
    Object& shaped = addModel(tooth, "shaped", enamel, Enamel).setActive(false);
    constexpr float LowerGumReach = 0.65f;
    const Mesh lump = mouth::lump();
    const auto addLump = [&](const char* name, Vec2 at) -> Object& {
        // Only the lower lump of a lower tooth is affected: its y of -0.17 becomes about -0.11.
        if (rowSign < 0 && at.y < 0)
            at.y *= LowerGumReach;
        // Model and collider of a piece share one mesh, but the two pieces do not, so a change to
        // one lump leaves the other whole.
        const SharedMesh own = share(lump);
        Object& piece = addModel(shaped, name, own, Tartar, Vec3(at + Vec2(towardMiddle * 0.12f, 0), Front));
        piece.tag = nameOf(GPType::Shape);
        piece.attach<MeshCollider>(own, ShapeLayer);
        piece.attach<TeethIndicator>();
        return piece;
    };
    auto& progress = shaped.attach<ShapeProgress>();
    progress.a = addLump("a", {-0.08f, 0.17f});
    progress.b = addLump("b", {0.08f, -0.17f});
    constexpr float ShareLeft = 0.84f; // of a lump, when it crumbles
    // The threshold is a share of the enamel's triangles: with 300 in a lump and 600 in the enamel
    // it is 0.84 * 300 / 600 = 0.42. Multiplying by the float first keeps the counts from being
    // divided as integers.
    progress.completionThreshold = ShareLeft * lump.triangleCount() / enamel->triangleCount();
}

void addBracket(TeethRef& parts) {
    Object& marker = addModel(parts.object(), "BracesIndicate", hoop(0.16f, 0.08f).colored(palette::Purple), Enamel,
                              {0, 0, Front - 0.04f});
    marker.setActive(false).tag = nameOf(GPType::Braces);
    marker.attach<SphereCollider>(0.1f);
    marker.attach<TeethIndicator>();
    parts.bracesIndicate = marker;

    Object& bracket = addModel(parts.object(), "Braces", mouth::bracket(), Glossy, {0, 0, Front - 0.02f});
    const auto addWire = [&](const char* name, float side) -> Object& {
        const Mesh wire = tube({{0, 0, -0.04f}, {0.33f * side, 0, -0.01f}}, {0.024f}, 6).colored(palette::Blue);
        return addModel(bracket, name, wire).setActive(false);
    };
    // The bracket, its ball and both wires are each switched off on their own, so activating the
    // bracket does not yet show the ball or a wire.
    auto& joint = bracket.setActive(false).attach<BracesJointScript>();
    joint.Sphere =
        addModel(bracket, "Sphere", ball(0.055f, 9).colored(palette::Pink), {}, {0, 0, -0.07f}).setActive(false);
    joint.LeftCylinder = addWire("LeftWire", -1);
    joint.RightCylinder = addWire("RightWire", 1);
    parts.braces = bracket;
}

// The link is set on both sides. The outer brackets of a row are left with one neighbour.
void joinBrackets(Object& left, Object& right) {
    left.get<BracesJointScript>().rightNeighbor = right;
    right.get<BracesJointScript>().leftNeighbor = left;
}

ParticleStyle sparkles() {
    return {.sprites = {sprite("fx/sparkle"), sprite("fx/star")},
            .colors = {White, palette::Yellow, palette::Blue},
            .burst = 14,
            .speed = {160, 380},
            .life = {0.6f, 0.9f},
            .size = {34, 62},
            .spin = {-160, 160},
            .drag = 3};
}

Object& addTooth(Object& set, Object& effects, int position) {
    const float sign = mouth::rowSign(position);
    const Vec3 rest{0, mouth::toothYaw(position), 0};
    const SharedMesh enamel = share(mouth::tooth(sign));
    Object& tooth = addModel(set, toText("Tooth", position), enamel, Enamel, mouth::toothCentre(position));
    // Both ends of the sway keep the tooth's yaw; only the roll runs between 0 and 4 degrees.
    addIdleTween<RotationTween>(tooth.setLocalEuler(rest), rest, rest + Vec3(0, 0, 4), 0.07f, Ease::Linear).loop =
        Loop::PingPong;

    auto& parts = tooth.attach<TeethRef>();
    parts.teethPos = position;
    parts.fineMesh = share(mouth::finelyCutTooth(sign));
    parts.particle = addPinnedParticles(effects, tooth, sparkles());
    parts.plier = addToothPliers(tooth, position);
    parts.hole = addModel(tooth, "hole", mouth::toothWithCavity(sign), patterned("cavity")).setActive(false);
    addBracket(parts);
    // Only the first and last tooth of a row get tartar; with six to a row, those are positions 0,
    // 5, 6 and 11. The sign of the yaw tells which way the middle of the mouth lies.
    if (const int column = position % mouth::TeethPerRow; column == 0 || column == mouth::TeethPerRow - 1)
        addLumps(tooth, enamel, glm::sign(mouth::toothYaw(position)), sign);
    return tooth;
}

} // namespace

void addTeeth(Object& set, Object& effects, GameManager& game) {
    addMaterials(*game.levelManager);
    for (int position = 0; position < LevelManager::toothCount; ++position) {
        Object& tooth = addTooth(set, effects, position);
        // The first tooth of a row has no left neighbour, and joining it would tie the two rows
        // together. This must run before the tooth is appended, while back() is still the previous
        // one.
        if (position % mouth::TeethPerRow > 0)
            joinBrackets(*game.teethPositions.back()->get<TeethRef>().braces, *tooth.get<TeethRef>().braces);
        game.teethPositions.emplace_back(tooth);
    }
}

} // namespace plombix
