#pragma once

#include "engine/Engine.h"

// What tells a child who cannot read what to do next. Hints are made shown; hide those that a script reveals.
namespace plombix {

// The swelling that marks a tool's turn; it is made switched off. It swells from the scale that the object has now.
ScaleTween& pulse(Object& object, float swell = 1.14f);

// A turning ring around the place that the held tool must reach.
Object& ringHint(Object& parent, Vec2 at, float diameter = 120);
Image& turningRing(Object& parent, Vec2 at, float diameter); // its picture alone, for scripts that switch images

// A hand that acts out the gesture, over and over.
Object& tapHint(Object& parent, Vec2 at);
Object& rubHint(Object& parent, Vec2 at, Vec2 reach = {50, 0});
Object& dragHint(Object& parent, Vec2 from, Vec2 to);

// Lets a scene react to what its scripts do, without their knowing. It watches for as long as `owner` is shown.
void cue(Object& owner, std::function<bool()> holds, Action onBegin, Action onEnd = {});

// From now on the hint or effect is shown exactly while that holds.
Object& showWhile(Object& shown, std::function<bool()> holds);

// From now on the object's opacity follows that amount, from 0 to 1; given a time, it fades out no quicker.
void fadeWith(Object& object, std::function<float()> amount, float leastFadeOut = 0);

} // namespace plombix
