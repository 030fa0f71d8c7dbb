/*
 * Animates a patient's lock until a rewarded video has been watched, then takes the lock away and
 * stores the fact. ShowVideo() hands rewarded() to the advert wrapper, and both rewarded() and a
 * later onCreate() end in Unlocking().
 */
#include "menus/selection/WatchVideoScript.h"

#include "core/MyConstants.h"
#include "core/MyUtils.h"
#include "menus/Transitions.h"
#include "monetisation/AdvertismentWrapper.h"

namespace plombix {

void WatchVideoScript::onCreate() {
    if (MyUtils::GetBool(watchedKey()))
        Unlocking();
}

void WatchVideoScript::onEnable() {
    if (VideoLockGO->activeSelf())
        callEvery("Animate", 1, 2);
}

const char* WatchVideoScript::watchedKey() const {
    // An id other than 3 uses the key of patient 4.
    return id == 3 ? MyConstants::CHAR_PLAYED_3_VideoWatched : MyConstants::CHAR_PLAYED_4_VideoWatched;
}

void WatchVideoScript::Animate() {
    tween(tv).play(Channel::Rotation, TweenStyle::Punch, {0, 0, -10},
                   {.time = 0.5f, .ease = anim, .space = Local, .swings = 1});
    // The beat waits 0.5 s, the length of the swing above, so the two movements follow one
    // another.
    beatTwice(*play, 1, 1.2f, local(0.1f, anim).after(0.5f));
}

void WatchVideoScript::ShowVideo() {
    AdvertismentWrapper::Instance()->ShowRewardedAd(action(*this, &WatchVideoScript::rewarded), [] {});
    currentID = id;
}

void WatchVideoScript::rewarded() {
    // currentID is shared by the locks, so a reward counts only for the one that asked last.
    if (id != currentID)
        return;
    MyUtils::SetBool(watchedKey(), true);
    Unlocking();
}

void WatchVideoScript::Unlocking() {
    cancelCalls("Animate");
    VideoLockGO->setActive(false);
    for (const Ref<Image>& image : imagesForColor)
        image->color = White;
}

} // namespace plombix
