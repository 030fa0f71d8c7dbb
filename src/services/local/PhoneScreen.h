#pragma once

#include "services/Answer.h"

namespace plombix {

// What the phone shows above the game on behalf of the stand-ins.
class PhoneScreen {
public:
    // A full-screen advert. The game is suspended and out of focus while it is up.
    struct Card {
        Callback tapped{};
        Callback rewarded{}; // a card that has this counts down to a reward
        Callback closed{};
    };

    // An advert that lies over a running game.
    struct Tile {
        enum class Shape { Banner, WideBanner, Rectangle };

        // -1 is left or bottom, 0 the middle, 1 right or top.
        struct Anchor {
            int column = 0;
            int row = 0;
        };

        Shape shape = Shape::Banner;
        Anchor anchor{};
        Callback tapped{};
    };

    using TileId = int;

    virtual ~PhoneScreen() = default;

    virtual bool hasCard() const = 0;
    virtual void showCard(Card card) = 0;
    virtual TileId showTile(Tile tile) = 0;
    virtual void removeTile(TileId tile) = 0;
    virtual void showToast(const std::string& message) = 0;
};

} // namespace plombix
