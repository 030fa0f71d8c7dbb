#pragma once

#include "treatment/carry/CarryTool.h"
#include "treatment/carry/TweezerTray.h"

namespace plombix {

// The motions that the two pairs of tweezers share. Each fetches three things, named "1", "2" and "3".
class Tweezers : public CarryTool {
public:
    Ref<TweezerTray> dirtTray;
    Ref<Object> hintParent;
    Ref<Object> hint1, hint2, hint3;

protected:
    void takeHold();
    void putBack();
    void pluck(Object& item);
    void drop();
    Routine LeafDropE(); // a moment over the dish, and home unless that was the last
    bool allFetched() const { return leafCount > 2; }
    void beginFinish();

private:
    std::string leafName;
    int leafCount = 0;
};

} // namespace plombix
