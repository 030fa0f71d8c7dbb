/*
 * Runs a frame in a fixed order and controls when components start and end. `beginFrame` advances
 * the clock and the contacts; `finishFrame` runs scripts, due calls, routines, tweens, animation
 * and late frames, then settles. New, removed and destroyed things wait in lists of weak
 * references, and freeing is left to `settle` and the destructor rather than done in mid-pass.
 */
#include "engine/Stage.h"

#include "engine/Script.h"

namespace plombix {

Stage::Stage() : root_(std::make_unique<Object>(*this, "Stage")), lasting_(&root_->add("Lasting")) {}

Stage::~Stage() {
    for (Object* top : root_->children())
        top->destroy();
    // Done here, so that `onDestroy` still finds the stage's members in place.
    freeDoomed();
}

// By index, because a step may wake further scripts; those wait for the next step.
template <class Step> void Stage::forEachScript(Step step) {
    for (size_t i = 0, count = scripts_.size(); i < count; ++i)
        scripts_[i]->guarded([&] { step(*scripts_[i]); });
}

void Stage::beginFrame() {
    clock.tick();
    startNewcomers();
    // Contacts advance in steps of fixed length whatever the frame rate, and the rest is carried
    // over. If StepTime were 0.02, a frame of 0.05 would take two steps and leave 0.01.
    for (unsteppedTime_ += clock.delta; unsteppedTime_ >= Contacts::StepTime; unsteppedTime_ -= Contacts::StepTime) {
        forEachScript([](Script& script) {
            if (script.running_ && script.started_)
                script.onStep();
        });
        contacts.step();
    }
}

void Stage::finishFrame() {
    const auto ticks = [](const Component& component) { return component.running_ && component.started_; };
    startNewcomers();
    forEachScript([&](Script& script) {
        if (ticks(script))
            script.onFrame();
    });
    forEachScript([](Script& script) { script.runDueCalls(); });
    forEachScript([](Script& script) { script.resumeRoutines(FramePhase::Routines); });
    // What the scripts, calls and routines have just created starts here, before tweens and
    // animation run.
    startNewcomers();
    tweens.advance(clock);
    for (size_t i = 0; i < components_.size(); ++i)
        if (Component& component = *components_[i]; ticks(component))
            component.guarded([&] { component.animate(); });
    forEachScript([&](Script& script) {
        if (ticks(script))
            script.onLateFrame();
    });
    forEachScript([](Script& script) { script.resumeRoutines(FramePhase::End); });
    settle();
}

// Nothing is drawn before it has started, so no panel flashes up in a pose that its script is about to change.
void Stage::settle() {
    // Starting a component may destroy others, so both steps repeat until nothing is left to free.
    // `startNewcomers` empties its own list, which is why the condition does not test it.
    do {
        freeDoomed();
        startNewcomers();
    } while (!doomed_.empty() || !removed_.empty());
}

void Stage::tellFocus(bool focused) {
    forEachScript([&](Script& script) {
        if (!script.running())
            return;
        script.onFocus(focused);
        script.onPause(!focused);
    });
}

void Stage::tellSceneEnd() {
    forEachScript([](Script& script) { script.onSceneEnd(); });
}

void Stage::enlist(Component& component) {
    components_.push_back(&component);
    if (auto* script = dynamic_cast<Script*>(&component))
        scripts_.push_back(script);
}

void Stage::startNewcomers() {
    while (!newcomers_.empty()) {
        // Taken out of the member first, as the calls below may add newcomers; those form the next
        // batch. The whole batch is refreshed before its first `onStart`.
        const std::vector<Ref<Component>> batch = std::exchange(newcomers_, {});
        for (const Ref<Component>& component : batch)
            if (component)
                component->refresh();
        // `started_` is set before the call, so `onStart` is not repeated for a component that is
        // listed again.
        for (const Ref<Component>& component : batch)
            if (component && component->running_ && !std::exchange(component->started_, true))
                component->guarded([&] { component->onStart(); });
    }
}

void Stage::freeDoomed() {
    while (!doomed_.empty() || !removed_.empty()) {
        // An object that was listed twice and is already freed reads as absent here.
        for (const Ref<Object>& object : std::exchange(doomed_, {})) {
            if (!object)
                continue;
            object->setActive(false);
            // The whole branch is retired before it is detached, so `onDestroy` runs while the
            // object still hangs in the tree.
            object->forEach([this](Object& each) {
                for (size_t i = 0; i < each.components_.size(); ++i)
                    retire(*each.components_[i]);
            });
            object->detach();
        }
        for (const Ref<Component>& component : std::exchange(removed_, {})) {
            if (!component)
                continue;
            retire(*component);
            std::erase_if(component->object().components_,
                          [gone = component.get()](const auto& owned) { return owned.get() == gone; });
        }
    }
}

// The stage's lists keep raw pointers, so a component must leave them before it is freed. One that
// never woke gets no `onDestroy`.
void Stage::retire(Component& component) {
    if (!component.awake_)
        return;
    component.guarded([&] { component.onDestroy(); });
    std::erase(components_, &component);
    std::erase(scripts_, &component);
}

} // namespace plombix
