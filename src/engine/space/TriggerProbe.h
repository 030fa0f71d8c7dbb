#pragma once

#include "engine/Script.h"
#include "engine/space/Listed.h"

namespace plombix {

// A volume that probes can enter.
class Solid : public Listed<Solid> {
public:
    virtual bool touches(Vec3 centre, float radius) const = 0;
};

// Its radius is in world units.
class SphereCollider : public Solid {
public:
    explicit SphereCollider(float radius) : radius_(radius) {}

    bool touches(Vec3 centre, float radius) const override;

private:
    float radius_;
};

// A component that hears of it when its object, as a probe or as a solid, meets another.
class TriggerListener {
public:
    virtual void onTriggerEnter(Object& other) = 0;

protected:
    ~TriggerListener() = default;
};

// A moving sphere that meets solids. Once it is switched off it meets no more, not even within the same step.
class TriggerProbe : public Script {
public:
    explicit TriggerProbe(float radius) : radius_(radius) {}

private:
    void onStep() override;
    void onDisable() override { touching_.clear(); }

    float radius_;
    std::vector<Ref<Solid>> touching_;
};

} // namespace plombix
