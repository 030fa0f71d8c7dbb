/*
 * Builds the pause popup, the exit popup and the back key's quit panel. In each, a script sits on
 * a root that stays active, while the card below it starts at scale 0 and is shown by the script
 * when it is called for.
 */
#include "scenes/menus/Interruptions.h"

#include "menus/BackButton.h"
#include "menus/pause/Exit.h"
#include "menus/pause/Pause.h"
#include "scenes/menus/MenuWidgets.h"

namespace plombix {

Object& pauseControls(Object& parent, Vec2 at) {
    Button& button = roundButton(parent, "Pause", Tint::Orange, "pause", at);
    Object& root = parent.add("PauseControls");
    auto& pause = root.attach<Pause>();
    button.object().layer = Layer::Popup;
    // The scale must be set before tapClip reads it as the resting size: the bounce then goes from
    // 0.86 to about 0.96 and back. The hit area is given a least size, as the picture is shrunk.
    withTapSounds(button.object()).setScale(0.86f).get<Image>().leastHitSize = Vec2(144);
    button.onClick = action(pause, &Pause::PauseClicked, tapClip(button.object()));

    pause.transBG = dialogRoot(root, "PauseBackground");
    pause.pausePopupParent = pause.transBG->add("PausePopup").setActive(false);
    Object& body = pictureCard(*pause.pausePopupParent, "Pause", "menu/tooth_asleep").setScale(0);
    roundButton(body, "Home", Tint::Blue, "home", OtherAnswer, action(pause, &Pause::Home));
    wideButton(body, "Resume", Tint::Green, "play", MainAnswer, action(pause, &Pause::ResumeClick));
    pause.popup = withTapSounds(body);
    return root;
}

Object& exitControls(Object& parent, Vec2 at, bool isMainMenu) {
    Object& root = parent.add("ExitControls");
    auto& exit = root.attach<Exit>();
    exit.isMainMenu = isMainMenu;
    exit.exitButtonGO =
        roundButton(root, "ExitButton", Tint::Pink, "exit", at, action(exit, &Exit::ExitClicked)).object();

    exit.exitPopupParent = dialogRoot(root, "ExitPopup");
    const Question leave = quitQuestion(*exit.exitPopupParent);
    // Yes means leaving here, and it is the small round button.
    leave.yes.onClick = action(exit, &Exit::YesClick);
    leave.no.onClick = action(exit, &Exit::NoClick);
    exit.popup = leave.body.setScale(0);
    // Reaches the exit button and both answers, since all of them lie under this root.
    return withTapSounds(root);
}

void backKeyPanel(Scene& scene) {
    Object& root = scene.add("BackButton");
    auto& back = root.attach<BackButton>();
    root.layer = Layer::Dialog;
    back.PanelBg = hiddenPopup(root, "QuitPanel");
    back.PanelBg->layer = Layer::Dialog; // over a pause, too

    // The veil grows and shrinks with the panel, so that a closed one takes no hits.
    Object& sheet = back.PanelBg->add("Sheet").setScale(0);
    // At twenty times its size the veil already covers the full area when the sheet has grown to a
    // twentieth, so its edges are hardly seen.
    veil(sheet).size *= 20.f;
    const Question leave = quitQuestion(sheet);
    leave.yes.onClick = action(back, &BackButton::Btn_Yes);
    leave.no.onClick = action(back, &BackButton::Btn_No);
    withTapSounds(sheet);

    // Switched off until it is wanted, or it would play as soon as the scene starts. It runs on
    // real time, so that the panel can also open while the game's clock stands still.
    auto& opening = sheet.attach<ScaleTween>(0.f, 1.f, 0.25f);
    opening.ease = Ease::OutBack;
    opening.time = Time::Real;
    opening.setEnabled(false);
}

} // namespace plombix
