#pragma once

#include "scenes/pieces/Pictures.h"

// The colours that the clinic's models need beyond those of the drawn art.
namespace plombix::palette {

inline const Color Red = rgb(0xff6b5e);
inline const Color Blush = rgb(0xffc2cf);
inline const Color Brown = rgb(0xc98a5e);
inline const Color Steel = rgb(0xcfdcee);

} // namespace plombix::palette
