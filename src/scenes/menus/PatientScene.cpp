/*
 * Builds the screen where a patient is chosen from a grid, with a tag that opens a question about
 * switching between career and free play. The SelectionScreen script is made first and receives
 * the cards, the tag and the loading panel as they are built. Some cards also carry a lock that
 * offers a video, and the switch has a script and a popup of its own.
 */
#include "core/Visit.h"
#include "menus/selection/SelectionScreen.h"
#include "menus/selection/SwitchGameMode.h"
#include "menus/selection/WatchVideoScript.h"
#include "scenes/menus/Backdrops.h"
#include "scenes/menus/MenuScenes.h"
#include "scenes/menus/MenuWidgets.h"
#include "scenes/menus/PatientCard.h"
#include "scenes/menus/SettingsFans.h"

namespace plombix {

namespace {

void videoLock(const PatientCard& card, int patient) {
    auto& lock = card.object.attach<WatchVideoScript>();
    lock.id = patient;
    lock.anim = Ease::InOutSine;
    lock.imagesForColor = card.images;
    // The frost is made after this, and its pane and padlock keep their full colour.
    for (const Ref<Image>& image : card.images)
        image->color = LockedTint;

    // The pane is itself a button and lies over the card's own, so while it is shown a tap asks
    // for the video instead of choosing the patient.
    Object& overlay =
        asButton(frostedGlass(card, toText("VideoLock", patient)), action(lock, &WatchVideoScript::ShowVideo)).object();
    lock.VideoLockGO = withTapSounds(overlay);
    lock.tv = picture(overlay, "menu/tv", {88, -128}).object().setScale(0.8f);
    // A child of the television, so it shares its scale and moves with it.
    lock.play = picture(*lock.tv, "menu/play_sign", {-14, -9}).object();
}

void patientCards(Scene& scene, SelectionScreen& selection) {
    // Cards subtract the row's resting place, so that once the row is there they stand at -180 and
    // 180. It starts 40 to the right of that.
    constexpr float RowX = SelectionScreen::RowRestingX;
    selection.charactersParent = scene.add("Patients", Vec2(RowX + 40, 0));
    for (int patient = 1; patient <= PatientCount; ++patient) {
        // Odd patients go left and even ones right: 1 and 2 on top, 3 and 4 below. A fifth would
        // land on the third.
        const Vec2 at{(patient % 2 ? -180 : 180) - RowX, patient <= 2 ? 180 : -250};
        const PatientCard card = patientCard(*selection.charactersParent, patient, at);
        // The choice is made first and the animation follows. It is given a Ref to the object,
        // because the card itself is gone after this turn of the loop.
        card.button.onClick = both(action(selection, &SelectionScreen::ClickCharacter, patient),
                                   action(selection, &SelectionScreen::CharacterClickAnimation, Ref(card.object)));
        selection.characters[patient - 1] = card.object.setScale(0);
        // The first two patients are free from the start.
        if (patient >= 3)
            videoLock(card, patient);
    }
}

void modeSwitch(Scene& scene, SelectionScreen& selection) {
    Object& root = scene.add("ModeSwitch");
    root.layer = Layer::Popup;
    auto& switcher = root.attach<SwitchGameMode>();
    switcher.BG = veil(root);
    switcher.BG->object().setActive(false);

    // Asks about the mode that is not on. This is settled when the scene is built, so a change of
    // mode needs a newly built scene for the right question.
    const Question sure =
        inCareer() ? question(root, "Free play?", "menu/tooth_doctor") : question(root, "Career?", "menu/big_trophy");
    const auto bind = [&](Button& button, void (SwitchGameMode::*answer)()) {
        button.onClick =
            both(action(switcher, &SwitchGameMode::PlayAnim, tapClip(button.object())), action(switcher, answer));
    };
    bind(sure.yes, &SwitchGameMode::Yes);
    bind(sure.no, &SwitchGameMode::No);
    // The root stays active, and the popup is kept out of sight by this scale and by the veil
    // being switched off.
    switcher.popup = sure.body.setScale(0);

    selection.careerMode = sprite("menu/tag_career");
    selection.advancedMode = sprite("menu/tag_free_play");
    // The career tag is only the first picture. The script holds both sprites and can show the one
    // that fits.
    selection.mode = namedPicture(scene, "ModeTag", "menu/tag_career", {230, -550});
    asButton(*selection.mode, action(switcher, &SwitchGameMode::OpenPopUp));
}

} // namespace

void buildSelectionScreen(Scene& scene) {
    auto& selection = scene.add("Selection").attach<SelectionScreen>();
    bubbleWall(scene);
    heading(scene, "Who is next?", PastSpreadingFan);
    patientCards(scene, selection);
    modeSwitch(scene, selection);
    backButton(scene, "left", action(selection, &SelectionScreen::Change, "ModeSelection"));
    spreadingFan(scene);

    selection.loadingGO = loadingPanel(scene);
    screenFade(scene);
}

} // namespace plombix
