#include "scenes/procedures/GoldenToothPanel.h"

#include "core/decor/PowerUp.h"
#include "scenes/pieces/Effects.h"
#include "scenes/procedures/golden/GoldBench.h"
#include "scenes/treatment/Carrying.h"

namespace plombix {

namespace {

constexpr Vec2 BlockCentre{0, 60};

// It grows out of the middle of the screen. Once its wall covers the view, the room behind costs nothing to draw.
Object& workshop(Object& panel) {
    Object& body = panel.add("BGPopUp");
    auto& open = body.attach<ScaleTween>(0.f, 1.f, 0.5f);
    open.ease = Ease::OutQuad;
    open.rewind();
    slab(body, "ui/panel", Vec2(0), Screen::Largest + 100.f, 90); // a frame, seen only while it is small
    backdrop(body, "golden/wall");
    picture(body, "golden/rays", BlockCentre).object().setScale(2).attach<PowerUp>().rotationSpeed = 8;
    picture(body, "golden/shelf", {-250, 440});
    picture(body, "golden/plan", {150, 445});
    picture(body, "golden/anvil", BlockCentre + Vec2{0, -292});
    return body;
}

// A tall window shows more below the tray, so what slides out is cut off at the edge of the ordinary screen.
Object& risingTray(Object& panel) {
    constexpr float Bottom = -Screen::Reference.y / 2;
    Object& well = panel.add("TrayWell", {0, Bottom + Screen::Largest.y / 2});
    well.attach<Clipper>(Screen::Largest);
    Object& place = well.add("TrayPlace", Vec2{0, -500} - Vec2(well.localPosition));
    Object& carrier = tray(place, Vec2(0), {640, 236}).object();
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
    Object& panel = room.panels().add("GoldToothPanel").setActive(false);
    veil(panel, "Veil", Clear);

    auto& closer = room.panels().add("GoldToothCloser").attach<changeToothImage>();
    closer.GoldToothPanel = panel;
    closer.BGPopUp = workshop(panel);
    closer.Tray = risingTray(panel);
    closer.GreenSmoke = greenSmoke(room.panels());
    closer.goldenTeethTray = goldenTeethTray;

    Object& block = closer.BGPopUp->add("Block", BlockCentre);
    const GoldBench bench{.slab = block.add("Slab"),
                          .tooth = block.add("Tooth"),
                          .marks = block.add("Marks"),
                          .tray = *closer.Tray,
                          .hints = panel.attach<hintController>(),
                          .fader = closer};
    grinderAnimationScript& grinder = cuttingStage(bench);
    hammerTool& hammer = shapingStage(bench, grinder);
    finishingStage(bench, hammer);
    return panel;
}

} // namespace plombix
