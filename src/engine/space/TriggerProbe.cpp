/*
 * Tests each probe's sphere against the listed solids once a step, and tells the listeners on both
 * objects only of solids that were not touched in the step before.
 */
#include "engine/space/TriggerProbe.h"

#include <algorithm>

namespace plombix {

bool SphereCollider::touches(Vec3 centre, float radius) const {
    return glm::distance(centre, object().position()) <= radius + radius_;
}

void TriggerProbe::onStep() {
    const Vec3 centre = object().position();
    std::vector<Ref<Solid>> now;
    for (Solid* solid : Solid::listed())
        if (solid->touches(centre, radius_))
            now.emplace_back(solid);

    // Stored before the listeners run, and the loops use local copies, so a listener may switch
    // the probe off and clear touching_ midway.
    const std::vector<Ref<Solid>> before = std::exchange(touching_, now);
    for (const Ref<Solid>& solid : now) {
        if (!running() || !solid->running() || std::ranges::count(before, solid) > 0)
            continue;
        for (auto [side, other] : {std::pair(&object(), &solid->object()), std::pair(&solid->object(), &object())})
            for (TriggerListener* listener : side->all<TriggerListener>())
                listener->onTriggerEnter(*other);
    }
}

} // namespace plombix
