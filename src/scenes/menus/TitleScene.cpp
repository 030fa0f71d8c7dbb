/*
 * Assembles the main menu scene. The menu script is made first, then the canvas with the logo, the
 * mascot, the level popup, the play buttons and the settings fan, whose actions call back into the
 * scripts. The mascot's act is an Animator shared by the menu and the idling script, and the
 * loading panel is shared by the menu and the level popup. The screen fade and the consent dialog
 * come last.
 */
#include "core/PlayITween.h"
#include "core/decor/SliderShineAnim.h"
#include "menus/MenuSingleton.h"
#include "menus/popups/PlayUIAnim.h"
#include "menus/popups/easyTweenAnimate.h"
#include "menus/title/VELUN_MainMenuAnimation.h"
#include "scenes/menus/Backdrops.h"
#include "scenes/menus/CareerPopups.h"
#include "scenes/menus/GrownUpsCorner.h"
#include "scenes/menus/Interruptions.h"
#include "scenes/menus/Mascot.h"
#include "scenes/menus/MenuScenes.h"
#include "scenes/menus/MenuWidgets.h"
#include "scenes/menus/SettingsFans.h"
#include "scenes/monetisation/ConsentDialog.h"
#include "scenes/pieces/Effects.h"

namespace plombix {

namespace {

void logo(Object& parent, Vec2 at) {
    Object& object = picture(parent, "ui/logo", at).object().setScale(0.74f);
    auto& bobbing = object.attach<PlayITween>();
    // An absolute target, hence built from the logo's own place: from y 168 it rises to 182 and
    // comes back, 1.6 seconds each way.
    bobbing.tweenValue = Vec3(at.x, at.y + 14, 0);
    bobbing.duration = 1.6f;
    bobbing.easeType = Ease::InOutSine;
    bobbing.loopType = Loop::PingPong;

    auto& shine = object.attach<SliderShineAnim>();
    shine.startWaitTime = 2;
    shine.repeatWaitTime = 4;
}

// A germ creeps up, is swept away by the toothbrush, and the mascot jumps for joy.
Clip chasingAGerm(const Mascot& tooth) {
    Object& germ = picture(tooth.root, "menu/germ", {-720, 60}).object();
    Object& foam = bubbles(tooth.root, {-290, 90}, Vec2(110));
    Object& joy = sparkles(tooth.root, {0, 260}, Vec2(380));
    const auto puff = [](Object& effect) {
        // The style is set before the effect is switched on, because the effect must not play
        // merely by being shown. Both happen while the clip is being built; the returned action
        // plays the burst later, at the event's time.
        ParticleStyle& style = effect.get<Particles>().style;
        style.duration = 0.6f;
        style.burst = 12;
        style.playsWhenShown = false;
        return action(effect.setActive(true).get<Particles>(), &Particles::play);
    };
    // The brush swings from -8 to 44 degrees and lands at 1.9 seconds, just when the foam bursts
    // and the germ starts to fly. The mascot's parts are back at rest by 3.9 seconds, so the loop
    // of 4 seconds restarts without a jerk. The germ does jump, from (-720, 420) to (-720, 60),
    // but far out on the left. Keep these times in step when changing one of them.
    return Clip("Chase", 4)
        .looping()
        .position(germ, {{0, {-720, 60}},
                         {0.3f, {-560, 150}, Ease::OutQuad},
                         {0.6f, {-440, 60}, Ease::InQuad},
                         {0.9f, {-360, 150}, Ease::OutQuad},
                         {1.2f, {-300, 60}, Ease::InQuad},
                         {1.9f, {-300, 60}},
                         {2.5f, {-720, 420}, Ease::OutQuad}})
        .angle(germ, {{1.2f, 0}, {1.4f, 14}, {1.6f, -14}, {1.9f, 0}, {2.5f, 540, Ease::Linear}})
        .angle(tooth.brushArm, {{1.2f, 0}, {1.7f, -8}, {1.9f, 44, Ease::InQuad}, {2.1f, 30}, {2.25f, 44}, {2.7f, 0}})
        .angle(tooth.body, {{1.2f, 0}, {1.7f, -6}, {1.9f, 3}, {2.6f, 0}})
        .position(tooth.body, {{2.7f, {0, 0}},
                               {2.95f, {0, 50}, Ease::OutQuad},
                               {3.2f, {0, 0}, Ease::InQuad},
                               {3.4f, {0, 30}, Ease::OutQuad},
                               {3.6f, {0, 0}, Ease::InQuad}})
        .angle(tooth.freeArm, {{2.6f, 0}, {2.9f, 18}, {3.2f, -24}, {3.5f, 18}, {3.9f, 0}})
        .event(1.9f, puff(foam))
        .event(2.8f, puff(joy));
}

Animator& mascotsAct(Object& parent, Vec2 at) {
    const Mascot tooth = mascot(parent, at);
    auto& idling = tooth.root.setScale(0.8f).attach<VELUN_MainMenuAnimation>();
    auto& act = tooth.root.attach<Animator>();
    // The event sits at the clip's very end, so the idling script is told after a full round of
    // the chase.
    act.addEntry(chasingAGerm(tooth).event(4, action(idling, &VELUN_MainMenuAnimation::ChumtaDelay)));
    // Starts switched off, and is handed to both the idling script and the menu.
    act.setEnabled(false);
    idling.light = tooth.lamp;
    idling.chumta = act;
    return act;
}

// Springs up from nothing after the delay.
Object& lateArrival(Object& parent, Vec2 at, float delay) {
    // With a scale of 0 and the tween disabled, nothing shows until PlayUIAnim has waited out the
    // delay.
    Object& holder = parent.add("LateArrival", at).setScale(0);
    auto& opening = holder.attach<ScaleTween>(0.f, 1.f, 0.4f);
    opening.ease = Ease::OutBack;
    opening.setEnabled(false);
    auto& cue = holder.attach<PlayUIAnim>();
    cue.playAutomatically = true;
    cue.delay = delay;
    return holder;
}

// Needs a holder of its own, because lateArrival tweens a scale too: on one object the swelling
// between 1 and 1.07 would fight the rise from 0 to 1.
Object& beckoning(Object& parent) {
    Object& holder = parent.add("Beckoning");
    auto& swelling = holder.attach<ScaleTween>(1.f, 1.07f, 0.8f);
    swelling.ease = Ease::InOutSine;
    swelling.setEnabled(false);
    holder.attach<easyTweenAnimate>();
    return holder;
}

void playButtons(Object& parent, MainMenu& menu, CareerModeSelection& levels) {
    Image& play = namedPicture(beckoning(lateArrival(parent, {-130, -440}, 0.4f)), "Play", "menu/button_play");
    asButton(play, action(menu, &MainMenu::SelectAdvancedMode, tapClip(play.object())));

    // Arrives 0.2 seconds after the play button. A press calls the menu and also opens the level
    // popup, so the popup has to be built before the buttons.
    Image& career = namedPicture(lateArrival(parent, {214, -440}, 0.6f), "Career", "menu/button_career");
    asButton(career, both(action(menu, &MainMenu::SelectCareerMode, tapClip(career.object())),
                          action(levels, &CareerModeSelection::PopupIn)));
}

} // namespace

void buildMainMenu(Scene& scene) {
    auto& menu = scene.add("Menu").attach<MainMenu>();
    scene.add("MenuSingleton").attach<MenuSingleton>();
    meadow(scene);

    Object& canvas = scene.add("Canvas");
    menu.scaler = canvas.attach<CanvasScaler>();
    logo(canvas, {0, 168});
    menu.chumta = mascotsAct(canvas, {0, -280});

    CareerModeSelection& levels = careerLevelPopup(canvas);
    menu.careerModePopup = levels.object();
    playButtons(canvas, menu, levels);
    titleFan(canvas, action(grownUpsCorner(canvas, menu), &Object::setActive, true));
    // The mirror image of the gear's corner at (-322, 468).
    exitControls(canvas, {322, 468}, true);

    menu.loadingGO = levels.loadingGO = loadingPanel(scene);
    screenFade(scene);
    consentDialog(scene);
}

} // namespace plombix
