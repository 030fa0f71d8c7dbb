/*
 * Swaps the current scene for another in two stages. The loading methods only note an entry, so
 * the last one asked for wins, and `change` then removes the old scene and builds the new one. A
 * held entry stays aside until `releaseHeld` moves it into `next_`.
 */
#include "engine/Scenes.h"

#include "engine/Stage.h"

#include <algorithm>

namespace plombix {

const SceneEntry& sceneNamed(const std::vector<SceneEntry>& list, const std::string& name) {
    const auto found = std::ranges::find(list, name, &SceneEntry::name);
    if (found == list.end())
        throw EngineError("there is no scene named \"", name, "\"");
    return *found;
}

int Scenes::currentIndex() const {
    // Works because `sceneNamed` returns a reference into `list_` itself.
    return static_cast<int>(&sceneNamed(list_, currentName_) - list_.data());
}

void Scenes::load(const std::string& name) {
    next_ = &sceneNamed(list_, name);
}

void Scenes::load(int index) {
    if (index < 0 || index >= std::ssize(list_))
        throw EngineError("there is no scene with index ", index);
    next_ = &list_[index];
}

void Scenes::loadHeld(const std::string& name) {
    held_ = &sceneNamed(list_, name);
}

void Scenes::releaseHeld() {
    if (held_)
        next_ = std::exchange(held_, nullptr);
}

void Scenes::change() {
    // Cleared first, so a load requested while the new scene is being built waits for the
    // following `change`.
    const SceneEntry* entry = std::exchange(next_, nullptr);
    if (!entry)
        return;
    if (current_)
        current_->destroy();
    // The old scene is freed before the notice goes out, so its own scripts do not hear it.
    stage_.settle();
    stage_.tellSceneEnd();

    logDebug("scene ", entry->name);
    currentName_ = entry->name;
    ++loadCount_;
    current_ = stage_.root().add(entry->name).setActive(false);
    current_->setSiblingIndex(0); // behind all that lasts
    entry->build(*current_);
    current_->setActive(true);
    stage_.settle();
}

} // namespace plombix
