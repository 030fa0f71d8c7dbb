#pragma once

#include "engine/Engine.h"

namespace plombix {

// The game's own first-run question. The game stands still until it is answered.
class ConsentScript : public Script {
public:
    std::string PrivacyPolicy;
    Ref<Object> dialog;

    static bool showConsent();
    static bool getuserconsent();

    void Yes();
    void No();
    void Decline(); // asks again at the next launch
    void openPrivacyPolicy();
    void ShowConsentDialog() { dialog->setActive(true); }

private:
    void onStart() override;
    void onDestroy() override;
    void close(bool agreed);
};

} // namespace plombix
