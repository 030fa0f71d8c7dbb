// What hides the clinic while it is made ready.
#include "scenes/clinic/screens/Fittings.h"
#include "scenes/clinic/screens/Screens.h"
#include "scenes/menus/Backdrops.h"
#include "scenes/pieces/Hints.h"

namespace plombix {

namespace {

// The shared base of the splash and loading screens. The backdrop is pressable but is given no
// action here.
Object& curtain(Object& parent, const std::string& name, const std::string& background) {
    Object& object = parent.add(name);
    object.layer = Layer::Fade;
    pressable(backdrop(object, background));
    return object;
}

// Moves between `at` and a point `drift` to the side; a negative drift goes left, so the two
// clouds of the splash move against each other.
void driftingCloud(Object& sky, Vec2 at, float drift) {
    picture(sky, "menu/cloud", at).object().attach<PositionTween>(at, at + Vec2(drift, 0), 4.f);
}

// The clinic from the street.
void splash(Object& parent, UIHandler& ui) {
    Object& screen = curtain(parent, "splashimg", "menu/sky");
    ui.splashimg = screen;
    driftingCloud(screen, {-290, 210}, 60);
    driftingCloud(screen, {310, 150}, -50);
    slab(screen, "clinic/lawn", {0, -600}, {Screen::Largest.x, 720}, 0);
    picture(screen, "clinic/house", {0, -60});
    picture(screen, "ui/logo", {0, 430}).object().setScale(0.8f);
    ui.loadingbarfill = progressBar(screen, {0, -510});
    // The stored object is only the fill. Its parent is scaled so that the whole bar grows and the
    // fill still fits.
    ui.loadingbarfill->object().parent()->setScale(1.25f);
}

// The six tools circle the dentist.
Object& loadingPicture(Object& parent) {
    // Starts hidden, unlike the splash.
    Object& screen = curtain(parent, "loading", "menu/wallpaper").setActive(false);
    Object& ring = screen.add("Ring", Vec2(0, 70));
    sunRays(ring, Vec2(0));
    pulse(picture(ring, "menu/tooth_doctor").object().setScale(1.15f), 1.05f).setEnabled(true);
    // Six steps of 60 degrees close the circle, so another tool would need a smaller step.
    float angle = 60;
    float beat = 0;
    for (const GPType type :
         {GPType::Dirt, GPType::Fill, GPType::Shape, GPType::Color, GPType::Change, GPType::Braces}) {
        Object& tool = picture(ring, taskSprite(type), heading(angle) * 290.f).object();
        // Each tool hops 0.22 s after the one before. The last starts at 1.1 s and is done at 1.55
        // s, just within the 1.6 s loop; more tools or a longer delay would need a longer clip.
        tool.attach<Animator>().addEntry(
            Clip("Hop", 1.6f).looping().scale(tool, {{beat, 1.3f}, {beat + 0.2f, 1.7f}, {beat + 0.45f, 1.3f}}));
        angle -= 60;
        beat += 0.22f;
    }
    headline(screen, "Loading...", {0, -380}, 68);
    return screen;
}

OpenCloseTween& fadePanel(Object& parent) {
    Object& sheet = veil(parent, "FadePanel", palette::Blue).object();
    sheet.layer = Layer::Fade;
    // The mascot is a child of the sheet, and its opacity is worked out from the sheet's: nothing
    // up to 0.95, half at 0.975, full at 1.
    Object& mascot = picture(sheet, "ui/mascot").object().setScale(1.2f);
    pulse(mascot, 1.08f).setEnabled(true);
    // It shows only while the sheet hides what is behind, or it would hang over the screen that shows through.
    fadeWith(mascot, [&sheet] { return glm::smoothstep(0.95f, 1.f, sheet.opacity); });
    return sheet.attach<OpenCloseTween>(OpenCloseTween::Look::Veil, 0.9f); // the screens change 1 s in
}

} // namespace

// Builds all three on the Fade layer and hands them to `ui`, which needs them to show and hide
// them later.
void curtains(Object& parent, UIHandler& ui) {
    splash(parent, ui);
    ui.loading = loadingPicture(parent);
    ui.FadePanel = fadePanel(parent);
}

} // namespace plombix
