#pragma once

#include "engine/Engine.h"

namespace plombix {

// Holds the game up until the network is back, when the configuration asks for that.
class NoInternetDialog : public Script {
public:
    Ref<Object> landscape;
    Ref<Object> portrait;

    void quite();
    void retry();

private:
    void onEnable() override;
};

} // namespace plombix
