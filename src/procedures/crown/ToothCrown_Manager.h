#pragma once

#include "treatment/GameplayMainManager.h"

namespace plombix {

// Slides the crown workshop's tools in, one at a time, and closes the workshop.
class ToothCrown_Manager : public Script {
public:
    static inline Ref<ToothCrown_Manager> instance;

    std::vector<Ref<Object>> tools; // their slots: the marker's before the laser's, the brace's last
    int toolNo = 0;
    Ref<Object> popup;
    Ref<GameplayMainManager> _dentistManager;

    ToothCrown_Manager();

    void ToolIn();
    void ToolOut();

private:
    void onCreate() override { instance = this; }
    void onStart() override { ToolIn(); }
    Routine GameplayEnd();

    Ref<Object> currTool;
};

} // namespace plombix
