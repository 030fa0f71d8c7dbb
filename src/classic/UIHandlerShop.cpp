// The shop for teeth designs and chairs.
#include "classic/AudioManager.h"
#include "classic/ClinicPrefs.h"
#include "classic/GameManager.h"
#include "classic/ShopShelf.h"
#include "classic/UIHandler.h"

namespace plombix {

// A shelf is put together at each call and not kept, so it takes the prices and widgets as they
// are now.
ShopShelf UIHandler::teethShelf() const {
    const auto& prices = GameManager::instance->levelManager->_EconomyData.teethPrices;
    return {"Teeth", prices, teethDesignsShop, TeethUnlockDisabledBtn, TeethUnlockText};
}

ShopShelf UIHandler::chairShelf() const {
    const auto& prices = GameManager::instance->levelManager->_EconomyData.ChairPrices;
    return {"Chair", prices, ChairDesignsShop, ChairUnlockDisabledBtn, ChairUnlockText};
}

void UIHandler::StoreBtn() {
    playClick();
    // The coins may have changed since the last visit, so the prices are refreshed before the
    // popup opens.
    showPrices();
    togglePopup(*ShopPanel);
}

// Both shelves, because what is spent on one is missed on the other.
void UIHandler::showPrices() {
    teethShelf().showPrice();
    chairShelf().showPrice();
}

void UIHandler::turnTo(const Object& page) {
    playClick();
    // Compares addresses, so the page has to be one of these four; with another object they would
    // all be hidden.
    for (const Ref<Object>& each : {TeethPanel, BlingPanel, AvatarPanel, ChairPanel})
        each->setActive(each.get() == &page);
}

void UIHandler::UpdateShopTeethDesign() {
    teethShelf().showMarks();
}

void UIHandler::UpdateShopChairDesign() {
    const ShopShelf shelf = chairShelf();
    shelf.showMarks();
    // The selected number also picks the chair in the clinic, so chairopen must keep the shelf's
    // order.
    showOnly(chairopen, shelf.selected());
}

bool UIHandler::buyFrom(const ShopShelf& shelf) {
    // TapToStart uses the same flag, so no purchase begins while a level loads, nor a second one
    // during the first.
    if (btnPressedOnce)
        return false;
    playClick();
    shelf.cover->setActive(true);
    // A purchase that is refused leaves the flag down, and the buttons go on answering.
    btnPressedOnce = shelf.buy();
    return btnPressedOnce;
}

void UIHandler::BuyTeeth() {
    if (buyFrom(teethShelf()))
        UnlockTeethButton();
}

void UIHandler::BuyChair() {
    if (!buyFrom(chairShelf()))
        return;
    for (const Ref<Object>& chair : chairopen)
        chair->setActive(false); // until the shuffle shows which is to come
    UnlockchairButton();
}

Routine UIHandler::UnlockTeeth() {
    // As a local of the coroutine, the shelf stays alive for as long as the shuffle runs.
    const ShopShelf shelf = teethShelf();
    co_await shelf.shuffle();
    UpdateShopTeethDesign();
    finishPurchase();
}

Routine UIHandler::UnlockChair() {
    const ShopShelf shelf = chairShelf();
    co_await shelf.shuffle();
    UpdateShopChairDesign();
    logDebug("ChairOpen:", chairopen.at(shelf.selected())->name);
    finishPurchase();
}

// Both purchases end here. The flag goes down last, once prices and coins are up to date, and lets
// the next purchase or level start.
void UIHandler::finishPurchase() {
    AudioManager::instance->PlaySFX(AudioManager::ToothDone);
    showPrices();
    UpdateCoins();
    btnPressedOnce = false;
}

void UIHandler::UpdateCoins() {
    // A stored balance below 0 is shown as 0 but not changed.
    coinText->text = toText(std::max(preferences().getInt("coins"), 0));
    logDebug(coinText->text);
}

void UIHandler::Add10000Coins() {
    logDebug("adding 10000 coins");
    addToStored("coins", 10000);
    UpdateCoins();
}

} // namespace plombix
