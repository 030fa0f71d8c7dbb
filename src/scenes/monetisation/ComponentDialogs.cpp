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

Object& withQuitAndRetry(const Notice& notice, NoInternetDialog& dialog) {
    roundButton(notice.foot, "Quit", Tint::Pink, "exit", {-160, 0}, action(dialog, &NoInternetDialog::quite));
    wideButton(notice.foot, "Retry", Tint::Green, "restart", {84, 0}, action(dialog, &NoInternetDialog::retry));
    return notice.panel;
}

Object& withOk(const Notice& notice, const Action& onOk) {
    wideButton(notice.foot, "OK", Tint::Green, "tick", Vec2(0), onOk);
    return notice.panel;
}

void starButton(Object& row, int number, RateUSManager& manager) {
    const Vec2 at{(number - 3) * 120, 0};
    Object& star = asButton(namedPicture(row, toText("Star ", number), "dialogs/star_empty", at)).object();
    auto& model = star.attach<EmptyStarModel>();
    model.manager = manager;
    model.currentIndex = number;

    Object& filled = namedPicture(star, "Filled star", "ui/star").object().setActive(false);
    filled.attach<Animator>().addEntry(Clip("Pop", 0.3f).scale(filled, {{0, 0.4f}, {0.3f, 1.08f, Ease::OutBack}}));
    manager.filledStars.emplace_back(filled);
}

struct RatingLayout {
    const char* name;
    Vec2 size;
    Vec2 mascot;
    Vec2 question;
    float starsY;
};

Object& ratingPanel(Object& root, const RatingLayout& layout) {
    Object& body = springingPanel(root, layout.name, layout.size, "Rate us!").setActive(false);
    picture(body, "ui/mascot", layout.mascot);
    label(body, "How do you like Plombix?", layout.question, 42);

    auto& manager = body.attach<RateUSManager>();
    manager.parentObj = root;
    Object& row = body.add("Stars", Vec2{0, layout.starsY});
    for (int number = 1; number <= 5; ++number)
        starButton(row, number, manager);
    Button& lower = wordButton(body, "SubmitRating", Tint::Green, "", {0, 130 - layout.size.y / 2}, {}, 320);
    manager.NotNowBtn = lower;
    manager.NotNowButtonTxt = lower.object().child(0).get<Text>();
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
    variants.PortraitDialog = ratingPanel(root, {"Portrait", {700, 800}, {0, 200}, {0, 24}, -96});
    variants.LandscapeDialog = ratingPanel(root, {"Landscape", {880, 660}, {-270, 140}, {110, 140}, -40});
    return withTapSounds(root);
}

Object& trackingDialog(Object& parent) {
    const NoticeContent content{"Grown-ups", "dialogs/privacy",
                                "Your phone will now ask whether adverts may be chosen to suit you."};
    Object& root = dialogRoot(parent, "TrackingDialog");
    auto& dialog = root.attach<ATTDialog>();
    const Action prompt = [asked = Ref(dialog)] {
        asked->OKClicked();
        asked->object().setActive(false);
        service<ConsentService>().askTrackingPermission([asked](int status) {
            if (asked)
                asked->AuthorizationTrackingReceived(status);
        });
    };
    dialog.portrait = withOk(portraitNotice(root, content), prompt);
    dialog.landscape = withOk(landscapeNotice(root, content), prompt);
    return withTapSounds(root);
}

Object& trackingNotice(Object& parent) {
    const NoticeContent content{"Grown-ups", "dialogs/privacy",
                                "You can change your choice about tracking in the phone's settings."};
    Object& root = dialogRoot(parent, "TrackingNotice");
    auto& notice = root.attach<CustomATT>();
    const Action close = action(root, &Object::setActive, false);
    notice.portait = withOk(portraitNotice(root, content), close);
    notice.landscape = withOk(landscapeNotice(root, content), close);
    return withTapSounds(root);
}

} // namespace plombix
