#pragma once

#include "engine/Engine.h"

namespace plombix {

// The lock over patient 3 or 4, which a rewarded video removes for good.
class WatchVideoScript : public Script {
public:
    static inline PerRun<int> currentID{0}; // the lock that asked for a video last

    int id = 0; // the patient
    Ref<Object> tv;
    Ref<Object> play;
    Ease anim = Ease::Linear;
    std::vector<Ref<Image>> imagesForColor; // grey while locked
    Ref<Object> VideoLockGO;

    WatchVideoScript() { answers("Animate", &WatchVideoScript::Animate); }

    void ShowVideo();
    void Unlocking();
    void Animate();

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override { cancelCalls("Animate"); }

    const char* watchedKey() const;
    void rewarded();
};

} // namespace plombix
