/*
 * Builds the hidden workshop where a block of gold is cut, shaped and finished. A changeToothImage
 * script ties the workshop's root and body to the rising tray, the smoke and the tray of golden
 * teeth. Three stages share one GoldBench, and each later stage takes the tool that the stage
 * before it returned, so they must be built in that order.
 */
#include "scenes/procedures/GoldenToothPanel.h"

#include "core/decor/PowerUp.h"
#include "scenes/pieces/Effects.h"
#include "scenes/procedures/golden/GoldBench.h"
#include "scenes/treatment/Carrying.h"

namespace plombix {

namespace {

constexpr Vec2 BlockCentre{0, 32}; // in the view

void furnish(Object& view) {
    picture(view, "golden/forge");
    picture(view, "golden/rays", BlockCentre).object().setScale(1.8f).attach<PowerUp>().rotationSpeed = 8;
    picture(view, "golden/anvil", BlockCentre + Vec2{0, -292});
}

// The caller hangs this from the root and not from the body, so the tray has its own slide and
// does not grow with the body.
Object& risingTray(Object& parent) {
    Object& carrier = tray(parent, Workshop::TrayCentre, Workshop::TraySize).object();
    slideUp(carrier, 0.5f);
    return carrier;
}

Object& greenSmoke(Object& parent) {
    return effect(parent, "GreenSmoke", DishPlace,
                  {.sprites = {sprite("fx/puff")},
                   .colors = {palette::Green, palette::Mint, rgb(0xd8f7c4)},
                   .burst = 16,
                   .area = Vec2(120),
                   .speed = {80, 320},
                   .life = {0.7f, 1.1f},
                   .size = {90, 140},
                   .spin = {-60, 60},
                   .growth = 1.4f,
                   .drag = 3});
}

} // namespace

Object& goldenToothPanel(TreatmentRoom& room, Object& goldenTeethTray) {
    const Workshop shop(room.panels(), "GoldToothPanel", Workshop::Entry::Grows);
    furnish(shop.view);

    // The closer and its smoke sit beside the workshop, not inside it, so hiding the root does not
    // switch them off.
    auto& closer = room.panels().add("GoldToothCloser").attach<changeToothImage>();
    closer.GoldToothPanel = shop.root;
    closer.BGPopUp = shop.body;
    closer.Tray = risingTray(shop.root);
    closer.GreenSmoke = greenSmoke(room.panels());
    closer.goldenTeethTray = goldenTeethTray;

    Object& block = shop.view.add("Block", BlockCentre);
    // Reads closer.Tray, so the tray must have been made and assigned by now.
    const GoldBench bench{.slab = block.add("Slab"),
                          .tooth = block.add("Tooth"),
                          .marks = block.add("Marks"),
                          .tray = *closer.Tray,
                          .hints = shop.root.attach<hintController>(),
                          .fader = closer};
    grinderAnimationScript& grinder = cuttingStage(bench);
    hammerTool& hammer = shapingStage(bench, grinder);
    finishingStage(bench, hammer);
    return shop.root;
}

} // namespace plombix
