#pragma once

#include "engine/Engine.h"

namespace plombix {

// A tool of the bar that opens a workshop. The workshop's own drag script carries it, once it has that script's tag,
// and the workshop passes the turn on.
class PopupOpener : public Script {
public:
    void EnableTween();
    void BeginDrag() { pulse(false); }
    void EndDrag() { pulse(true); }

protected:
    PopupOpener(std::string dragTag, std::string targetName);

    virtual void openPopup() = 0;

private:
    void onContactEnter(Collider& other) final;
    void pulse(bool on);

    std::string dragTag_;
    std::string targetName_;
    bool canMove = false;
};

} // namespace plombix
