#pragma once

#include "classic/UIHandler.h"

// The clinic's screens. Each adds itself to the parent and hands its parts to the UIHandler.
namespace plombix {

class GameManager;
struct LevelManager;

void clinicMenu(Object& parent, UIHandler& ui, GameManager& game);
void purse(Object& parent, UIHandler& ui);
void rewardBar(Object& parent, UIHandler& ui);
void settings(Object& parent, UIHandler& ui);
void shop(Object& parent, UIHandler& ui, GameManager& game);
void studioPanel(Object& parent, UIHandler& ui);
void patientPanel(Object& parent, UIHandler& ui, GameManager& game);
void hud(Object& parent, UIHandler& ui);
void pausePopup(Object& parent, UIHandler& ui);
void completeScreen(Object& parent, UIHandler& ui, const LevelManager& data);
void failedScreen(Object& parent, UIHandler& ui);

// The splash, the loading picture and the fade, over everything else.
void curtains(Object& parent, UIHandler& ui);

} // namespace plombix
