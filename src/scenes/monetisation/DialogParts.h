#pragma once

#include "scenes/pieces/Widgets.h"

namespace plombix {

// A hidden sheet above everything that darkens the game and takes its presses.
Object& dialogRoot(Object& parent, const std::string& name);

// Makes every button of a finished dialog or scene sound when it is pressed.
Object& withTapSounds(Object& parent);

// A panel that springs up whenever it is shown, even while the game stands still.
Object& springingPanel(Object& parent, const std::string& name, Vec2 size, const std::string& title);

// A hidden panel with a picture and a few words, laid out for an upright or a wide screen.
struct Notice {
    Object& panel;
    Object& foot; // where its buttons go
};

struct NoticeContent {
    std::string title;
    std::string picture;
    std::string words;
};

Notice portraitNotice(Object& parent, const NoticeContent& content);
Notice landscapeNotice(Object& parent, const NoticeContent& content);

} // namespace plombix
