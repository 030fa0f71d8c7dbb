#pragma once

#include "engine/Engine.h"

namespace plombix {

// The clinic's own sound, under its own two switches "Sound" and "Music".
class AudioManager : public Script {
public:
    // Indexes into `sounds`.
    enum Effect {
        ScraperMotor = 0,
        ScraperWater = 1,
        PlierGrip = 2,
        ToolChange = 3,
        PullCreak = 5,
        PullStretch = 6,
        ScrapeHit = 7,
        Filling = 8,
        Painting = 9,
        BracketPlaced = 10,
        Shaping = 11,
        LevelEnd = 12,
        LevelWon = 13,
        ToothDone = 15,
        CoinsClaimed = 16,
    };

    static inline Ref<AudioManager> instance;

    std::vector<Ref<AudioSource>> sounds;
    Ref<AudioSource> music;

    static bool effectsOn();

    void PlaySFX(int index);
    void PlaySFXOneShot(int index);
    void StopSFX(int index);
    // Called every frame, these wind a loop's pitch up or down.
    void SoundLerpOn(int index);
    void SoundLerpOff(int index);
    void Music(bool on);
    void SFX(bool on);

private:
    void onCreate() override;
    void onStart() override;
    void windPitch(int index, float target);
};

} // namespace plombix
