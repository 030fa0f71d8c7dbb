#pragma once

#include "engine/Engine.h"
#include "services/local/PhoneScreen.h"

namespace plombix {

struct AdvertCard;

// Shows the stand-ins' cards, tiles and toasts on the system stage, above the game.
class PhoneDisplay : public Script, public PhoneScreen {
public:
    bool hasCard() const override { return static_cast<bool>(card_); }
    void showCard(Card card) override;
    TileId showTile(Tile tile) override;
    void removeTile(TileId tile) override;
    void showToast(const std::string& message) override;

private:
    struct ShownTile {
        Ref<Image> face;
        Tile::Anchor anchor;
    };

    void onFrame() override;
    void closeCard();
    static void place(const ShownTile& tile);
    Routine playCard(AdvertCard parts, Callback rewarded);

    int advertsShown_ = 0;
    Ref<Object> card_;
    Callback cardClosed_;
    std::map<TileId, ShownTile> tiles_;
    Ref<Object> toast_;
};

} // namespace plombix
