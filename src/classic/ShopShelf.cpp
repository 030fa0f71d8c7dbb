/*
 * Sells one kind of goods, with the choice, the number of purchases and a flag for each unlocked
 * item kept in the preferences. A purchase takes the next price, raises the count, then unlocks
 * and selects a random locked item. The marks and the price label are filled from the preferences
 * on call, so they need showing again after a change.
 */
#include "classic/ShopShelf.h"

#include "classic/ClinicPrefs.h"

namespace plombix {

namespace {

// The list must not be empty, or at() throws.
template <class T> const T& anyOf(const std::vector<T>& choices) {
    return choices.at(randomInt(0, static_cast<int>(choices.size())));
}

} // namespace

int ShopShelf::selected() const {
    return storedIndex(kind + "Design", size());
}

bool ShopShelf::isUnlocked(int item) const {
    return item == 0 || preferences().getInt(toText(kind, "Unlock", item)) != 0;
}

std::vector<int> ShopShelf::lockedItems() const {
    std::vector<int> locked;
    for (int item = 0; item < size(); ++item)
        if (!isUnlocked(item))
            locked.push_back(item);
    return locked;
}

bool ShopShelf::select(int item) const {
    if (!isUnlocked(item))
        return false;
    preferences().setInt(kind + "Design", item);
    return true;
}

int ShopShelf::bought() const {
    return std::max(preferences().getInt(kind + "Price"), 0);
}

std::optional<int> ShopShelf::nextPrice() const {
    // Whichever runs out first ends the sale: with 3 prices and 5 buttons it is over after 3
    // purchases.
    if (bought() >= std::ssize(prices) || lockedItems().empty())
        return std::nullopt;
    return prices[bought()];
}

bool ShopShelf::canBuy() const {
    const std::optional<int> price = nextPrice();
    return price && preferences().getInt("coins") >= *price;
}

bool ShopShelf::buy() const {
    if (!canBuy())
        return false;
    // Pay before raising the count, which picks the price: with prices 100 and 200 and nothing
    // bought, the other order would charge 200.
    addToStored("coins", -*nextPrice());
    preferences().setInt(kind + "Price", bought() + 1);
    const int prize = anyOf(lockedItems());
    preferences().setInt(toText(kind, "Unlock", prize), 1);
    return select(prize);
}

void ShopShelf::showMarks() const {
    for (int item = 0; item < size(); ++item) {
        buttons[item]->child("hover").setActive(item == selected());
        buttons[item]->child("lock").setActive(!isUnlocked(item));
    }
}

void ShopShelf::showPrice() const {
    const std::optional<int> price = nextPrice();
    priceLabel->text = price ? toText("UNLOCK $", *price) : "More Coming Soon";
    cover->setActive(!canBuy());
}

Routine ShopShelf::shuffle() const {
    std::vector<Ref<Object>> locks;
    for (const Ref<Object>& button : buttons)
        if (Object& lock = button->child("lock"); lock.activeSelf())
            locks.emplace_back(lock);
    // One blink for each lock found, though the draw may repeat a lock. Each is switched back on,
    // which would undo a showMarks() made during its blink.
    for (size_t blink = 0; blink < locks.size(); ++blink) {
        const Ref<Object> lock = anyOf(locks);
        lock->setActive(false);
        co_await seconds(0.1f);
        lock->setActive(true);
    }
}

} // namespace plombix
