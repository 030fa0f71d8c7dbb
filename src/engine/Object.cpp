/*
 * Keeps the tree of objects, in which a parent owns its children and components and parent_ only
 * points back. World poses are worked out up the chain of parents at each call, so a change of
 * local pose needs no update below it. Activity is stored in active_ instead, so a new parent or
 * switch has to go through refreshActivity. New components of active objects and destroyed objects
 * are queued on the stage.
 */
#include "engine/Object.h"

#include "engine/Script.h"
#include "engine/Stage.h"

#include <algorithm>

namespace plombix {

namespace {

// A parent scaled to nothing has no inverse; the child then keeps the local value it had.
Vec3 dividedOr(Vec3 value, Vec3 scale, Vec3 fallback) {
    for (int axis = 0; axis < 3; ++axis)
        value[axis] = glm::abs(scale[axis]) < 1e-6f ? fallback[axis] : value[axis] / scale[axis];
    return value;
}

} // namespace

Object::Object(Stage& stage, std::string name) : name(std::move(name)), stage_(stage) {}

Object& Object::add(std::string childName, Vec2 at) {
    return add(std::move(childName), Vec3(at, 0));
}

Object& Object::add(std::string childName, Vec3 at) {
    Object& added = *children_.emplace_back(std::make_unique<Object>(stage_, std::move(childName)));
    added.parent_ = this;
    // Copying the state is enough, as a new child has no components to tell about it.
    added.active_ = active_;
    added.localPosition = at;
    return added;
}

void Object::setParent(Object& newParent) {
    // isWithin counts the object itself, so this refuses both itself and its descendants as
    // parent. Otherwise the branch would own itself in a ring.
    if (newParent.isWithin(*this))
        throw EngineError("'", name, "' cannot be put under itself");
    if (&newParent == parent_)
        return;
    // Read before detach, because the world pose is worked out through the old parent.
    const Vec3 place = position();
    const Quat turn = rotation();
    // A world scale of 2 under a new parent of world scale 4 becomes a local 0.5.
    localScale = dividedOr(worldScale(), newParent.worldScale(), localScale);
    newParent.children_.push_back(detach());
    parent_ = &newParent;
    // Both setters solve against parent_, which must already be the new one.
    setPosition(place);
    setRotation(turn);
    refreshActivity();
}

// Needs a parent. The caller receives the ownership and must store it, or the object dies with the
// returned pointer.
std::unique_ptr<Object> Object::detach() {
    const auto place = parent_->children_.begin() + siblingIndex();
    std::unique_ptr<Object> self = std::move(*place);
    parent_->children_.erase(place);
    parent_ = nullptr;
    return self;
}

Object& Object::child(int index) const {
    if (index < 0 || index >= childCount())
        throw EngineError("'", name, "' has no child ", index);
    return *children_[index];
}

Object& Object::child(std::string_view childName) const {
    for (const auto& each : children_)
        if (each->name == childName)
            return *each;
    throw EngineError("'", name, "' has no child '", childName, "'");
}

std::vector<Object*> Object::children() const {
    std::vector<Object*> result;
    for (const auto& each : children_)
        result.push_back(each.get());
    return result;
}

int Object::siblingIndex() const {
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::setSiblingIndex(int index) {
    // Kept in a reference because detach clears parent_.
    Object& owner = *parent_;
    std::unique_ptr<Object> self = detach();
    // The count is taken after the removal: with three siblings, an index of 3 is clamped to 2,
    // which is the last place.
    owner.children_.insert(owner.children_.begin() + std::clamp(index, 0, owner.childCount()), std::move(self));
    parent_ = &owner;
}

void Object::bringToFront() {
    setSiblingIndex(parent_->childCount());
}

bool Object::isWithin(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

Object* Object::search(const std::function<bool(Object&)>& matches) {
    if (matches(*this))
        return this;
    // Goes by index and rereads the size, since matches may add children and so move the vector's
    // storage.
    for (size_t i = 0; i < children_.size(); ++i)
        if (Object* found = children_[i]->search(matches))
            return found;
    return nullptr;
}

void Object::forEach(const std::function<void(Object&)>& visit) {
    // Answering false each time keeps the search from stopping, so it reaches the whole branch.
    search([&](Object& each) { return visit(each), false; });
}

Object& Object::setActive(bool active) {
    activeSelf_ = active;
    refreshActivity();
    return *this;
}

// The whole branch changes before anyone is told, so that a waking script finds its neighbours active.
void Object::refreshActivity() {
    std::vector<Component*> affected;
    spreadActivity(affected);
    for (Component* component : affected)
        component->refresh();
}

void Object::spreadActivity(std::vector<Component*>& affected) {
    const bool now = activeSelf_ && (!parent_ || parent_->active_);
    // A child's state depends only on its own switch and its parent's state, so where nothing
    // changed here, nothing below can change either.
    if (now == std::exchange(active_, now))
        return;
    for (const auto& component : components_) {
        if (!active_)
            component->dropWork();
        affected.push_back(component.get());
    }
    for (const auto& each : children_)
        each->spreadActivity(affected);
}

void Object::keepAcrossScenes() {
    setParent(stage_.lasting());
}

void Object::destroy() {
    stage_.doomed_.emplace_back(*this);
}

void Object::send(std::string_view message) {
    bool received = false;
    // Using |= without a short circuit lets every script receive the message even after one has
    // answered. An inactive object asks none and logs the error.
    if (active_)
        for (Script* script : all<Script>())
            received |= script->receive(message);
    if (!received)
        logError("message \"", message, "\" has no receiver on ", active_ ? "'" : "inactive '", name, "'");
}

Component& Object::adopt(std::unique_ptr<Component> component) {
    component->object_ = this;
    // A component of an inactive object is not queued; spreadActivity lists it once the object
    // becomes active.
    if (active_)
        stage_.newcomers_.emplace_back(*component);
    return *components_.emplace_back(std::move(component));
}

Object& Object::setLocalPosition(Vec2 position) {
    localPosition = Vec3(position, localPosition.z);
    return *this;
}

Object& Object::setScale(float uniform) {
    localScale = Vec3(uniform);
    return *this;
}

Object& Object::setAngle(float degrees) {
    return setLocalEuler({0, 0, degrees});
}

Object& Object::setLocalEuler(Vec3 degrees) {
    localRotation = fromEuler(degrees);
    return *this;
}

void Object::rotate(Vec3 degrees) {
    // Normalized so that rounding over many small turns does not pull the quaternion away from
    // unit length.
    localRotation = glm::normalize(localRotation * fromEuler(degrees));
}

Vec3 Object::position() const {
    Vec3 place = localPosition;
    // Each ancestor scales, turns, then shifts the point: (1, 0) under a parent at (10, 0), scaled
    // by 2 and turned 90 degrees, ends at (10, 2).
    for (const Object* above = parent_; above; above = above->parent_)
        place = above->localPosition + above->localRotation * (above->localScale * place);
    return place;
}

void Object::setPosition(Vec3 world) {
    const Mat4 above = parent_->worldMatrix();
    // The determinant is the product of the three scales, so the limit equals a uniform scale of
    // 1e-6. Under a flatter parent there is no usable inverse, and the local position stays.
    if (glm::abs(glm::determinant(above)) > 1e-18f)
        localPosition = Vec3(glm::inverse(above) * glm::vec4(world, 1));
}

void Object::setPosition(Vec2 world) {
    setPosition(Vec3(world, position().z));
}

Quat Object::rotation() const {
    return parent_ ? parent_->rotation() * localRotation : localRotation;
}

void Object::setRotation(Quat world) {
    localRotation = glm::normalize(glm::inverse(parent_->rotation()) * world);
}

Vec3 Object::worldScale() const {
    // Multiplied axis by axis, without regard to the rotations between the levels.
    return parent_ ? parent_->worldScale() * localScale : localScale;
}

Mat4 Object::localMatrix() const {
    Mat4 matrix = glm::mat4_cast(localRotation);
    // Scaling the columns of the rotation applies the scale before the turn, in the same order as
    // position().
    for (int axis = 0; axis < 3; ++axis)
        matrix[axis] *= localScale[axis];
    matrix[3] = glm::vec4(localPosition, 1);
    return matrix;
}

Mat4 Object::worldMatrix() const {
    return parent_ ? parent_->worldMatrix() * localMatrix() : localMatrix();
}

void showOnly(const std::vector<Ref<Object>>& objects, int index) {
    // An index such as -1 matches none and hides them all.
    for (int i = 0; i < std::ssize(objects); ++i)
        objects[i]->setActive(i == index);
}

} // namespace plombix
