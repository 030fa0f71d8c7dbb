#pragma once

#include "engine/Component.h"

#include <vector>

namespace plombix {

// A component whose kind keeps a list of those that are running, in the order in which they began.
template <class Kind> class Listed : public Component {
public:
    static const std::vector<Kind*>& listed() { return list_; }

protected:
    void onEnable() override { list_.push_back(static_cast<Kind*>(this)); }
    void onDisable() override { std::erase(list_, static_cast<Kind*>(this)); }

private:
    static inline std::vector<Kind*> list_;
};

} // namespace plombix
