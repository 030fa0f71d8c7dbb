#pragma once

#include "engine/Engine.h"

namespace plombix {

// One kind of goods in the shop. Item 0 is free; the others are drawn by lot, at a price that rises each time.
// It holds no state of its own: what is owned and chosen is in the preferences, under keys that begin with `kind`.
class ShopShelf {
public:
    std::string kind;
    std::vector<int> prices;
    std::vector<Ref<Object>> buttons; // each has the children "hover" and "lock"
    Ref<Object> cover;                // greys the buy button out
    Ref<Text> priceLabel;

    int selected() const;
    bool select(int item) const; // false when it is locked

    // Pays, draws the prize and selects it, all in the same frame so that no coins can be lost. False when it cannot.
    bool buy() const;

    void showMarks() const;
    void showPrice() const;

    // The show of a draw that has been made already: a blink wanders over the locks that are still displayed.
    Routine shuffle() const;

private:
    int size() const { return static_cast<int>(buttons.size()); }
    bool isUnlocked(int item) const;
    std::vector<int> lockedItems() const;
    int bought() const;
    std::optional<int> nextPrice() const; // none when all is sold
    bool canBuy() const;
};

} // namespace plombix
