#pragma once

namespace plombix {

// The crown and the replacement workshop close by sliding their body up to this height, and are gone when the slide
// ends, that many seconds after it begins.
inline constexpr float WorkshopAway = 1300;
inline constexpr float WorkshopLeaving = 0.7f;

} // namespace plombix
