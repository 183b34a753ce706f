// Start-up and the main menu.
#pragma once

#include <string>

#include "ui/app.h"

namespace tv {

inline constexpr const char* kSettingsFile = "tarnveld.ini";
// The main menu's title on row 2, which the colour set-up repaints as well.
inline constexpr const char* kMainMenuTitle = "  TARNVELD ELECTRICAL CALCULATOR  ";

// True when a file of that name can be opened for reading.
bool FileExists(const std::string& name);

// The colour pair stored in the settings file, or 7 on 0 when the file is
// absent, is not a regular file, or does not hold within its first 256 bytes
// a foreground 0-15 and a different background 0-7.
ColourPair LoadColourPair();
// The same rule over the text of the file.
ColourPair ParseColourPair(const std::string& text);

// Paints the main menu and dispatches until "Quit Tarnveld" is chosen; then
// the colours become 7 on 0 and it returns (the menu stays on screen).
void MainMenu(App& app);

// The whole program on a console: settings, main menu, quit. Returns the exit
// status.
int RunTarnveld(App& app);

}  // namespace tv
