/*
 * Sets up the spray bottle, the whiff in the mouth that it is aimed at, and the mist between them.
 * The places hang together: the nozzle is set from the whiff, and the dock from the nozzle, so
 * moving `Whiff` moves the whole scene. The whiff shrinks whenever the bottle changes to its
 * pressed picture.
 */
#include "scenes/treatment/Spray.h"

#include "scenes/pieces/Effects.h"
#include "treatment/tools/SprayTool.h"

namespace plombix {

namespace {

constexpr Vec2 Whiff{-222, 6};
// Comes to (-118, -38). The whiff lies from there at about 157 degrees, which the mist's direction
// of 155 roughly follows.
constexpr Vec2 Nozzle = Whiff + Vec2(104, -44); // while it sprays
constexpr Vec2 NozzleOnBottle{-12, 106};        // from its middle, as it then leans

Object& mist(Object& mouth) {
    Object& puffs = effect(mouth, "Mist", Nozzle,
                           {.sprites = {sprite("fx/puff"), sprite("fx/dot")},
                            .colors = {rgb(0xffffff, 0.9f), rgb(0xaeeaff, 0.9f)},
                            .burst = 6,
                            .rate = 70,
                            .duration = 0.3f,
                            .direction = 155,
                            .spread = 44,
                            .speed = {260, 460},
                            .life = {0.4f, 0.6f},
                            .size = {14, 28},
                            .growth = 2.6f,
                            .drag = 3,
                            .playsWhenShown = false});
    puffs.layer = Layer::Foreground;
    // Active but still: with `playsWhenShown` off, showing it does not start it.
    return puffs.setActive(true);
}

} // namespace

void spray(TreatmentRoom& room, Object& tool) {
    Image& whiff = picture(room.mouth(), "treatment/spray/whiff", Whiff);
    // A pulse starts switched off, so this one has to be enabled.
    pulse(asTarget(whiff, "SprayCollider", {130, 110}).setScale(0.8f), 1.1f).setEnabled(true);

    auto& bottle = makeTool<SprayTool>(tool, {.rest = "treatment/spray/rest",
                                              .held = "treatment/spray/held",
                                              .tip = {-20, 50},
                                              .reach = {130, 150},
                                              .target = "SprayCollider"});
    bottle.spriteOfMovableTool2 = sprite("treatment/spray/pressed");
    // A bottle at `WorkPlace` in this dock has its middle at (-106, -144), which brings its nozzle
    // to `Nozzle`.
    bottle.moveableParent = room.mouth().add("SprayDock", Nozzle - NozzleOnBottle - SprayTool::WorkPlace);
    bottle.sprayParticle = mist(room.mouth());
    const auto puffing = [&] { return bottle.get<Image>().sprite() == bottle.spriteOfMovableTool2; };
    // Changes the size and not the scale, which the pulse is animating. After three puffs about
    // 0.44 of the size is left.
    cue(whiff.object(), puffing, [&whiff] { whiff.size *= 0.76f; });
    bottle.finishParticle = room.finishSparkles(Whiff);
    bottle.hint = room.hints();
    ringHint(*bottle.hint, Whiff, 150);
}

} // namespace plombix
