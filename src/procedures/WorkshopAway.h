#pragma once

namespace plombix {

// The crown and the replacement workshop close by sliding their body up to this height.
inline constexpr float WorkshopAway = 1300;

} // namespace plombix
