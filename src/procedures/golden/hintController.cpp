/*
 * Switches hint images on or off up to a last index, passing over those marked done. With the file
 * at index 1, the plain form covers hints 0 and 1.
 */
#include "procedures/golden/hintController.h"

#include "procedures/golden/hintItem.h"
#include "procedures/golden/smoothingTool.h"

namespace plombix {

void hintController::show(const Hints& hints, bool isSpecial, bool shown) {
    const int last = isSpecial ? static_cast<int>(hints.size()) - 1 : *smoothingTool::toolCount;
    for (int i = 0; i <= last; ++i)
        if (Object& hint = *hints.at(i); !hint.get<hintItem>().isDone)
            hint.get<Image>().setEnabled(shown);
}

} // namespace plombix
