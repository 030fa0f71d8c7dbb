#pragma once

#include "menus/settings/SettingsFan.h"

namespace plombix {

// The fan whose buttons spread down and to the right.
class SettingButtonsScript2 : public SettingsFan {
public:
    Ref<Object> rateBtn;

    void settingBtnClick(Ref<Animator> animation); // home and music
    void settingBtnClick();                        // home, music and rate
    void HomeButtonClick(const std::string& scene);
    void MusicBtnClick();
    void RateButtonClick();

private:
    Vec2 homeAtRest() const { return {-6, placeOf(settingBtn).y}; }
};

} // namespace plombix
