#include "scenes/phone/PhoneDisplay.h"

#include "core/SoundController.h"
#include "scenes/phone/AdvertPictures.h"
#include "scenes/pieces/Effects.h"

namespace plombix {

namespace {

constexpr float RewardTime = 5;   // seconds
constexpr float ToastTime = 2.5f; // seconds
constexpr float TileMargin = 4;   // from the edge of the window
constexpr const char* CardRoutine = "playCard";

} // namespace

void PhoneDisplay::onFrame() {
    for (const auto& [id, tile] : tiles_) // the window may have been resized
        place(tile);
    if (card_ && keys().wentDown(Key::Escape))
        closeCard();
}

void PhoneDisplay::showCard(Card card) {
    const AdvertCard parts = advertCard(object(), advertsShown_++);
    card_ = parts.object;
    cardClosed_ = std::move(card.closed);
    parts.tip.onClick = std::move(card.tapped);
    parts.close.onClick = parts.carryOn.onClick = action(*this, &PhoneDisplay::closeCard);
    (card.rewarded ? parts.dial : parts.wayBack).setActive(true);
    app().setCovered(true);
    start(playCard(parts, std::move(card.rewarded)), CardRoutine);
}

Routine PhoneDisplay::playCard(AdvertCard parts, Callback rewarded) {
    co_await nextFrame(); // suspending the game pauses every sound that has begun by then
    sound().PlayPopupOpen();
    if (!rewarded)
        co_return;
    for (float watched = FrameTime; watched + TimeSlack < RewardTime; watched += clock().delta) {
        parts.timer.fillAmount = watched / RewardTime;
        co_await nextFrame();
    }
    parts.dial.setActive(false);
    parts.wayBack.setActive(true);
    sound().PlayDoneEffectSound();
    confetti(parts.object).get<Particles>().play();
    rewarded();
}

void PhoneDisplay::closeCard() {
    stop(CardRoutine);
    sound().PlayPopupClose();
    std::exchange(card_, {})->setActive(false).destroy();
    app().setCovered(false);
    notify(std::exchange(cardClosed_, {}));
}

PhoneScreen::TileId PhoneDisplay::showTile(Tile tile) {
    const TileId id = advertsShown_++;
    Button& button = advertTile(object(), tile.shape, id);
    button.onClick = std::move(tile.tapped);
    place(tiles_[id] = {button.object().get<Image>(), tile.anchor});
    return id;
}

void PhoneDisplay::place(const ShownTile& tile) {
    const Vec2 room = (screen().view().size() - tile.face->size) / 2.f - TileMargin;
    tile.face->object().setLocalPosition(room * Vec2(tile.anchor.column, tile.anchor.row));
}

void PhoneDisplay::removeTile(TileId tile) {
    if (const auto shown = tiles_.extract(tile))
        shown.mapped().face->object().setActive(false).destroy();
}

void PhoneDisplay::showToast(const std::string& message) {
    if (toast_)
        toast_->destroy();
    Object& toast = toastBubble(object(), message);
    toast.opacity = 0;
    toast.attach<Animator>().addEntry(Clip("Show", ToastTime)
                                          .opacity(toast, {{0, 0}, {0.15f, 1}, {ToastTime - 0.3f, 1}, {ToastTime, 0}})
                                          .event(ToastTime, action(toast, &Object::destroy)));
    toast_ = toast;
}

} // namespace plombix
