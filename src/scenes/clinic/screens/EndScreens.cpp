// The complete and failed screens. They keep the middle clear for the patient.
#include "classic/TeethDesignSprites.h"
#include "scenes/clinic/screens/Fittings.h"
#include "scenes/clinic/screens/Pain.h"
#include "scenes/clinic/screens/Screens.h"
#include "scenes/pieces/Effects.h"
#include "scenes/pieces/Hints.h"

namespace plombix {

namespace {

constexpr float ClaimRow = -420;
// Home, No thanks, Next and Restart share this row, at the left, the right and the middle.
constexpr float BottomRow = -556;

// The text starts empty and is returned for the caller to store in `ui`. As a child of the ribbon
// it springs open with it, between 0.3 and 0.8 s, overshooting a little.
Text& banner(Object& screen) {
    Object& ribbon = slab(screen, "ui/ribbon", {0, 372}, {680, 104}, 50).object();
    ribbon.attach<Animator>().addEntry(Clip("Spring", 0.8f).scale(ribbon, {{0.3f, 0}, {0.8f, 1, Ease::OutBack}}));
    return headline(ribbon, "", {0, 4}, 54, palette::DarkPink);
}

void homeButton(Object& screen, UIHandler& ui) {
    roundButton(screen, "Home", Tint::Blue, "home", {-322, BottomRow},
                withClick(ui, action(ui, &UIHandler::HomeButton)));
}

// Shows a coin for each time that it pays the reward.
Object& claimButton(Object& parent, const std::string& name, Tint tint, int times, Action onClick) {
    Button& button = wideButton(parent, name, tint, "tick", Vec2(0), std::move(onClick), 290);
    // Moved right to leave the left part of the button to the coins.
    caption(button, toText(times, "x"), 60).object().localPosition.x = 68;
    // The coins stay centred on x = -54: one coin sits right there, three at -88, -54 and -20.
    for (int coin = 0; coin < times; ++coin)
        picture(button.object(), "clinic/coin", {-54 + 34 * coin - 17 * (times - 1), 5});
    return button.object();
}

// An empty holder around a claim button. The holder pops open while the button inside it pulses,
// so the two effects work on separate objects, and hiding the holder hides the whole offer.
Object& offer(Object& screen, const std::string& name, float x) {
    Object& place = screen.add(name, Vec2(x, ClaimRow));
    popsOpen(place);
    return place;
}

// Fills in the `ui` fields as it goes, and the order matters: `ui.claim` and the two offers are
// dereferenced by the lines after them, so they must be set first.
void claims(Object& screen, UIHandler& ui) {
    ui.claim = claimButton(screen, "Claim", Tint::Mint, 1, action(ui, &UIHandler::daliyRewardClaim))
                   .setLocalPosition({-165, ClaimRow});

    ui.coinsReward3x = offer(screen, "coinsReward3x", 165);
    const Action dropPlainClaim = action(*ui.claim, &Object::setActive, false); // it would add nothing
    // One press pays the triple reward and then hides the plain claim beside it.
    Object& triple = claimButton(*ui.coinsReward3x, "Claim3x", Tint::Purple, 3,
                                 both(action(ui, &UIHandler::coins3xReward), dropPlainClaim));
    pulse(triple, 1.06f).setEnabled(true);

    // It takes the place of the other two when the pliers have cut the reward, and is gone if the phone is offline.
    ui.coinsReward2x = offer(screen, "coinsReward2x", 0).setActive(false);
    // ShowRewardedAd can hide this offer, so whether it is still active has to be checked after
    // that call: the reward is paid only if it is. The lambda holds `ui` by reference, so `ui`
    // must outlive the button.
    ui.RewardedVideo = claimButton(*ui.coinsReward2x, "Claim2x", Tint::Purple, 2, [&ui] {
        ui.ShowRewardedAd();
        if (ui.coinsReward2x->activeSelf())
            ui.RewardedVideoComplete();
    });
    pulse(*ui.RewardedVideo, 1.06f).setEnabled(true);

    const Action decline = withClick(ui, action(ui, &UIHandler::no_thanks));
    // Hidden at first, with the cross at the opposite end of the row from Home.
    ui.nothanksbtn =
        roundButton(screen, "NoThanks", Tint::Grey, "cross", {322, BottomRow}, decline).object().setActive(false);

    ui.nextbutton = screen.add("nextbutton", Vec2(0, BottomRow));
    // The holder stays active but is put straight into its closed state, so that Next can pop open
    // later instead of being there from the start.
    popsOpen(*ui.nextbutton).jump(false);
    Button& next = wideButton(*ui.nextbutton, "Next", Tint::Green, "play", Vec2(0), action(ui, &UIHandler::Next));
    pulse(next.object(), 1.06f).setEnabled(true);
}

Object& offlineNotice(Object& screen, UIHandler& ui) {
    Object& body = notice(screen, "video_popup", {600, 500}, "No internet");
    // notice() returns the inner body. Closing has to switch off its parent, or the rest of the
    // notice would stay on the screen; the same parent is returned as the thing to show.
    Object& root = *body.parent();
    Image& sign = picture(body, "ui/icon/offline", {0, 70});
    sign.color = palette::Purple;
    sign.object().setScale(2.4f);
    wideButton(body, "Close", Tint::Green, "tick", {0, -125}, withClick(ui, action(root, &Object::setActive, false)));
    return root;
}

Object& newToolNotice(Object& screen, GPType tool) {
    Object& place = screen.add("NewTool", Vec2(278, 150)).setAngle(-6);
    rays(place, Vec2(0), 360);
    picture(place, "clinic/tile").object().setScale(1.15f);
    pulse(picture(place, taskSprite(tool), {0, 22}).object().setScale(1.2f), 1.08f).setEnabled(true);
    label(place, "New tool!", {0, -62}, 34);
    return place;
}

// A tooth in the player's own design.
void trophyTooth(Object& screen, Vec2 at) {
    Object& place = screen.add("ChosenDesign", at).setScale(0.8f).setAngle(12);
    auto& designs = place.attach<TeethDesignSprites>().designSprites;
    // One hidden picture for each design, added in order, so that the place in the list equals the
    // number of the design.
    for (int design = 0; design < LevelManager::designCount; ++design)
        designs.emplace_back(picture(place, designSprite(design)).object().setActive(false));
}

} // namespace

void completeScreen(Object& parent, UIHandler& ui, const LevelManager& data) {
    Object& screen = parent.add("LevelCompletePanel").setActive(false);
    ui.LevelCompletePanel = screen;
    ui.levelNumComplete = banner(screen);
    ui.levelReward = pill(screen, "", {0, -304}, 380, 42);
    trophyTooth(screen, {-200, -296});
    // Takes the tool from the first task of the level at index 2, so the notice follows the level
    // data. at() throws if there are fewer than three levels or that level has no task.
    ui.level2EndNewTool = newToolNotice(screen, data._LevelsData._Levels.at(2)._gamePlays.at(0).type);
    claims(screen, ui);
    homeButton(screen, ui);
    ui.confettiPart = confetti(screen).setActive(false);
    // Ties the confetti to being switched on, so activating the object is enough to start it.
    ui.confettiPart->get<Particles>().style.playsWhenShown = true;
    ui.video_popup = offlineNotice(screen, ui);
}

// Built hidden like the complete screen, with the same banner and Home button, but a lesson on
// letting go stands where the other shows its reward.
void failedScreen(Object& parent, UIHandler& ui) {
    Object& screen = parent.add("LevelFailedPanel").setActive(false);
    ui.LevelFailedPanel = screen;
    screen.attach<AudioSource>();
    ui.levelNumFailed = banner(screen);
    lettingGoLesson(screen, {0, -345});
    Button& again =
        wideButton(screen, "Restart", Tint::Green, "restart", {0, BottomRow}, action(ui, &UIHandler::Restart));
    pulse(again.object(), 1.08f).setEnabled(true);
    homeButton(screen, ui);
}

} // namespace plombix
