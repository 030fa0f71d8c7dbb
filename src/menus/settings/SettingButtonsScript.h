#pragma once

#include "menus/settings/SettingsFan.h"

namespace plombix {

// The fan whose two buttons drop straight down.
class SettingButtonsScript : public SettingsFan {
public:
    void settingBtnClick();
    void HomeButtonClick(const std::string& scene);
    void MusicBtnClick(); // only stores the switch: music that is playing plays on
};

} // namespace plombix
