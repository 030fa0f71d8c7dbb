/*
 * Builds three hidden popups: a map of the career levels, the panel at a level's end and a
 * greeting for a first visit. The map and the end panel are drawn with the same road, badges,
 * frost and number discs. Each builder attaches a script to the popup's root, fills the script's
 * fields with the objects it makes, and binds the buttons to the script's methods. Saved progress
 * is read once, while a popup is built, to place the hint and to pick the picture of the next
 * level.
 */
#include "scenes/menus/CareerPopups.h"

#include "core/MyConstants.h"
#include "core/MyUtils.h"
#include "core/decor/SliderShineAnim.h"
#include "menus/career/CareerDetailPopup.h"
#include "menus/career/CareerModePopup.h"
#include "scenes/menus/MenuWidgets.h"
#include "scenes/pieces/Hints.h"

#include <algorithm>

namespace plombix {

namespace {

// Measured from the badge's centre. The padlock and the tick share this spot.
constexpr Vec2 BadgeCorner{54, -52};

// The levels lie along a road that winds down to the trophy.
Vec2 roadStop(int stop) {
    // Stops count from 1, three to a row, with the top row at y 220.
    const int row = (stop - 1) / 3;
    const int column = (stop - 1) % 3 - 1;
    // The middle row is mirrored, so the road turns back on itself: stop 3 is at (214, 220) and
    // stop 4 lies right under it at (214, 0), not at the far left.
    return Vec2(row == 1 ? -column : column, 1 - row) * Vec2(214, 220);
}

Object& careerRoad(Object& parent, Vec2 at) {
    Object& road = picture(parent, "menu/career/road", at).object();
    // The trophy takes the stop after the last level: with eight levels that is stop 9, at (214,
    // -220). A tenth stop would start a fourth row at y -440, below the edge of the panels.
    const Vec2 goal = roadStop(CareerLevelCount + 1);
    picture(road, "hint/glow", goal);
    auto& shine = picture(road, "menu/trophy", goal).object().attach<SliderShineAnim>();
    shine.startWaitTime = 1;
    shine.repeatWaitTime = 2.5f;
    return road;
}

std::string levelPicture(int level) {
    return toText("menu/career/level_", level);
}

Image& badge(Object& road, int level) {
    Image& face = namedPicture(road, toText("Badge", level), levelPicture(level), roadStop(level));
    face.size *= 0.9f;
    return face;
}

// Frost and a padlock, until a script finds the level open.
Object& lock(Image& face) {
    // The padlock is a child of the frost, so hiding the returned object hides both. The tint on
    // the face stays behind and has to be reset separately.
    Object& frost = namedPicture(face.object(), "Lock", "menu/career/frost").object();
    picture(frost, "menu/career/lock", BadgeCorner);
    face.color = LockedTint;
    return frost;
}

void number(Object& badge, int level) {
    // Made after the lock, so that the number lies over the frost.
    Object& disc = picture(badge, "menu/career/number", {-60, 62}).object();
    label(disc, toText(level), Vec2(0), 42);
}

Object& levelButton(Object& road, int level, CareerModeSelection& levels) {
    Image& face = badge(road, level);
    Object& object = face.object();
    // A clear child as large as the shrunken badge takes the taps, while the bounce below is
    // attached to the badge itself and so moves the picture, frost and number together.
    Button& button = asButton(object.add(toText("Level", level)).attach<Image>(face.size, Clear));
    button.onClick = both(action(levels, &CareerModeSelection::SelectCareerModeLevelAnimation, tapClip(object)),
                          action(levels, &CareerModeSelection::SelectCareerModeLevel, level));
    // Only the first level starts open. The others stay frosted and deaf to taps until the script
    // opens them.
    const bool open = level == 1;
    lock(face).setActive(!open);
    button.interactable = open;
    // lock() tints the face even when its frost is hidden at once, so level 1 needs its white
    // back.
    face.color = open ? White : LockedTint;
    number(object, level);
    return object;
}

// Needs end.subPopupBG to be set already, since the card is made under it. The card waits at y
// -1000 on a track stretched 1.6 times, which puts it 1600 below the centre.
Object& confirmation(CareerModePopup& end, const std::string& title, const std::string& pictureName, Action onYes) {
    Object& background = end.subPopupBG->object();
    const Question sure = question(background, title, pictureName);
    sure.yes.onClick = std::move(onYes);
    sure.no.onClick = action(end, &CareerModePopup::CloseSubPopup);
    return longDrop(background, sure.body).setLocalPosition({0, -1000});
}

} // namespace

CareerModeSelection& careerLevelPopup(Object& parent) {
    Object& root = hiddenPopup(parent, "CareerLevels");
    auto& levels = root.attach<CareerModeSelection>();
    levels.BG = veil(root);
    Object& body = panel(root, "Body", {740, 820}, "Career").setLocalPosition({-1000, -30});
    levels.popup = body;

    Object& road = careerRoad(body, {0, -10});
    // The list is ordered by the level just finished, not by the level shown: entry 0 is level 2,
    // entry 6 is level 8, and the last wraps round to level 1 (8 % 8 + 1).
    for (int finished = 1; finished <= CareerLevelCount; ++finished) // finishing a level opens the next
        levels.careerModes.push_back(levelButton(road, finished % CareerLevelCount + 1, levels));
    // The hint points at the first unfinished level: a saved 3 gives level 4, and 0 or a negative
    // value gives level 1. Once all levels are finished there is no hint.
    if (const int finished = MyUtils::GetInt(MyConstants::CAREER_MODE_LEVEL); finished < CareerLevelCount)
        tapHint(road, roadStop(std::max(finished, 0) + 1) + Vec2(30, -30));

    roundButton(body, "Close", Tint::Pink, "cross", {322, 390}, action(levels, &CareerModeSelection::PopupOut));
    return levels;
}

Object& careerEndPopup(Object& parent) {
    Object& root = hiddenPopup(parent, "CareerEnd");
    auto& end = root.attach<CareerModePopup>();
    veil(root);
    end.mainPopup = root.add("MainPopup", Vec2(0, 1500));
    Object& body = panel(*end.mainPopup, "Body", {740, 980}, "Well done!").setLocalPosition({0, -30});

    Object& road = careerRoad(body, {0, 76});
    for (int level = 1; level <= CareerLevelCount; ++level) {
        Image& face = badge(road, level);
        // Here the frost is left on for level 1 too, and the ticks start hidden. Unlike the map's
        // list, modes is in plain level order, so entry 0 is level 1.
        lock(face);
        namedPicture(face.object(), toText("Tick", level), "menu/career/tick", BadgeCorner)
            .object()
            .setScale(1.25f)
            .setActive(false);
        number(face.object(), level);
        end.modes.push_back(face.object());
    }

    // The tap animation comes first, then the question that belongs to the button.
    const auto bind = [&](Button& button, void (CareerModePopup::*ask)()) {
        button.onClick =
            both(action(end, &CareerModePopup::PlayButtonTapAnim, tapClip(button.object())), action(end, ask));
    };
    bind(roundButton(body, "Home", Tint::Blue, "home", {-190, -360}), &CareerModePopup::GoToHome);
    // The pulse runs on this holder and the tap bounce on the button inside it, so the two do not
    // fight over one scale.
    Object& beckoning = body.add("Beckoning", Vec2(90, -360));
    pulse(beckoning, 1.06f).setEnabled(true);
    bind(wideButton(beckoning, "Next", Tint::Green, "play", Vec2(0), {}, 340), &CareerModePopup::ContinueCareer);

    // Has to come before the two confirmations, which are built inside this veil.
    end.subPopupBG = veil(root);
    end.subPopupBG->object().setActive(false).layer = Layer::Dialog; // over the confetti of the level's end
    // The clamp keeps the picture within the levels: a selected 3 shows level 4, an unset 0 shows
    // level 2, and 8 still shows level 8.
    const int next = std::clamp(MyUtils::GetInt(MyConstants::CAREER_MODE_SELECTED_LEVEL), 1, CareerLevelCount - 1) + 1;
    end.continueCareerPopup =
        confirmation(end, "Play on?", levelPicture(next), action(end, &CareerModePopup::Yes_ContinueCareer));
    end.goToHomePopup =
        confirmation(end, "Go home?", "menu/tooth_at_home", action(end, &CareerModePopup::Yes_GoToHome));
    return root;
}

Object& firstVisitPopup(Object& parent) {
    Object& root = hiddenPopup(parent, "FirstVisit");
    auto& greeting = root.attach<CareerDetailPopup>();
    Object& body = panel(root, "Body", {700, 350}).setLocalPosition({-1000, -200});
    picture(body, "checkup/stethoscope", {-180, 66}).object().setScale(0.76f);
    picture(body, "menu/then", {-6, 62});
    picture(body, "menu/tooth_doctor", {180, 64}).object().setScale(0.64f);
    Text& message = label(body, "A new patient! First a\ncheck-up, then the teeth.", {-262, -28}, 44);
    message.align = Align::Left;
    message.pivot = {0, 1}; // so that the letters stay where they were typed
    greeting.popup = body;
    greeting.txtString = message;
    greeting.wordsPerSecond = 3;
    return root;
}

} // namespace plombix
