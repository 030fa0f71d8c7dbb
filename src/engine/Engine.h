#pragma once

// All that a script or a scene builder uses of the engine.

#include "engine/Animator.h"
#include "engine/App.h"
#include "engine/AudioSource.h"
#include "engine/Collider.h"
#include "engine/Image.h"
#include "engine/Particles.h"
#include "engine/PerRun.h"
#include "engine/PointerTarget.h"
#include "engine/Script.h"
#include "engine/Tween.h"
#include "engine/TweenComponent.h"
