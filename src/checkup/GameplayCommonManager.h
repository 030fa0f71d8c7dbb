#pragma once

#include "core/Fade.h"

#include <array>

namespace plombix {

// Conducts the check-up: offers its four tools one at a time, then chooses the treatment that follows.
class GameplayCommonManager : public Script {
public:
    static constexpr int ToolCount = 4;

    Ref<Object> character1, character2, character3, character4;
    Ref<Object> tray;
    std::array<Ref<Object>, ToolCount + 1> bottomBarTools; // by tool number, so the first is empty
    int processedTool = 1;                                 // the tool on offer; past the last when all are done
    Ref<Object> careerDetailPopup;

    void NextTool() { start(setTray()); }
    void GamePlayEnd() { start(GamePlayEndE()); }

private:
    void onStart() override;
    void onFrame() override;
    void SelectedPlayer();
    void DisableAll();
    void OpenCareerDetailPopup();
    Routine setTray();
    Routine GamePlayEndE();

    std::array<Ref<Object>, 4> characters() const { return {character1, character2, character3, character4}; }
    Object& offeredTool() const { return *bottomBarTools.at(processedTool); }

    int i = 0; // the patient shown
    Ref<Fade> _fade;
};

} // namespace plombix
