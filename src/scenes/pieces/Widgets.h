#pragma once

#include "core/Fade.h"
#include "scenes/pieces/Pictures.h"

namespace plombix {

enum class Tint { Blue, Mint, Green, Yellow, Orange, Pink, Purple, Grey };

// Buttons speak with an icon from ui/icon, which is their first child. `onClick` can be set later instead.
Button& roundButton(Object& parent, const std::string& name, Tint tint, const std::string& icon, Vec2 at,
                    Action onClick = {});
Button& wideButton(Object& parent, const std::string& name, Tint tint, const std::string& icon, Vec2 at,
                   Action onClick = {}, float width = 280);

// For choices that only grown-ups make: a word in place of the icon.
Button& wordButton(Object& parent, const std::string& name, Tint tint, const std::string& word, Vec2 at,
                   Action onClick = {}, float width = 280);

// Makes any picture a button.
Button& asButton(Image& image, Action onClick = {});

// Makes any picture take presses and drags.
PointerTarget& pressable(Image& image);

// Binds whichever of the five pointer operations a tool has.
template <class Tool> PointerTarget& bindPointer(PointerTarget& target, Tool& tool) {
    if constexpr (requires { tool.ObjectPointerDown(); })
        target.onDown = action(tool, &Tool::ObjectPointerDown);
    if constexpr (requires { tool.ObjectBeginDrag(); })
        target.onBeginDrag = action(tool, &Tool::ObjectBeginDrag);
    if constexpr (requires { tool.ObjectDrag(); })
        target.onDrag = action(tool, &Tool::ObjectDrag);
    if constexpr (requires { tool.ObjectPointerUp(); })
        target.onUp = action(tool, &Tool::ObjectPointerUp);
    if constexpr (requires { tool.ObjectEndDrag(); })
        target.onEndDrag = action(tool, &Tool::ObjectEndDrag);
    return target;
}

template <class Tool> PointerTarget& bindPointer(Image& image, Tool& tool) {
    return bindPointer(pressable(image), tool);
}

// A popup's body, with a ribbon across its top when it has a title.
Object& panel(Object& parent, const std::string& name, Vec2 size, const std::string& title = {});

// The steel tray that tools lie on.
Image& tray(Object& parent, Vec2 at, Vec2 size);

Fade& screenFade(Scene& scene);

// Makes the object spring up from nothing to the scale that it has now, when it is first shown.
ScaleTween& popIn(Object& object, float delay = 0);

} // namespace plombix
