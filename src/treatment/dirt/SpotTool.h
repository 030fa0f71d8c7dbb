#pragma once

#include "treatment/tools/ReturningTool.h"

namespace plombix {

// The motions that the scraper, the decoy and the laser share: each sits on one spot at a time, as the spot's child.
class SpotTool : public ReturningTool {
public:
    Ref<Object> hintParent;

    void EnableTween() { arm(); }
    bool allSpotsDone() const { return totalDirtCount >= Spots; }

protected:
    static constexpr int Spots = 3;

    SpotTool() { answers("EnableTween", &SpotTool::EnableTween); }

    void lift();    // `takeUp`, with its hints
    void setDown(); // `letGo`, without them
    void sitOn(Object& spot, Vec2 at);
    Routine stroke(float toY, float backY); // five times, in 2 s
    Routine leaveSpot();

    // These four are for the tools that really clean: they zoom the mouth and keep the side tools away.
    void followWhileFree();
    void release();
    void clean(Collider& spot, Vec2 at);
    Routine zoomOutAndLeave();

    int totalDirtCount = 0;
};

} // namespace plombix
