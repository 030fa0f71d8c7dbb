/*
 * Swings red and green between about 0.6 and 0.9, with onColor remembering the direction in
 * between; when not enabled, it sets them to fixed values.
 */
#include "classic/TeethIndicator.h"

#include "engine/space/MeshRenderer.h"

namespace plombix {

void TeethIndicator::onFrame() {
    Color& color = get<MeshRenderer>().material.color;
    if (!enable) {
        color.r = 243 / 255.f;
        color.g = 241 / 255.f;
        return;
    }
    color.r = color.g = value;
    onColor = value >= 0.9f || (onColor && value > 0.6f);
    value = moveToward(value, onColor ? 0.5f : 1, 0.6f * clock().delta);
}

} // namespace plombix
