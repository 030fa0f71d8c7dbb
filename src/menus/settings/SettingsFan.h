#pragma once

#include "engine/Engine.h"

namespace plombix {

// What both settings fans are made of: a button out of which others slide, one of them the music switch.
class SettingsFan : public Script {
public:
    Ref<Object> settingBtn;
    Ref<Object> homeBtn;
    Ref<Object> musicBtn;
    Ref<Image> imgMusicBtn;
    Sprite musicOnSprite;
    Sprite musicOffSprite;

    bool isOpen() const { return !settingClick; }

protected:
    struct Slide {
        Ref<Object> button;
        Vec2 to;
        float delay = 0;
    };

    static Vec2 placeOf(const Ref<Object>& button) { return Vec2(button->localPosition); }
    static bool musicIsOn();

    // Plays whichever is due. The settings button is deaf until the last slide of the list has ended.
    void toggleFan(const std::vector<Slide>& opening, const std::vector<Slide>& closing);
    void showMusicFace();

private:
    void onStart() override { showMusicFace(); }

    void finishSlides();

    bool settingClick = true; // closed
    std::vector<Ref<PositionTween>> slides;
};

} // namespace plombix
