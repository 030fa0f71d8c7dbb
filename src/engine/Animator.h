#pragma once

#include "engine/Ease.h"
#include "engine/Image.h"
#include "engine/Object.h"

#include <deque>
#include <map>

namespace plombix {

template <class Value> struct Keyframe {
    float time;
    Value value;
    Ease ease = Ease::InOutSine; // on the way to this key
};

template <class Value> using Curve = std::vector<Keyframe<Value>>;

// Keyframes and events over a stretch of time, built in one expression:
//   Clip("Nod", 1).angle(head, {{0, 0}, {0.5f, 8}, {1, 0}}).event(1, action(script, &Patient::Sigh))
class Clip {
public:
    Clip(std::string name, float length) : name_(std::move(name)), length_(length) {}

    Clip& looping();
    Clip& then(std::string nextClip);
    Clip& position(Object& target, Curve<Vec2> keys);
    Clip& position3(Object& target, Curve<Vec3> keys);
    Clip& angle(Object& target, Curve<float> keys);
    Clip& euler(Object& target, Curve<Vec3> keys);
    Clip& scale(Object& target, Curve<float> keys);
    Clip& opacity(Object& target, Curve<float> keys);
    Clip& fill(Image& target, Curve<float> keys);
    Clip& frames(Image& target, std::vector<Sprite> sprites); // spread evenly over the clip
    Clip& event(float time, Action call);

    // Any other track. It is passed over once its target is gone.
    template <class Target, class Value, class Setter> Clip& track(Target& target, Curve<Value> keys, Setter set) {
        tracks_.push_back([target = Ref<Target>(target), keys = std::move(keys), set](float time) {
            if (target)
                set(*target, sample(keys, time));
        });
        return *this;
    }

private:
    friend class Animator;

    template <class Value> static Value sample(const Curve<Value>& keys, float time) {
        for (size_t i = 1; i < keys.size(); ++i)
            if (const auto& from = keys[i - 1], &to = keys[i]; time < to.time)
                return glm::mix(from.value, to.value, eased(to.ease, (time - from.time) / (to.time - from.time)));
        return keys.at(keys.size() - 1).value;
    }

    std::string name_;
    float length_;
    bool loops_ = false;
    std::string next_;
    std::vector<std::function<void(float)>> tracks_;
    std::vector<std::pair<float, Action>> events_;
};

// Plays clips: by name, or through transitions that its parameters set off. Switched off, it holds its pose.
class Animator : public Component {
public:
    struct Transition {
        std::string parameter;
        std::string to;
        float value = 1;    // which the parameter must have; a trigger or a true flag is 1
        std::string from{}; // any clip, or none, when empty
    };

    float speed = 1;
    Time time = Time::Game;

    Animator& add(Clip clip);
    Animator& addEntry(Clip clip); // played from its start each time the object is activated
    Animator& addTransition(Transition transition);

    void play(const std::string& clip);
    void play();                         // the clip that was added first
    void queue(const std::string& clip); // after the one that is playing
    void stop();
    bool isPlaying() const { return playing_; }
    std::string currentClip() const { return current_ ? current_->name_ : ""; }

    void setTrigger(const std::string& name); // holds until a transition has used it
    void setParameter(const std::string& name, float value);

private:
    struct Parameter {
        float value = 0;
        bool isTrigger = false;
    };

    void onEnable() override;
    void dropWork() override;
    void animate() override;
    void followTransitions();
    void finishClip();
    Parameter& parameter(const std::string& name);

    std::deque<Clip> clips_;
    std::vector<Transition> transitions_;
    std::map<std::string, Parameter> parameters_;
    std::string entry_;
    std::deque<std::string> queued_;
    const Clip* current_ = nullptr;
    bool playing_ = false;
    float elapsed_ = 0;
    float toldUpTo_ = 0; // events up to this time have been sent
};

} // namespace plombix
