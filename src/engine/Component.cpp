/*
 * Moves a component between asleep, running and removed: a change of its flags leads to refresh,
 * which works out whether it should run and calls the hooks.
 */
#include "engine/Component.h"

#include "engine/Stage.h"

namespace plombix {

const Clock& Component::clock() const {
    return object_->stage().clock;
}

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (awake_)
        refresh();
}

void Component::remove() {
    if (std::exchange(removed_, true))
        return;
    refresh();
    dropWork();
    object_->stage().removed_.emplace_back(*this);
}

void Component::refresh() {
    Stage& stage = object_->stage();
    if (!awake_ && !removed_ && object_->active()) {
        awake_ = true;
        stage.enlist(*this);
        guarded([this] { onCreate(); });
    }
    // Worked out after onCreate, which may itself have disabled or removed the component.
    const bool runs = awake_ && enabled_ && !removed_ && object_->active();
    // Stored before the hook is called, so a hook that leads back here with nothing changed is not
    // called again.
    if (runs == std::exchange(running_, runs))
        return;
    if (runs && !started_)
        stage.newcomers_.emplace_back(*this);
    guarded([&] { runs ? onEnable() : onDisable(); });
}

void Component::report(const std::exception& error) const {
    logError(className(typeid(*this)), " on '", object_->name, "': ", error.what());
}

} // namespace plombix
