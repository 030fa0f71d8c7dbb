#pragma once

#include "engine/Engine.h"

namespace plombix {

// Scales its object so that a canvas of the given size just fits the view.
class CanvasScaler : public Component {
public:
    void setReferenceResolution(Vec2 size) {
        const Vec2 fit = screen().view().size() / size;
        object().setScale(glm::min(fit.x, fit.y));
    }
};

} // namespace plombix
