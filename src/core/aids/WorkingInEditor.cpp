/*
 * Renames the listed objects from Char_1 upward and adds coins to the stored balance.
 */
#include "core/aids/WorkingInEditor.h"

namespace plombix {

void WorkingInEditor::changeNameAndTexts() {
    for (size_t i = 0; i < _gos.size(); ++i)
        _gos[i]->name = toText("Char_", i + 1);
}

void WorkingInEditor::addcoins() {
    constexpr int Gift = 10000;
    // Capping the balance before the addition keeps the sum from overflowing int.
    const int coins = std::min(preferences().getInt("coins"), std::numeric_limits<int>::max() - Gift);
    preferences().setInt("coins", coins + Gift);
}

} // namespace plombix
