/*
 * Builds the monetisation dialogs, with a script on a hidden root and two panels below it, upright
 * and wide. The script is handed both panels, and their buttons lead to the same actions, so a
 * press does the same in either shape. The notices differ just in their layout function, the
 * rating panels in a RatingLayout. Tap sounds are added at the end, when the buttons exist.
 */
#include "scenes/monetisation/ComponentDialogs.h"

#include "monetisation/zarvento/NoInternetDialog.h"
#include "monetisation/zarvento/rating/EmptyStarModel.h"
#include "monetisation/zarvento/rating/RateUsOrientationManager.h"
#include "monetisation/zarvento/tracking/ATTDialog.h"
#include "monetisation/zarvento/tracking/CustomATT.h"
#include "scenes/monetisation/DialogParts.h"
#include "services/ConsentService.h"

namespace plombix {

namespace {

constexpr int StarCount = 5;
constexpr float StarSpacing = 124;
constexpr Vec2 RatingPlace{0, 110}; // clear of the banner above and of a medium rectangle below

Object& withQuitAndRetry(const Notice& notice, NoInternetDialog& dialog) {
    roundButton(notice.foot, "Quit", Tint::Pink, "exit", {-160, 0}, action(dialog, &NoInternetDialog::quite));
    wideButton(notice.foot, "Retry", Tint::Green, "restart", {84, 0}, action(dialog, &NoInternetDialog::retry));
    return notice.panel;
}

// The layout comes in as a function, so one body serves both shapes. It is called once for each
// shape with the same onOk, which must therefore not depend on the panel it was pressed in.
Object& grownUpsNotice(Notice (*layOut)(Object&, const NoticeContent&), Object& root, const std::string& words,
                       const Action& onOk) {
    const Notice notice = layOut(root, {"Grown-ups", "dialogs/privacy", words});
    wideButton(notice.foot, "OK", Tint::Green, "tick", Vec2(0), onOk);
    return notice.panel;
}

void starButton(Object& row, int number, RateUSManager& manager) {
    // Centres the row on the middle star: number 1 lies at -248, 3 at 0 and 5 at 248. The halving
    // is done in integers, so the row is centred for an odd StarCount; with 4 stars it would run
    // from -124 to 248.
    const Vec2 at{(number - (StarCount + 1) / 2) * StarSpacing, 0};
    Object& star = asButton(namedPicture(row, toText("Star ", number), "dialogs/star_empty", at)).object();
    auto& model = star.attach<EmptyStarModel>();
    model.manager = manager;
    // Counts from 1, whereas the star's place in filledStars counts from 0.
    model.currentIndex = number;

    Object& filled = namedPicture(star, "Filled star", "ui/star").object().setActive(false);
    filled.attach<Animator>().addEntry(Clip("Pop", 0.3f).scale(filled, {{0, 0.4f}, {0.3f, 1.08f, Ease::OutBack}}));
    // Relies on the stars being made in rising order, so that star 1 is entry 0 and star 5 is
    // entry 4.
    manager.filledStars.emplace_back(filled);
}

// What differs between the upright and the wide rating panel. The places are measured from the
// panel's centre.
struct RatingLayout {
    const char* name;
    Vec2 size;
    Vec2 mascot;
    Vec2 question;
    float starsY;
};

Object& ratingPanel(Object& root, const RatingLayout& layout) {
    Object& body = springingPanel(root, layout.name, layout.size, "Rate us!").setActive(false);
    body.setLocalPosition(RatingPlace);
    picture(body, "ui/mascot", layout.mascot);
    label(body, "How do you like Plombix?", layout.question, 42);

    // Sits on the panel and not on the root, so the upright and the wide variant keep separate
    // managers with separate stars.
    auto& manager = body.attach<RateUSManager>();
    manager.parentObj = root;
    Object& row = body.add("Stars", Vec2{0, layout.starsY});
    for (int number = 1; number <= StarCount; ++number)
        starButton(row, number, manager);
    // Kept 116 above the lower edge whatever the height: y is -234 in the upright panel and -194
    // in the wide one. It gets no action here; the manager is given the button and its text
    // instead.
    Button& lower = wordButton(body, "SubmitRating", Tint::Green, "", {0, 116 - layout.size.y / 2}, {}, 320);
    manager.NotNowBtn = lower;
    manager.NotNowButtonTxt = lower.object().child(0).get<Text>();
    // Tucked 30 inside the upper right corner, which is (330, 320) in the upright panel.
    manager.CloseBtn = roundButton(body, "CloseRating", Tint::Pink, "cross", layout.size / 2.f - 30.f);
    return body;
}

} // namespace

Object& noInternetDialog(Object& parent) {
    const NoticeContent content{"No internet", "dialogs/offline", "Ask a grown-up to switch the internet back on."};
    Object& root = dialogRoot(parent, "NoInternetDialog");
    auto& dialog = root.attach<NoInternetDialog>();
    dialog.portrait = withQuitAndRetry(portraitNotice(root, content), dialog);
    dialog.landscape = withQuitAndRetry(landscapeNotice(root, content), dialog);
    return withTapSounds(root);
}

Object& rateUsDialog(Object& parent) {
    Object& root = dialogRoot(parent, "RateUsDialog");
    auto& variants = root.attach<RateUsOrientationManager>();
    variants.PortraitDialog = ratingPanel(
        root, {.name = "Portrait", .size = {720, 700}, .mascot = {0, 176}, .question = {0, 20}, .starsY = -84});
    variants.LandscapeDialog = ratingPanel(
        root, {.name = "Landscape", .size = {860, 620}, .mascot = {-270, 130}, .question = {110, 130}, .starsY = -40});
    return withTapSounds(root);
}

Object& trackingDialog(Object& parent) {
    const std::string words = "Your phone will now ask whether adverts may be chosen for you.";
    Object& root = dialogRoot(parent, "TrackingDialog");
    auto& dialog = root.attach<ATTDialog>();
    // Tells the dialog about the press, hides it, and then asks the phone. The answer may arrive
    // much later, when the dialog could be gone, so the callback holds a Ref and tests it before
    // passing the status on. Hiding leaves the object alive, so the answer can still reach it.
    const Action prompt = [asked = Ref(dialog)] {
        asked->OKClicked();
        asked->object().setActive(false);
        service<ConsentService>().askTrackingPermission([asked](int status) {
            if (asked)
                asked->AuthorizationTrackingReceived(status);
        });
    };
    dialog.portrait = grownUpsNotice(portraitNotice, root, words, prompt);
    dialog.landscape = grownUpsNotice(landscapeNotice, root, words, prompt);
    return withTapSounds(root);
}

Object& trackingNotice(Object& parent) {
    const std::string words = "You can change your choice about tracking in the phone's settings.";
    Object& root = dialogRoot(parent, "TrackingNotice");
    auto& notice = root.attach<CustomATT>();
    // Closes the whole root and not just one panel, so it suits both variants.
    const Action close = action(root, &Object::setActive, false);
    notice.portait = grownUpsNotice(portraitNotice, root, words, close);
    notice.landscape = grownUpsNotice(landscapeNotice, root, words, close);
    return withTapSounds(root);
}

} // namespace plombix
