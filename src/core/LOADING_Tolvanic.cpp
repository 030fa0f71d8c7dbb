/*
 * Grows and shrinks one randomly drawn star after another until the list is empty.
 */
#include "core/LOADING_Tolvanic.h"

namespace plombix {

Routine LOADING_Tolvanic::twinkle() {
    while (!stars.empty()) {
        // A lone star has no other to change with, so without the size check this would spin
        // forever.
        while (num == prev && stars.size() > 1)
            num = randomInt(0, std::ssize(stars));
        prev = num;
        tween(stars[num]).scaleTo(1, linear(0.2f));
        co_await seconds(0.4f);
        tween(stars[num]).scaleTo(0, linear(0.2f));
        co_await seconds(0.4f);
    }
}

} // namespace plombix
