/*
 * Moves a panel by 700 to either side of its middle, and ignores clicks from the start of a slide
 * until enale_ON() runs and recolours the arrows.
 */
#include "menus/selection/Selection_Sorvel.h"

namespace plombix {

void Selection_Sorvel::OnClick_Left() {
    // A left click moves the panel to the right, so it is taken at -700 and 0 but refused at 700.
    if (enable && chair->localPosition.x <= 0)
        slide(Spacing, 0.5f);
}

void Selection_Sorvel::OnClick_right() {
    if (enable && chair->localPosition.x >= 0)
        slide(-Spacing, 0.3f);
}

void Selection_Sorvel::slide(float distance, float restFor) {
    enable = false;
    tween(chair).moveToX(chair->localPosition.x + distance, local(0.3f, Ease::Spring));
    callLater("enale_ON", restFor);
}

void Selection_Sorvel::enale_ON() {
    constexpr Color Grey{0.5f, 0.5f, 0.5f, 1};
    enable = true;
    // The limit of 600 lies short of the 700 stop, so a panel that is slightly off its place still
    // counts as being at the end.
    const float x = chair->localPosition.x;
    leftButton->get<Image>().color = x >= 600 ? Grey : White;
    rightbutn->get<Image>().color = x <= -600 ? Grey : White;
}

} // namespace plombix
