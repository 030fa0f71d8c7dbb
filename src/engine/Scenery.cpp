/*
 * Flattens the object tree into a list of graphics with their transform, clip and colour. Parents
 * come before their children and earlier siblings before later ones; the stable sort by layer and
 * then lift keeps that order among equals. Drawing walks the list forwards and hit tests walk it
 * backwards, so both agree on what lies on top.
 */
#include "engine/Scenery.h"

#include "engine/Stage.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <utility>

namespace plombix {

namespace {

constexpr float Unseen = 1 / 255.f; // less would not change a pixel

} // namespace

Scenery::Scenery(const Stage& stage, const Rect& view) {
    gather(stage.root(), {Mat4(1), view, White}, Layer::Scene, 0, 1);
    std::ranges::stable_sort(shown_, {}, [](const Shown& shown) { return std::pair(shown.layer, shown.lift); });
}

// The brush is passed by value, so what an object does to it reaches its own graphics and its
// descendants but not its siblings. Opacities multiply: 0.5 inside 0.5 leaves 0.25.
void Scenery::gather(const Object& object, Brush brush, Layer layer, int lift, float opacity) {
    brush.toScreen = glm::scale(brush.toScreen * object.localMatrix(), Vec3(object.dip));
    brush.color.a *= object.opacity;
    opacity *= object.opacity;
    layer = object.layer.value_or(layer);
    lift += object.raised ? 1 : 0;
    if (const auto* clipper = object.find<Clipper>()) {
        const Vec2 corner = transformed(brush.toScreen, clipper->size / 2.f);
        brush.clip =
            brush.clip.within(Rect{corner, corner}.including(transformed(brush.toScreen, -clipper->size / 2.f)));
    }
    for (const auto& component : object.components_)
        if (auto* graphic = component->running() ? Object::as<Graphic>(*component) : nullptr) {
            Color& color = shown_.emplace_back(Shown{graphic, brush, layer, lift, opacity}).brush.color;
            // The graphic's own colour goes into this entry alone; children do not inherit it.
            color *= graphic->color;
            color.a *= graphic->fade();
        }
    for (const auto& child : object.children_)
        if (child->active())
            gather(*child, brush, layer, lift, opacity);
}

void Scenery::draw(Painter& painter, const Object* onlyBranch) const {
    for (const Shown& shown : shown_)
        if (shown.brush.color.a > Unseen && (!onlyBranch || shown.graphic->object().isWithin(*onlyBranch)))
            shown.graphic->draw(painter, shown.brush);
}

// Without the dip, or a button would shrink away from a finger that has pressed it near its rim.
Graphic* Scenery::topmostAt(Vec2 point) const {
    for (auto shown = shown_.rbegin(); shown != shown_.rend(); ++shown) {
        const Mat4 toScreen = shown->graphic->object().worldMatrix();
        // Serves to take the point back into the graphic's own units. A branch scaled to nothing
        // has a determinant of 0 and no inverse, so it is passed over.
        const glm::mat2 axes{Vec2(toScreen[0]), Vec2(toScreen[1])};
        if (shown->opacity > Unseen && glm::abs(glm::determinant(axes)) > 1e-6f && shown->brush.clip.contains(point) &&
            shown->graphic->catches(glm::inverse(axes) * (point - Vec2(toScreen[3]))))
            return shown->graphic;
    }
    return nullptr;
}

} // namespace plombix
