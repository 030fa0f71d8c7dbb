#pragma once

#include <string_view>

namespace plombix {

// The stored index into `count` things, or 0 when it points at none of them.
int storedIndex(std::string_view key, int count);

// Adds to a stored count, which stops at the largest int.
void addToStored(std::string_view key, int amount);

} // namespace plombix
