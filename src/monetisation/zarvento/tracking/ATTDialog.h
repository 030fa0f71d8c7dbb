#pragma once

#include "engine/Engine.h"

namespace plombix {

// Explains the phone's tracking prompt before it comes, and passes its answer on to the component.
class ATTDialog : public Script {
public:
    Ref<Object> portrait;
    Ref<Object> landscape;

    void OKClicked();
    void AuthorizationTrackingReceived(int status);

private:
    void onStart() override;
};

} // namespace plombix
