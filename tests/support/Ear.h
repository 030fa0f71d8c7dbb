/*
 * Replaces real sound output with a record: play counts each request by sound name, and loops are
 * also held by voice until stop.
 */
#pragma once

#include "engine/Speaker.h"

#include <map>
#include <vector>

namespace plombix {

// A speaker that notes what it is asked to play.
class Ear : public Speaker {
public:
    int timesHeard(const std::string& sound) const { return heard_.contains(sound) ? heard_.at(sound) : 0; }
    bool heard(const std::string& sound) const { return timesHeard(sound) > 0; }
    // Clears the counts only; a loop that is still running stays in loopsPlaying.
    void forget() { heard_.clear(); }

    std::vector<std::string> loopsPlaying() const {
        std::vector<std::string> names;
        for (const auto& [voice, name] : loops_)
            names.push_back(name);
        return names;
    }

    void play(Voice voice, const Sound& sound, bool loop) override {
        ++heard_[sound.name];
        if (loop)
            loops_[voice] = sound.name;
    }

    // Erasing a voice that has no loop does nothing, so one-shots may be stopped too.
    void stop(Voice voice) override { loops_.erase(voice); }

private:
    std::map<std::string, int> heard_;
    std::map<Voice, std::string> loops_;
};

} // namespace plombix
