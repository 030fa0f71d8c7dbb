/*
 * Builds the germ hunt: a target on the tongue, the microscope that is carried to it, and the
 * hidden view in which four germs wander over a lens. `microscope` gives the tool the panel that
 * `tongueScreen` returns, and `tongueScreen` gets its germs from `germOn`. A press on a germ goes
 * to both of its scripts, and `canDestroy` then drives the sound and moves the tap hint on.
 */
#include "scenes/treatment/Microscope.h"

#include "scenes/treatment/MiniGame.h"
#include "treatment/tongue/BacteriaAnimation.h"
#include "treatment/tongue/MicroscopeTool.h"
#include "treatment/tongue/TongueBacteria.h"

namespace plombix {

namespace {

struct Germ {
    const char* colour;
    Vec2 home;
    float lap; // seconds; each has its own, so that they do not dance in step
};

constexpr std::array Germs{
    Germ{"green", {-125, 80}, 2.6f},
    Germ{"purple", {125, 60}, 3.1f},
    Germ{"blue", {-100, -140}, 2.2f},
    Germ{"yellow", {105, -160}, 2.9f},
};

// The first and last keys agree in place and angle, so the loop closes without a jump. The green
// germ, at home at (-125, 80), is at (-103, 96) after a third of its lap and at (-145, 92) after
// two thirds.
Clip wander(Object& body, const Germ& germ) {
    const float lap = germ.lap;
    const Vec2 home = germ.home;
    return Clip("Wander", lap)
        .looping()
        .position(body, {{0, home}, {lap / 3, home + Vec2(22, 16)}, {lap * 2 / 3, home + Vec2(-20, 12)}, {lap, home}})
        .angle(body, {{0, -10}, {lap / 2, 10}, {lap, -10}});
}

TongueBacteria& germOn(Object& tongue, const Germ& germ) {
    const std::string art = toText("treatment/germ/", germ.colour, "/");
    Image& startled = namedPicture(tongue, "Germ", art + "startled", germ.home);
    // Only this picture is switched off; the object stays active, because it carries the scripts
    // and the lively picture as its child.
    startled.setEnabled(false);
    Object& body = startled.object();
    body.attach<Animator>().addEntry(wander(body, germ));
    auto& bacteria = body.attach<TongueBacteria>();
    bacteria.spriteOfPuchukBacteria = sprite(art + "splat");

    Image& lively = picture(body, art + "wriggle_1");
    lively.takesHits = true;
    auto& wriggling = lively.object().attach<BacteriaAnimation>();
    wriggling.sprite1 = lively.sprite();
    wriggling.sprite2 = sprite(art + "wriggle_2");

    // Both names are references, so the lambda refers to the scripts themselves and stays valid
    // after this function returns.
    body.attach<PointerTarget>().onDown = [&] {
        wriggling.ObjectPointerDown();
        bacteria.ObjectPointerDown();
    };
    soundWhen(
        body, [&bacteria] { return bacteria.canDestroy; }, &SoundController::PlayCatchingBugsSound);
    return bacteria;
}

Object& tongueScreen(Object& parent) {
    const MiniGame game(parent, "TongueScreen", "treatment/tongue/backdrop");
    auto& manager = game.root.attach<TongueScreenManager>();
    manager.bgTongue = game.background;
    manager.tongueScreenPanel = game.body;
    Object& lens = picture(game.body, "treatment/tongue/lens", {0, -20}).object();

    Object& colony = lens.add("Germs");
    JobQueue germs;
    for (const Germ& germ : Germs) {
        const Ref<TongueBacteria> bacteria = germOn(colony, germ);
        // Hints follow the order of `Germs`: if purple is tapped before green, the hand stays on
        // green and then goes to blue. A germ that no longer exists counts as done. The queue may
        // end with this function, since each condition carries copies of the earlier ones.
        showWhile(tapHint(lens, germ.home + Vec2(30, -30)),
                  germs.add([=] { return bacteria && !bacteria->canDestroy; }));
    }
    return game.root;
}

} // namespace

void microscope(TreatmentRoom& room, Object& tool) {
    constexpr Vec2 Patch{34, -26};
    // The tag has to equal `.target` below, which is what the turn hint points to.
    asTarget(picture(room.mouth(), "treatment/tongue/germs_on_tongue", Patch), "MicroscopeCollider", {130, 70});
    auto& scope = makeTool<MicroscopeTool>(tool, {.rest = "treatment/tongue/microscope",
                                                  .held = "treatment/tongue/microscope_held",
                                                  .reach = Vec2(90),
                                                  .target = "MicroscopeCollider"});
    scope.moveableParent = room.mouth();
    scope.panelTongueScreen = tongueScreen(room.panels());
    scope.hint = room.hints();
    ringHint(*scope.hint, Patch, 160);
}

} // namespace plombix
