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
    Tweezers(std::string itemTag, std::string dishTag) : itemTag_(std::move(itemTag)), dishTag_(std::move(dishTag)) {}

    void takeHold();
    void letGo();
    void beginFinish();
    virtual Routine MoveBackE() = 0; // after the third

private:
    void onContactEnter(Collider& other) final;
    void pluck(Object& item);
    void drop();
    Routine LeafDropE();

    std::string itemTag_;
    std::string dishTag_;
    std::string leafName;
    int leafCount = 0;
};

} // namespace plombix
