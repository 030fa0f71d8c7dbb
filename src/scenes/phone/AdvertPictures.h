#pragma once

#include "engine/Engine.h"
#include "services/local/PhoneScreen.h"

// How the stand-ins' adverts look. Each shows one of a few tips on tooth care, picked by a running number.
namespace plombix {

// The parts of a full-screen card that its owner works.
struct AdvertCard {
    Object& object;
    Button& tip;
    Button& close;
    Button& carryOn; // a second way out, for when nothing is left to wait for
    Image& timer;    // a ring around a gift

    // These two share the foot of the card and are made hidden.
    Object& wayBack; // holds `carryOn`
    Object& dial;    // holds `timer`
};

AdvertCard advertCard(Object& parent, int number);
Button& advertTile(Object& parent, PhoneScreen::Tile::Shape shape, int number);
Object& toastBubble(Object& parent, const std::string& message);

} // namespace plombix
