/*
 * Equips the tools that carry something from the mouth to a dish: two kinds of tweezers and the
 * pliers. All of them use dishFor, which leads a loaded tool to its dish by the `haveAlreadyLeaf`
 * flag. The pliers go on to a sequel, either a cushion with a new tooth or the golden-tooth panel,
 * which is itself given such a cushion. The loose tooth on the cushion is then dragged to a
 * matching picture waiting in the socket.
 */
#include "scenes/treatment/Carrying.h"

#include "scenes/pieces/Effects.h"
#include "scenes/procedures/GoldenToothPanel.h"
#include "treatment/carry/BlackDirtTray.h"
#include "treatment/carry/LeafDirtTray.h"
#include "treatment/carry/PlasBlackDirtTool.h"
#include "treatment/carry/TeethAttach.h"
#include "treatment/carry/TeethAttachBack.h"
#include "treatment/carry/TweezerLeafTool.h"
#include "treatment/carry/TweezerWoodTool.h"
#include "treatment/carry/WoodDirtTray.h"
#include "treatment/face/SetExpression.h"

namespace plombix {

namespace {

// The pliers, the socket and the tooth that fills it must all use the same place, so it is named
// once.
constexpr Tooth BadTooth = Tooth::U5;

struct Stuck {
    Vec2 at;
    float angle;
};

// `tag` marks the pieces in the mouth and is also the tool's target; `dishTag` does the same for
// the dish once the tool is loaded.
struct Litter {
    std::string art;
    std::string tag;
    std::string dishTag;
    std::array<Stuck, 3> places;
};

const Litter Leaves{
    "leaf", "LeafCollider", "LeafTrayCollider", {{{{-154, 36}, 200}, {{0, 26}, 165}, {{156, 36}, 160}}}};
const Litter Splinters{
    "splinter", "WoodCollider", "WoodTrayCollider", {{{{-184, -30}, -32}, {{-66, -56}, -6}, {{128, -46}, 18}}}};

std::string art(const std::string& name) {
    return "treatment/pick/" + name;
}

// On the screen: on the bib below the lip, clear of the face, and the tooth lies on it a little high.
constexpr Vec2 CushionPlace{0, -364};
// Measured from the cushion, so the tooth slides in with it.
constexpr Vec2 ToothOnCushion{0, 14};

// It waits out of sight until its slide is switched on.
Object& slidingTray(TreatmentRoom& room, const std::string& name, const std::string& artName, Vec2 place = DishPlace) {
    // The rail takes the height and the tray moves along it in x alone. For the cushion at (0,
    // -364) the rail stands at y = -364 and the slide ends at its x = 0.
    Object& rail = room.overlay().add("Rail", {0, place.y});
    Object& tray = namedPicture(rail, name, art(artName), DirtTray::OutOfSight).object();
    auto& slide = tray.attach<PositionTween>(DirtTray::OutOfSight, Vec2(place.x, 0), 0.5f);
    slide.ease = Ease::OutBack;
    slide.setEnabled(false);
    return tray;
}

// While the tool carries something, a ring and a hand lead it here.
template <class Tray> Tray& dishFor(TreatmentRoom& room, CarryTool& tool, const std::string& tag) {
    Object& dish = slidingTray(room, className(typeid(Tray)), "dish");
    asTarget(dish.get<Image>(), tag, {110, 40}); // well inside its rim, so that the load is let go over it
    // Read through a reference each time, so ring and hint follow the tool as it picks up and lets
    // go.
    const auto carrying = [&tool] { return tool.haveAlreadyLeaf; };
    showWhile(ringHint(dish, Vec2(0), 240), carrying);
    TurnHint& hint = turnHint(tool.object(), tag);
    hint.condition = carrying;
    hint.glow->get<Image>().setEnabled(false); // away from the bar it would only veil the load
    return dish.attach<Tray>();
}

template <class Tool, class Tray>
Tray& tweezers(TreatmentRoom& room, Object& object, const Litter& litter, const std::string& look) {
    auto& tool = makeTool<Tool>(
        object, {.rest = art(look), .held = art(look + "_open"), .reach = Vec2(70), .target = litter.tag});
    tool.spriteOfMovableTool2 = sprite(art(look + "_full"));
    tool.finishParticle = room.finishSparkles(Vec2(0), {360, 120});
    tool.hintParent = room.hints();
    // The rings share one parent that hides them all while the tool is loaded or may not move,
    // leaving only the way to the dish.
    Object& rings = showWhile(tool.hintParent->add("Rings"), [&tool] { return tool.canMove && !tool.haveAlreadyLeaf; });
    auto& dish = dishFor<Tray>(room, tool, litter.dishTag);
    tool.dirtTray = dish;
    // The face shows pain as a piece comes out, when the flag turns true.
    cue(
        object, [&tool] { return tool.haveAlreadyLeaf; }, action(room.face(), &SetExpression::Pain));

    // Pointers to the numbered fields let one loop fill both sets. Piece i in the mouth, its ring
    // and its copy on the dish belong together.
    const std::array hints{&tool.hint1, &tool.hint2, &tool.hint3};
    const std::array onDish{&dish.leaf1, &dish.leaf2, &dish.leaf3};
    // The pieces are named 1 to 3, and their hidden copies lie at x = -56, 0 and 56 on the dish.
    for (int i = 0; i < 3; ++i) {
        const auto [at, angle] = litter.places[i];
        asTarget(namedPicture(room.mouth(), toText(i + 1), art(litter.art), at), litter.tag, {50, 70}).setAngle(angle);
        *hints[i] = ringHint(rings, at, 90);
        *onDish[i] =
            picture(dish.object(), art(litter.art), {(i - 1) * 56, -6}).object().setAngle(-24).setActive(false);
    }
    return dish;
}

void looseTooth(TreatmentRoom& room, Object& cushion, const std::string& look) {
    Image& image = namedPicture(cushion, "5Teeth", look, ToothOnCushion);
    image.leastHitSize = Vec2(180);
    Object& loose = image.object();
    loose.layer = Layer::Foreground;
    // Off while the tooth rests. The conditions below read its enabled state as the sign that the
    // tooth is being carried.
    Collider& reach = loose.attach<Collider>(Vec2(70));
    reach.setEnabled(false);
    auto& tooth = loose.attach<TeethAttachBack>();
    bindPointer(image, tooth);

    const auto carried = [&reach] { return reach.enabled(); };
    TurnHint& hint = turnHint(loose, "TeethAttach");
    // Shows the way only before the tooth is taken up; from then on the ring over the gap takes
    // over.
    hint.condition = [&tooth, carried] { return tooth.canMove && !carried(); };
    hint.hand->layer = Layer::Foreground;
    ringHint(showWhile(room.hints(), carried), placeOf(BadTooth), 130);
    soundWhen(loose, carried, &SoundController::PlayButtonTapSound);
}

// The finished look is already in place but switched off, and its script gets the cushion to work
// with.
void socket(TreatmentRoom& room, Object& cushion, const std::string& look) {
    Image& placed = namedPicture(room.tooth(BadTooth), "TeethAttach", look);
    placed.setEnabled(false);
    asTarget(placed, "TeethAttach", Vec2(90)).attach<TeethAttach>().tray = cushion;

    // Lasts from the moment the placed tooth shows until the cushion is back at its hidden x, so
    // sparkles and sound end with the cushion's departure.
    const auto settling = [&] { return placed.enabled() && cushion.localPosition.x > DirtTray::OutOfSight.x; };
    showWhile(room.finishSparkles(placeOf(BadTooth)), settling);
    soundWhen(placed.object(), settling, &SoundController::PlayPuttingTeethBackSound);
}

// Gives the hidden cushion that it lies on, which slides in when it is shown.
Object& newTooth(TreatmentRoom& room, const std::string& looseLook, const std::string& placedLook) {
    // The cushion is hidden before its slide is switched on, so the slide does not run until
    // somebody shows the cushion.
    Object& cushion = slidingTray(room, "TeethTray", "cushion", CushionPlace).setActive(false);
    cushion.get<PositionTween>().setEnabled(true);
    looseTooth(room, cushion, looseLook);
    socket(room, cushion, placedLook);
    soundWhen(cushion, isShown(cushion), &SoundController::PlayPopupWooshSound);
    return cushion;
}

// What the pliers open at the end is the scene's to say, whichever treatment the preferences name.
void pliersLeadingTo(TreatmentRoom& room, Object& object, Object& sequel) {
    // Expects a finished, hidden sequel, since the tool only keeps references to it.
    auto& tool = makeTool<PlasBlackDirtTool>(
        object, {.rest = art("pliers"), .held = art("pliers_open"), .reach = Vec2(80), .target = "BlackDirtCollider"});
    tool.spriteOfMovableTool2 = sprite(art("pliers_full"));
    tool.moveableParent = room.overlay();
    // Both fields get the same object, so the tool opens the same sequel by either of them.
    tool.teethTray = tool.goldenToothPanel = sequel;
    tool.greenOxygenParticle = room.manager().greenOxygen;

    // The tooth itself is redrawn as an empty socket, and the rotten one is a picture on top that
    // serves as the target. Once that picture is hidden the gap is there to see.
    room.tooth(BadTooth).get<Image>().setSprite(sprite("mouth/socket"));
    Object& lump = asTarget(picture(room.tooth(BadTooth), art("rotten_tooth")), "BlackDirtCollider", Vec2(80));
    tool.hint = room.hints();
    showWhile(ringHint(*tool.hint, placeOf(BadTooth), 130), isShown(lump));

    auto& dish = dishFor<BlackDirtTray>(room, tool, "BlackDirtTrayCollider");
    // A second copy of the rotten tooth, turned and a little smaller, hidden until the load
    // reaches the dish.
    dish.dirt =
        picture(dish.object(), art("rotten_tooth"), {0, -4}).object().setAngle(20).setScale(0.85f).setActive(false);
    tool.blackDirtTrayGO = dish.object();
    tool.finishParticle = sparkles(dish.object(), Vec2(0), {180, 100});
}

} // namespace

void leafTweezers(TreatmentRoom& room, Object& tool) {
    auto& dish = tweezers<TweezerLeafTool, LeafDirtTray>(room, tool, Leaves, "leaf_tweezers");
    // The collider is the one that dishFor put on the dish through asTarget, so this must come
    // after the dish is built.
    dish.modifiedOffset = dish.get<Collider>();
}

void woodTweezers(TreatmentRoom& room, Object& tool) {
    tool.setAngle(TweezerWoodTool::RestingAngle);
    tweezers<TweezerWoodTool, WoodDirtTray>(room, tool, Splinters, "wood_tweezers");
}

void pliers(TreatmentRoom& room, Object& tool) {
    // The cushion is the sequel here, so the new tooth follows the extraction directly.
    pliersLeadingTo(room, tool, newTooth(room, art("new_tooth"), "mouth/upper_2"));
}

void goldenPliers(TreatmentRoom& room, Object& tool) {
    // The panel comes between: it is the sequel, and the cushion with the golden tooth is handed
    // to it.
    pliersLeadingTo(room, tool, goldenToothPanel(room, newTooth(room, art("golden_tooth"), "mouth/golden")));
}

} // namespace plombix
