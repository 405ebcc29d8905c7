#pragma once
// The home background behind a preset that leaves the screen uncovered: the shared background
// scene's choice between the home movie and a home background picture. The home screen
// installs what that choice reads (the home background rows, the player's movie option and
// chosen home movie, the favourite character) and the picture loader, and asks for the choice
// whenever the shown preset has neither a background nor a card illustration; a preset that
// covers the screen stops the shared background instead.

#include "lumeva/home/HomePreset.h"
#include "tarsk/ui/bgmovie/CommonBgMovieScene.h"

namespace Lumeva::HomeBackground {

// What the choice reads now: the available NORMAL and SYSTEM rows of the highest priority (the
// first in table order among equals), the option to play the home movie, the home movie the
// player chose and whether a favourite character is set.
CommonBgMovieScene::HomeBackground Current();

// Installs Current() and the home background picture loader on the shared background. Safe to
// call again.
void Install();

// True when the preset draws nothing over the whole screen: no background and no card
// illustration (also for no preset at all).
bool LeavesScreenUncovered(const HomePresetData* preset);

// The home background for this preset: the choice when the preset leaves the screen
// uncovered, else the shared background stopped. Calls back once.
void ShowFor(const HomePresetData* preset, System::Action<> onComplete);

}  // namespace Lumeva::HomeBackground
