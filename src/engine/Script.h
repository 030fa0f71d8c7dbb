#pragma once

#include "engine/Object.h"
#include "engine/Routine.h"

#include <map>

namespace plombix {

class Collider;

// The base of all game behaviour. Its routines and delayed calls end when its object is deactivated, and those started
// while it is inactive never run; switching only the script off leaves them running.
class Script : public Component {
public:
    // Runs the routine up to its first wait. A name lets `stop` end it.
    void start(Routine routine, std::string name = {});
    void stop(std::string_view name);
    void stopAllRoutines();

    // Delayed calls, in game time. A name must be one that this script `answers`.
    void callLater(std::string name, float delay);
    void callEvery(std::string name, float firstDelay, float interval);
    void after(float delay, Action call);
    void cancelCalls(std::string_view name);
    void cancelAllCalls();
    bool isCalling(std::string_view name) const;

    // Runs the method of that name; false when this script answers none.
    bool receive(std::string_view name);

    template <class T> T& get() const { return object().get<T>(); }

protected:
    // Makes a method reachable by messages and calls by name; call it in the constructor.
    // A routine is started under that name.
    template <class Self, class Result> void answers(std::string name, Result (Self::*method)()) {
        methods_[name] = [self = static_cast<Self*>(this), method, name] {
            if constexpr (std::same_as<Result, Routine>)
                self->start((self->*method)(), name);
            else
                (self->*method)();
        };
    }

    virtual void onStep() {} // before each step of the contacts
    virtual void onFrame() {}
    virtual void onLateFrame() {} // after routines, tweens and animators
    virtual void onContactEnter(Collider& /*other*/) {}
    virtual void onContactStay(Collider& /*other*/) {}
    virtual void onContactExit(Collider& /*other*/) {}
    virtual void onFocus(bool /*focused*/) {}
    virtual void onPause(bool /*paused*/) {} // the app went to the background or came back
    virtual void onSceneEnd() {}             // heard by the scripts that outlive it

private:
    friend class Stage;
    friend class Contacts;

    struct Call {
        std::string name;
        Action run;
        double due;
        std::optional<float> interval;
        bool over = false;
    };

    void schedule(std::string name, Action run, float delay, std::optional<float> interval);
    Action callByName(std::string name);
    void runDueCalls();
    void resumeRoutines(FramePhase phase);
    void dropWork() final;

    std::map<std::string, Action, std::less<>> methods_;
    std::vector<std::unique_ptr<Strand>> strands_;
    std::vector<Call> calls_;
};

} // namespace plombix
