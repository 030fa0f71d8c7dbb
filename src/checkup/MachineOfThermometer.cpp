/*
 * Raises the reading from 50 by one every 0.1 s, so a target of 100 takes about 5 s, then makes it
 * swell briefly.
 */
#include "checkup/MachineOfThermometer.h"

namespace plombix {

Routine MachineOfThermometer::countUp() {
    for (const int random = randomInt(98, 104); value < random;) {
        ++value;
        co_await seconds(0.1f);
        txtValue->text = txtValueThermometer->text = toText(value);
    }
    tween(txtValue->object()).scaleTo(1.2f, linear(0.15f));
    co_await seconds(0.15f);
    tween(txtValue->object()).scaleTo(1, linear(0.15f));
}

} // namespace plombix
