#pragma once

#include "treatment/TreatmentVisit.h"

namespace plombix {

// Plays a shipped scene up to some tool's turn; the test takes over from there.
class WorkshopTest : public TreatmentVisit {
protected:
    Object& playUpTo(const std::string& toolName) {
        Object& tool = player.object(toolName);
        solve(player, [&] { return isDue(tool); });
        EXPECT_TRUE(isDue(tool)) << toolName << " never had its turn";
        return tool;
    }

    static bool isDue(const Object& tool) { return tool.active() && tool.get<ScaleTween>().running(); }
    static Vec2 placeOf(const Object& object) { return Vec2(object.position()); }
    Vec2 targetNamed(const std::string& name) const { return player.object(name).get<Collider>().centre(); }

    // Carries it toward that point until it leaves the finger, which stays down.
    void bringTo(Object& tool, Vec2 point) {
        ASSERT_TRUE(pickUp(player, tool));
        while (tool.active() && tool.tag != Untagged && player.finger() != point)
            player.move(Vec2(moveToward(Vec3(player.finger(), 0), Vec3(point, 0), 15)));
    }

    int ringsShown() const {
        int rings = 0;
        scenes().current().forEach([&](Object& each) {
            const Image* image = each.active() && each.name == "hint/ring" ? each.find<Image>() : nullptr;
            rings += image && image->enabled();
        });
        return rings;
    }
};

MATCHER_P(IsAt, place, "") {
    *result_listener << "it is at " << arg.x << ", " << arg.y;
    return glm::distance(arg, place) < 1;
}

} // namespace plombix
