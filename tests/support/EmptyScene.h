#pragma once

#include "support/Player.h"

#include <gmock/gmock.h>

namespace plombix {

// For tests that put up their own few objects.
struct EmptyScene : testing::Test {
    Player player{{.scenes = {{"Empty", [](Scene&) {}}}}};
    Scene& scene = (player.frame(), scenes().current());
};

MATCHER_P(IsNear, expected, "") {
    *result_listener << "which is at (" << arg.x << ", " << arg.y << ")";
    return glm::distance(arg, expected) < 0.01f;
}

} // namespace plombix
