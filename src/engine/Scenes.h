#pragma once

#include "engine/Object.h"

namespace plombix {

// A scene is the object that all its contents hang from.
using Scene = Object;

struct SceneEntry {
    std::string name;
    std::function<void(Scene&)> build;
};

// Throws when there is none.
const SceneEntry& sceneNamed(const std::vector<SceneEntry>& list, const std::string& name);

// The list of scenes and the one that is up. A change of scene waits for the end of the frame.
class Scenes {
public:
    Scenes(Stage& stage, std::vector<SceneEntry> list) : stage_(stage), list_(std::move(list)) {}

    void load(const std::string& name);
    void load(int index);
    void loadHeld(const std::string& name); // readies it, but it comes up only with `releaseHeld`
    void releaseHeld();

    const std::vector<SceneEntry>& list() const { return list_; }
    const std::string& currentName() const { return currentName_; }
    int currentIndex() const;
    Scene& current() const { return *current_; }
    int loadCount() const { return loadCount_; }

    // Makes the change that was asked for, if any. Throws when the new scene cannot be built.
    void change();

private:
    Stage& stage_;
    std::vector<SceneEntry> list_;
    const SceneEntry* next_ = nullptr;
    const SceneEntry* held_ = nullptr;
    Ref<Scene> current_;
    std::string currentName_;
    int loadCount_ = 0;
};

} // namespace plombix
