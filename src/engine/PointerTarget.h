#pragma once

#include "engine/Component.h"

namespace plombix {

enum class PointerEvent { Down, BeginDrag, Drag, Up, Click, EndDrag };

// Receives the presses that land on its object's image or on those of its children.
class PointerTarget : public Component {
public:
    Action onDown;
    Action onBeginDrag;
    Action onDrag;
    Action onUp;
    Action onClick;
    Action onEndDrag;

    virtual void handle(PointerEvent event);
    // Whether a finger held since it pressed nothing may come to it: only one that is dragged.
    virtual bool takesStrayPress() const { return onBeginDrag || onDrag; }
};

// A pointer target that dips while it is pressed.
class Button : public PointerTarget {
public:
    bool interactable = true; // when false it still swallows the press

    void handle(PointerEvent event) override;
    bool takesStrayPress() const override { return false; }

private:
    void animate() override;
    void onDisable() override;

    bool pressed_ = false;
};

} // namespace plombix
