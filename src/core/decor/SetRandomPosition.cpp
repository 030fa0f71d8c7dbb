/*
 * Draws one index, rangeMax included, and puts every listed object on its own anchor at that
 * index.
 */
#include "core/decor/SetRandomPosition.h"

namespace plombix {

void SetRandomPosition::SetRandomPositionMethod() {
    newPositionIndex = randomInt(rangeMin, rangeMax + 1);
    for (const ObjectSetup& setup : objects)
        setup.objectToSet->setPosition(setup.positions.at(newPositionIndex)->position());
}

} // namespace plombix
