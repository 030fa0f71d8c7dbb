#pragma once

#include "engine/host/Mixer.h"

#include <vector>

namespace plombix {

// The real mixer, playing into memory at the pace of the game's frames.
class Recorder : public Mixer {
public:
    Recorder();

    void update() override;

    float loudest(float lastSeconds) const;  // the highest sample; 1 is full scale
    float loudness(float lastSeconds) const; // the RMS of the loudest 50 ms, as the ear hears it; 1 is full scale

private:
    explicit Recorder(ALCdevice* device);

    ALCdevice* device_;
    std::vector<float> peaks_;   // of each frame so far
    std::vector<float> squares_; // the mean square of each frame so far
};

} // namespace plombix
