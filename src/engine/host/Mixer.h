#pragma once

#include "engine/Speaker.h"

#include <AL/alc.h>

#include <map>
#include <memory>

namespace plombix {

// Sound through OpenAL. Every voice is decoded as it plays, so starting a long tune costs no more than a click.
class Mixer : public Speaker {
public:
    // The machine's sound device, or silence when there is none.
    static std::shared_ptr<Speaker> open();

    // Takes over a device that is open; `attributes` are those of its context.
    Mixer(ALCdevice* device, const int* attributes);
    ~Mixer() override;

    void play(Voice voice, const Sound& sound, bool loop) override;
    void adjust(Voice voice, float volume, float pitch) override;
    void stop(Voice voice) override;
    void setSuspended(bool suspended) override;
    void update() override;

private:
    class Stream;

    ALCdevice* device_;
    ALCcontext* context_;
    std::map<Voice, std::unique_ptr<Stream>> streams_;
};

} // namespace plombix
