// What is on the screen during a level.
#include "classic/TasksIcon.h"
#include "scenes/clinic/screens/Fittings.h"
#include "scenes/clinic/screens/Pain.h"
#include "scenes/clinic/screens/Screens.h"

namespace plombix {

namespace {

// The icon starts hidden, with its growing tween off, its tick hidden and its count empty. The
// tick and the count are children of the icon, so they scale and vanish with it.
Object& taskIcon(Object& row, GPType type) {
    Object& icon = picture(row, taskSprite(type)).object().setScale(0.86f).setActive(false);
    icon.attach<ScaleTween>(0.86f, 1.1f, 0.3f).setEnabled(false); // the task in hand is the big one
    auto& task = icon.attach<TasksIcon>();
    task.teethNoX = headline(icon, "", {26, -30}, 34);
    task.Tick = picture(icon, "clinic/tick", {22, -24}).object().setScale(0.8f).setActive(false);
    return icon;
}

void taskRow(Object& parent, UIHandler& ui) {
    Object& steel = tray(parent, {0, -548}, {620, 176}).object();
    Object& row = steel.add("Tasks", Vec2(0, 8)).setScale(1.25f);
    ui.taskLine = picture(row, "clinic/task/line").object();
    // The empty entry keeps index 0 occupied, so the icons that follow sit at 1 for Braces, 2 for
    // Change, 3 for Color, 4 for Dirt, 5 for Fill and 6 for Shape. Reordering the list below moves
    // those indices.
    ui.TasksImages.emplace_back(); // no level has a Bling task
    for (const GPType type : {GPType::Braces, GPType::Change, GPType::Color, GPType::Dirt, GPType::Fill, GPType::Shape})
        ui.TasksImages.emplace_back(taskIcon(row, type));
}

} // namespace

void hud(Object& parent, UIHandler& ui) {
    Object& panel = parent.add("gamePlayPanel").setActive(false);
    ui.gamePlayPanel = panel;
    taskRow(panel, ui);
    ui.painBar = painBar(panel);
    // The pause button hangs on the parent and not on gamePlayPanel, so showing that panel does
    // not show the button; it has to be switched on by itself.
    ui.pausebutton = roundButton(parent, "Pause", Tint::Orange, "pause", {330, 470}, action(ui, &UIHandler::PauseBtn))
                         .object()
                         .setActive(false);
}

void pausePopup(Object& parent, UIHandler& ui) {
    Object& root = parent.add("PausePanel");
    root.layer = Layer::Popup;
    ui.PausePanel = root;
    // The root stays active while the popup is shut. Unlike the veil in popup(), this one has no
    // tween and is simply switched off, while the panel is shut by its tween.
    veil(root, "Overlay").object().setActive(false);
    Object& body = panel(root, "popUp", {660, 560}, "Pause");
    popsOpen(body).jump(false);
    picture(body, "menu/tooth_asleep", {0, 70});
    roundButton(body, "Home", Tint::Blue, "home", {-220, -150}, withClick(ui, action(ui, &UIHandler::HomeButton)));
    wideButton(body, "Resume", Tint::Green, "play", {0, -150}, action(ui, &UIHandler::resumebutton), 260);
    roundButton(body, "Restart", Tint::Orange, "restart", {220, -150}, action(ui, &UIHandler::Restart));
}

} // namespace plombix
