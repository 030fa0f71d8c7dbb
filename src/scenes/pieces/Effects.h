#pragma once

#include "engine/Engine.h"

// Particle effects. Each is made hidden and runs while it is shown, unless it says otherwise.
namespace plombix {

Object& effect(Object& parent, const std::string& name, Vec2 at, ParticleStyle style);

// Over finished work.
Object& sparkles(Object& parent, Vec2 at, Vec2 area = Vec2(120));

// Rising from foam or a stream of air.
Object& bubbles(Object& parent, Vec2 at, Vec2 area = Vec2(80));

// Rains over the whole screen, in front of popups. It is made shown, and waits for `play`.
Object& confetti(Object& parent);

} // namespace plombix
