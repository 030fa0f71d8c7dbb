#pragma once

#include "engine/host/Mixer.h"

#include <vector>

namespace plombix {

// The real mixer, playing into memory at the pace of the game's frames.
class Recorder : public Mixer {
public:
    Recorder();

    void update() override;

    // The peak of each frame so far; 1 is full scale.
    const std::vector<float>& peaks() const { return peaks_; }
    float loudest(float lastSeconds) const;

private:
    explicit Recorder(ALCdevice* device);

    ALCdevice* device_;
    std::vector<float> peaks_;
};

} // namespace plombix
