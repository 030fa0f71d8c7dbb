/*
 * Opens the crown popup on contact with TeethCrownCollider and hides both the tool's image and its
 * first child, while the tool's object itself stays active.
 */
#pragma once

#include "treatment/openers/PopupOpener.h"

namespace plombix {

class TeethCrownTool : public PopupOpener {
public:
    Ref<Object> teethCrownPopup;

    TeethCrownTool() : PopupOpener("MoveTool", "TeethCrownCollider") {}

private:
    void openPopup() override {
        teethCrownPopup->setActive(true);
        object().child(0).setActive(false);
        get<Image>().setEnabled(false);
    }
};

} // namespace plombix
