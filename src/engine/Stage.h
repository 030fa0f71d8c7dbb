#pragma once

#include "engine/Collider.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Tween.h"

namespace plombix {

class Script;

// A tree of objects with its own clock, and the steps of its frame.
class Stage {
public:
    Stage();
    ~Stage();

    Clock clock;
    Tweens tweens;
    Contacts contacts;
    Random decorRandom{1}; // for sparks and shakes, so that they do not disturb the game's own draws

    Object& root() const { return *root_; }
    Object& lasting() const { return *lasting_; } // the parent of all that outlives a scene

    void beginFrame(); // the clock, new scripts and contacts; pointer events come next
    void finishFrame();
    void settle(); // frees what was destroyed and starts what is new
    void tellFocus(bool focused);
    void tellSceneEnd();

private:
    friend class Component;
    friend class Object;

    void enlist(Component& component);
    void startNewcomers();
    void freeDoomed();
    void retire(Component& component);
    template <class Step> void forEachScript(Step step);

    std::vector<Component*> components_; // those that have woken, in that order
    std::vector<Script*> scripts_;
    std::vector<Ref<Component>> newcomers_;
    std::vector<Ref<Component>> removed_;
    std::vector<Ref<Object>> doomed_;
    float unsteppedTime_ = 0;
    std::unique_ptr<Object> root_;
    Object* lasting_;
};

} // namespace plombix
