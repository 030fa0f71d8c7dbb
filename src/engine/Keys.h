#pragma once

#include <optional>
#include <set>
#include <string_view>
#include <utility>

namespace plombix {

// Escape is the phone's back key. The rest are development keys.
enum class Key { A, D, E, K, N, P, Q, R, S, W, Left, Right, Escape };

// "Escape", "Left", "A" and so on.
std::optional<Key> keyNamed(std::string_view name);

class Keys {
public:
    explicit Keys(bool developmentKeys) : developmentKeys_(developmentKeys) {}

    bool wentDown(Key key) const { return wentDown_.contains(key); } // in this frame
    bool held(Key key) const { return held_.contains(key) || wentDown(key); }

    // From the host.
    void press(Key key);
    void release(Key key) { held_.erase(key); }

    void beginFrame() { wentDown_ = std::exchange(queued_, {}); }

private:
    bool developmentKeys_;
    std::set<Key> queued_;
    std::set<Key> wentDown_;
    std::set<Key> held_;
};

} // namespace plombix
