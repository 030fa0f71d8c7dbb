#include "scenes/pieces/Popups.h"

#include "core/SoundController.h"

namespace plombix {

Object& hiddenPopup(Object& parent, const std::string& name) {
    Object& root = parent.add(name).setActive(false);
    root.layer = Layer::Popup;
    root.raised = true; // so that its veil covers every control of the screen, whatever was added after it
    return root;
}

Object& dialogRoot(Object& parent, const std::string& name) {
    Object& root = hiddenPopup(parent, name);
    root.layer = Layer::Dialog;
    veil(root);
    return root;
}

Object& withTapSounds(Object& branch) {
    branch.forEach([](Object& part) {
        if (Button* button = part.find<Button>())
            button->onDown = [] { sound().PlayButtonTapSound(); };
    });
    return branch;
}

} // namespace plombix
