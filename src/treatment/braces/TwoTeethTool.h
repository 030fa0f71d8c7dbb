#pragma once

#include "treatment/tools/TrayTool.h"

namespace plombix {

// The motions of the cream and the braces, each of which goes onto both crooked teeth.
class TwoTeethTool : public TrayTool {
public:
    Ref<Object> hintParent1, hintParent2;

    void ObjectPointerUp();

protected:
    void showHints(bool shown);
    void dock();
    void readyForSecondTooth();

    int count = 0; // teeth reached
};

} // namespace plombix
