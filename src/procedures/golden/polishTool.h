#pragma once

#include "procedures/golden/GoldsmithTool.h"
#include "procedures/golden/changeToothImage.h"

namespace plombix {

// The last tool: two passes, each on a spot of its own and each followed by a timer. Then it closes the panel.
class polishTool : public GoldsmithTool {
public:
    static constexpr Vec2 TimerParked{-558, 268};

    Ref<Image> stationary;
    Ref<Image> movable;
    Ref<Image> hint;
    Ref<Object> timer; // has the tween that slides it in; its first child is the filled image
    Ref<Object> goldShade2;
    Ref<Image> movableToolChild; // the gold that gathers on the mop
    Ref<Object> smoothingToolGO;
    Ref<Object> polishToolMovableBackImg;
    Ref<changeToothImage> _changeToothImage;

    polishTool() : GoldsmithTool(0.4f) { answers("ImgFillAmount", &polishTool::ImgFillAmount); }

    void ImgFillAmount();

private:
    void onStart() override { polishToolMovableBackImg->setActive(false); }
    void onTakenUp() override;
    void onDragged() override { showWorking(true); }
    void onPutDown() override;
    void onContactStay(Collider& other) override;
    void showWorking(bool working);
    void finishPass(Collider& spot);
    Image& timerFill() const { return timer->child(0).get<Image>(); }
    Routine IE_ReturnTool();
    Routine IE_ImgFillAmount();
    Routine ResetFillAmount();

    float alphaFadeIn = 0; // how far the pass has come
    float alphaFadeIn_Tool = 0;
    float fillAmount = 0;
    int toolCount = 0; // passes done
};

} // namespace plombix
