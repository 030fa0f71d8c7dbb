/*
 * Builds the close-up in which a bad tooth is pulled, the socket is cleaned and healed, and a new
 * tooth is set. Each tool's builder lays one tool on the sliding tray and makes its targets in the
 * view or the socket, joining the two through the tool's drag script. The builders share a Bench
 * of references, so the socket, dish and tool holder must exist first. The sequencer then receives
 * the tools in working order, along with the tray's two positions and the hidden mouth.
 */
#include "scenes/procedures/ReplacementWorkshop.h"

#include "procedures/replacement/TeethReplacement_Laser.h"
#include "procedures/replacement/TeethReplacement_Laser1.h"
#include "procedures/replacement/TeethReplacement_NormalTeeth.h"
#include "procedures/replacement/TeethReplacement_Plier.h"
#include "procedures/replacement/TeethReplacement_Tools_Manager_Script.h"
#include "procedures/replacement/TeethReplacement_Tube.h"
#include "procedures/replacement/TeethReplacement_Tweezer.h"
#include "scenes/pieces/Hints.h"
#include "scenes/pieces/Widgets.h"
#include "scenes/procedures/Workshop.h"

namespace plombix {

namespace {

// In the view.
constexpr Vec2 ToothPlace{0, -20};
// The medicine, the wound and the healing sparkles are all placed from this point.
constexpr Vec2 WoundPlace{0, -92};

// The tray's origin lies where the tweezer's fixed way drops each bit into the dish. The rest is on the tray.
constexpr Vec2 TrayOrigin{-230, -600};
// An x for the tray's origin. Here the tray's centre is at 870 and its left edge at 550; at
// TrayOrigin they are at 0 and -320.
constexpr float TrayAway = 640;
// Works out as (230, 110), so a tray standing at its origin shows its centre at
// Workshop::TrayCentre again.
constexpr Vec2 TrayCentre = Workshop::TrayCentre - TrayOrigin;
constexpr Vec2 DishOnTray = TrayCentre + Vec2(-170, 0);
constexpr Vec2 ToolOnTray = TrayCentre + Vec2(110, 4);

// Holds references and owns nothing. It serves while the workshop is being built, and the scripts
// keep what they need themselves.
struct Bench {
    Workshop& shop;
    Object& socket; // shown once the tooth is out, with all that the later tools work on
    Object& dish;
    Object& tools; // on the tray
};

// The tools share one spot on the tray, so each is made inactive. The tool must be laid before the
// drag is attached, because the drag copies the position and angle it finds.
Object& trayTool(Bench& bench, const std::string& name, const std::string& target, const WorkshopTool& look) {
    Object& tool = layTool(bench.tools, name, ToolOnTray, look).setActive(false);
    replacementDrag(tool, {300, 220}).rotate_value = look.heldAngle;
    bench.shop.showTurn(tool, target);
    return tool;
}

// Its first child is the ring that marks it while the tool is held.
void target(Object& object, Object& tool, Vec2 size, float ringDiameter, Vec2 offset = Vec2(0)) {
    Object& ring = turningRing(object, offset, ringDiameter).object().setActive(false);
    // The tool must already have its drag script, so trayTool has to run before any target is made
    // for it.
    tool.get<TeethReplacement_ToolDrag>().hints.emplace_back(ring);
    object.attach<Collider>(size, offset);
}

// It has no size, and so takes no tap, until the tooth has left.
TeethReplacement_Insect& insect(Object& socket) {
    Object& lair = socket.add("Lair").setScale(0);
    // Both tracks have their first key at 0.5, which leaves the tooth time to go. The insect then
    // grows to 1.15 and climbs from y -40 to 80 by 0.9.
    lair.attach<Animator>().addEntry(Clip("CrawlOut", 0.9f)
                                         .scale(lair, {{0.5f, 0}, {0.9f, 1.15f, Ease::OutBack}})
                                         .position(lair, {{0.5f, {0, -40}}, {0.9f, {0, 80}, Ease::OutBack}}));
    Image& body = namedPicture(lair, "Insect", "replacement/insect", {-30, 0});
    tapHint(body.object(), {-40, -14});
    auto& script = body.object().attach<TeethReplacement_Insect>();
    // The burst hangs from the lair and not from the body, so it does not depend on the body
    // staying shown.
    script.finishParticle = sparkleBurst(lair, {-20, 0}, Vec2(140));
    pressable(body).onDown = action(script, &TeethReplacement_Insect::OnClick);
    return script;
}

Object& plier(Bench& bench) {
    const Vec2 grip{188, 238};
    Object& tool =
        trayTool(bench, "Plier", "teethCollider", {.sprite = "replacement/plier_open", .angle = -20, .heldAngle = 28});
    tool.child(0).setScale(1.35f);

    // The script lifts the tooth to 30 above the grip and slides it to 800 left of it. Measured from this origin that
    // is a lift of 170, and a slide out of the widest window.
    const Vec2 rest{240, grip.y + 30 - 170};
    // With rest at (240, 98) the origin goes to (-240, -118), and the tooth still appears at
    // ToothPlace, (0, -20).
    Object& origin = bench.shop.view.add("BadToothOrigin", ToothPlace - rest);
    Object& tooth = namedPicture(origin, "BadTooth", "replacement/bad_tooth", rest).object();
    toothFace(tooth, {0, 62}, Mood::Sad);
    // A child of the tooth, so the target leaves with it. It is centred 110 above the tooth's
    // middle.
    target(tooth.add("teethCollider"), tool, {280, 240}, 300, {0, 110});

    auto& script = tool.attach<TeethReplacement_Plier>();
    script.SetPos = grip;
    script.Img_to_open = sprite("replacement/plier_closed");
    script.DirtyTeeth = tooth;
    script.keerha = insect(bench.socket);
    // The script is given the socket because the socket starts hidden and holds what the later
    // tools work on.
    script.innerView = bench.socket;
    return tool;
}

void germ(Bench& bench, Object& laser, Image& beam, const std::string& colour, Vec2 at, float swayTime) {
    Object& object = bench.socket.add("Germ", at);
    Object& body = picture(object, "replacement/germ_" + colour).object();
    // Sways the body alone. The ring and the collider belong to the parent and hold still, so the
    // germ is no harder to hit.
    auto& wriggle = body.attach<RotationTween>(-14.f, 14.f, swayTime);
    wriggle.loop = Loop::PingPong;
    wriggle.ease = Ease::InOutSine;
    object.attach<Animator>().addEntry(Clip("PopUp", 0.8f).scale(object, {{0.4f, 0}, {0.8f, 1, Ease::OutBack}}));
    target(object, laser, Vec2(100), 170);

    auto& script = object.attach<TeethReplacement_Laser>();
    script.germ = body;
    script.beam = beam;
    script.finishParticle = sparkleBurst(object, Vec2(0));
}

Object& laser(Bench& bench) {
    Object& tool = trayTool(bench, "Laser", "Germ",
                            {.sprite = "workshop/laser", .heldAngle = -55, .trigger = {{-90, -40}, {10, 40}}});
    // Shifting the held picture 160 to the right brings its left-hand tip nearer to the tool's
    // origin, where the trigger spans x -90 to 10. The beam is a child of that picture, so it
    // moves and hides with it.
    Image& beam = picture(tool.child(0).setLocalPosition({160, 0}), "workshop/laser_beam");
    tool.attach<TeethReplacement_Laser1>();
    // The three germs share the one beam, and their different sway times keep them from wriggling
    // in step.
    germ(bench, tool, beam, "green", {-236, -160}, 0.5f);
    germ(bench, tool, beam, "blue", {0, -292}, 0.65f);
    germ(bench, tool, beam, "purple", {236, -150}, 0.4f);
    return tool;
}

void bit(Bench& bench, Object& tweezer, const std::string& kind, Vec2 at, Vec2 inDish) {
    Image& smudge = namedPicture(bench.socket, "Bit", "fx/dot", at);
    smudge.size = Vec2(90);
    smudge.color = rgb(0x5b1636, 0.4f);
    smudge.object().tag = "TweezerCollider";
    target(smudge.object(), tweezer, Vec2(90), 130);

    // The tweezer destroys the bit as it lands, and its twin is then found in the dish.
    const Ref<Object> morsel = picture(smudge.object(), "replacement/bit_" + kind).object();
    // The twin belongs to the dish, so it travels with the tray.
    Object& twin = namedPicture(bench.dish, "BitInDish", "replacement/bit_" + kind, inDish).object();
    // The Ref is captured by value because it is asked about the bit after the bit is gone, when a
    // plain reference would dangle.
    showWhile(twin.setScale(0.7f), [morsel] { return !morsel; });
}

Object& tweezer(Bench& bench) {
    Object& tool = trayTool(bench, "Tweezer", "TweezerCollider", {.sprite = "replacement/tweezer_open"});
    tool.attach<TeethReplacement_Tweezer>().closeSprite = sprite("replacement/tweezer_closed");
    bit(bench, tool, "sweet", {-82, -180}, {-42, 32});
    bit(bench, tool, "carrot", {82, -180}, {44, 36});
    bit(bench, tool, "biscuit", {72, -22}, {0, 28});
    return tool;
}

Object& tube(Bench& bench) {
    Object& tool = trayTool(bench, "Tube", "Wound", {.sprite = "replacement/tube", .heldAngle = 50});
    auto& script = tool.attach<TeethReplacement_Tube>();
    script.PressedSprite = sprite("replacement/tube_pressed");
    script.SetPos = {80, 150};
    // Made before the wound and so lies under it. Scale 0 keeps it unseen at first.
    script.med = picture(bench.socket, "replacement/medicine", WoundPlace + Vec2(0, 8)).object().setScale(0);
    Object& wound = namedPicture(bench.socket, "Wound", "replacement/wound", WoundPlace).object();
    target(wound, tool, {170, 120}, 200);
    script.finishParticle = sparkleBurst(bench.socket, WoundPlace, {180, 80});
    return tool;
}

Object& newTooth(Bench& bench) {
    Object& tool =
        trayTool(bench, "NewTooth", "teethCollider",
                 {.sprite = "replacement/new_tooth", .angle = 8, .heldAngle = 0, .trigger = {Vec2(-50), Vec2(50)}});
    // Shrinks the picture lying on the tray. Scaling the object instead would also shrink the held
    // picture and the trigger.
    tool.get<Image>().size *= 0.42f;
    // Shares its name with the bad tooth's target, but sits in the socket, which is hidden at the
    // start.
    target(bench.socket.add("teethCollider", ToothPlace), tool, {220, 180}, 320, {0, -20});
    auto& script = tool.attach<TeethReplacement_NormalTeeth>();
    script.finishParticle = sparkleBurst(bench.shop.view, ToothPlace + Vec2(0, 80), Vec2(380));
    return tool;
}

Object& toolTray(Workshop& shop) {
    // Starts at the away position, already at its final height, so the tray needs to move in x
    // alone.
    Object& slide = shop.body.add("Tray", Vec2(TrayAway, TrayOrigin.y));
    tray(slide, TrayCentre, Workshop::TraySize);
    return slide;
}

} // namespace

Object& replacementWorkshop(Object& parent, GameplayMainManager& manager) {
    Workshop shop(parent, "ReplacementWorkshop", Workshop::Entry::Drops);
    Object& mouth = shop.mouthCloseUp("replacement/gum").setActive(false);
    Object& socket = shop.view.add("Socket").setActive(false);
    picture(socket, "replacement/socket", ToothPlace);
    Object& slide = toolTray(shop);
    Bench bench{shop, socket, picture(slide, "replacement/dish", DishOnTray).object(), slide.add("Tools")};

    // Made in the order in which their targets lie over one another.
    Object& medicine = tube(bench);
    // The biscuit's target spans x 27 to 117 and y -67 to 23, and overlaps the wound's, x -85 to
    // 85 and y -152 to -32. Making the bits after the wound puts them on top.
    Object& picker = tweezer(bench);
    auto& sequencer = shop.root.attach<TeethReplacement_Tools_Manager_Script>();
    // A braced list is evaluated from left to right, so the plier, the laser and the new tooth are
    // made here in that order, after the tube and the tweezer. The list itself gives the working
    // order.
    sequencer.tools = {plier(bench), laser(bench), picker, medicine, newTooth(bench)};
    sequencer.tray = slide;
    sequencer.tray_in_pos = TrayOrigin.x;
    sequencer.tray_back_pos = TrayAway;
    sequencer.Scenes = {mouth};
    sequencer.popup = shop.body;
    sequencer._dentistManager = manager;
    return shop.root;
}

TeethReplacement_ToolDrag& replacementDrag(Object& tool, Vec2 gripSize) {
    auto& drag = tool.attach<TeethReplacement_ToolDrag>();
    // Copies the present position and angle, so place and turn the tool before calling this.
    drag.retPos = Vec2(tool.localPosition);
    drag.rotate_back_value = tool.angle();
    bindPointer(tool.get<Image>(), drag);
    // Added last, so the held picture remains child 0 and the grip becomes child 1, the index by
    // which the opener finds it.
    tool.add("Grip").attach<Image>(gripSize, Clear).takesHits = true; // takes the press whichever picture shows
    return drag;
}

} // namespace plombix
