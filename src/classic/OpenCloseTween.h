#pragma once

#include "engine/Engine.h"

namespace plombix {

// Opens and closes its object in real time. It shows the object to open it, and hides it once it has closed.
class OpenCloseTween : public Component {
public:
    enum class Look {
        Pop,  // grows from nothing
        Veil, // fades in; its image takes hits only while it is open
    };

    OpenCloseTween(Look look, float duration) : look_(look), duration_(duration) {}

    void open();
    void close();
    void toggle() { isOpen_ ? close() : open(); }
    void jump(bool open); // with no motion

private:
    void animate() override;
    void headFor(bool open);
    void show();

    Look look_;
    float duration_;
    bool isOpen_ = true;
    float progress_ = 1;
};

} // namespace plombix
