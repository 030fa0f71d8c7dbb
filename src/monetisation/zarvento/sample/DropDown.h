#pragma once

#include "engine/Engine.h"

namespace plombix {

// A button that shows one option and unfolds a list of the others.
class DropDown : public Script {
public:
    Ref<Text> caption;
    Ref<Object> list;
    Action onValueChanged;

    const std::string& selected() const { return caption->text; }
    void toggle() { list->setActive(!list->activeSelf()); }

    void select(const std::string& option) {
        list->setActive(false);
        if (std::exchange(caption->text, option) != option)
            onValueChanged();
    }
};

} // namespace plombix
