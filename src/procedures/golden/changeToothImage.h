#pragma once

#include "engine/Engine.h"

namespace plombix {

// Cross-fades the tooth's pictures and closes the panel. It stands outside the panel, so as to outlast it.
class changeToothImage : public Script {
public:
    Ref<Object> BGPopUp; // has the scale tween that opened it
    Ref<Object> Tray;    // has the position tween that raised it
    Ref<Object> GreenSmoke;
    Ref<Object> GoldToothPanel;
    Ref<Object> goldenTeethTray;

    changeToothImage();

    void FadeIn(Object& currentImageGO);
    void FadeOut(Object& previousImageGO);
    void ChangeImage(Object& previousImage, Object& currentImage);
    void FadeInStart();
    void FadeOutStart();
    void GoldToothPanelDisable();

private:
    Routine IE_PanelDisable();

    // Each fades with all that lies on it, so the dents go with the dented tooth.
    Ref<Object> previousImageGObj;
    Ref<Object> currentImageGObj;
    float alphaFadeOut = 1;
    float alphaFadeIn = 0;
};

} // namespace plombix
