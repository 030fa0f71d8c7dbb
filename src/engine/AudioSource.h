#pragma once

#include "engine/Component.h"
#include "engine/Speaker.h"

#include <vector>

namespace plombix {

// Plays in real time, whatever the time scale, and falls silent with its object.
// It keeps its own count of what is playing, so the game behaves the same with and without a sound device.
class AudioSource : public Component {
public:
    explicit AudioSource(Sound clip = {}, bool loop = false) : clip(std::move(clip)), loop(loop) {}

    Sound clip;
    bool loop;
    float volume = 1;
    float pitch = 1;

    void play();                       // its clip, from the beginning
    void playOnce(const Sound& sound); // over whatever it is playing
    void stop();
    bool isPlaying() const { return !voices_.empty(); }

private:
    struct Playing {
        Speaker::Voice voice;
        float secondsLeft;
        bool isOwnClip;
    };

    void begin(const Sound& sound, bool loops, bool isOwnClip);
    void stopIf(const std::function<bool(const Playing&)>& ends);
    void animate() override;
    void onDisable() override { stop(); }
    void dropWork() override { stop(); }

    std::vector<Playing> voices_;
};

} // namespace plombix
