/*
 * Opens the replacement popup on contact with ToothReplaceCollider and hides just the image of the
 * tool's first child, leaving the tool's own image alone.
 */
#pragma once

#include "treatment/openers/PopupOpener.h"

namespace plombix {

class ToothReplace_TrayTool : public PopupOpener {
public:
    Ref<Object> toothReplacePopup;

    ToothReplace_TrayTool() : PopupOpener("move", "ToothReplaceCollider") {}

private:
    void openPopup() override {
        toothReplacePopup->setActive(true);
        object().child(0).get<Image>().setEnabled(false);
    }
};

} // namespace plombix
