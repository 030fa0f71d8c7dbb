#pragma once

#include "treatment/GameplayMainManager.h"

namespace plombix {

// Brings the replacement workshop's tools in on their tray, one at a time, and closes the workshop.
class TeethReplacement_Tools_Manager_Script : public Script {
public:
    static inline Ref<TeethReplacement_Tools_Manager_Script> mg;

    std::vector<Ref<Object>> tools; // the plier first, the new tooth last
    Ref<Object> tray;
    int counter = 0;
    float tray_back_pos = 0;
    float tray_in_pos = 0;
    std::vector<Ref<Object>> Scenes;
    int germs = 0; // burnt away so far
    Ref<Object> popup;
    Ref<GameplayMainManager> _dentistManager;

    TeethReplacement_Tools_Manager_Script();

    void ToolEnter();
    void ToolExit();
    void TrayBack();
    void IncreaseCounter() { ++counter; }
    void Gameplay_End() { start(GameplayEnd_E()); }

private:
    void onStart() override;
    void SetTray();
    void ToolClose();
    Routine GameplayEnd_E();
};

// The running sequencer, as its tools call it.
inline TeethReplacement_Tools_Manager_Script& replacementSequencer() {
    return *TeethReplacement_Tools_Manager_Script::mg;
}

} // namespace plombix
