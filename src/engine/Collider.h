#pragma once

#include "engine/Object.h"

#include <array>

namespace plombix {

class Script;

// A 2D trigger box that turns and scales with its object. The scripts on both objects hear of each contact.
class Collider : public Component {
public:
    using Corners = std::array<Vec2, 4>;

    explicit Collider(Vec2 size, Vec2 offset = Vec2(0)) : size(size), offset(offset) {}

    Vec2 size;
    Vec2 offset;
    bool passive = false; // it waits to be touched: two such never meet, and cost nothing while they are alone

    const std::string& tag() const { return object().tag; }
    Vec2 centre() const { return transformed(object().worldMatrix(), offset); }
    Corners corners() const;

private:
    friend class Contacts;

    void onEnable() override;
    void onDestroy() override;

    uint64_t spell_ = 0; // tells each time it is switched on from all others
};

// Who touches whom on one stage.
class Contacts {
public:
    static constexpr float StepTime = 0.02f;

    void step();

private:
    friend class Collider;

    struct Side {
        Ref<Collider> collider;
        uint64_t spell;

        bool live() const { return collider && collider->running() && collider->spell_ == spell; }
        bool operator==(const Side& other) const { return spell == other.spell; }
    };
    using Pair = std::pair<Side, Side>;

    std::vector<Pair> overlaps() const;
    void takeLeaveOf(const Collider& doomed) const;
    static void tell(const Pair& pair, void (Script::*event)(Collider&));

    std::vector<Side> sides_;
    std::vector<Pair> touching_;
    uint64_t spells_ = 0;
};

} // namespace plombix
