#pragma once

#include "scenes/pieces/Popups.h"

namespace plombix {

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
