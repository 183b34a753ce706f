// Start-up and the main menu.
#pragma once

#include <string_view>

#include <string>

#include "codes/code_set.h"
#include "platform/files.h"
#include "shell/command_line.h"
#include "ui/app.h"

namespace tv {

inline constexpr const char* kSettingsFile = "tarnveld.ini";
// The main menu's title on row 2, which the colour set-up repaints as well.
inline constexpr const char* kMainMenuTitle = "  TARNVELD ELECTRICAL CALCULATOR  ";

// The settings file holds the colour pair (Settings) on its first line and,
// on a line "code=2023" of its own, the code tables chosen in setup. Lines it
// does not know are passed over, so older and newer forms of the file both
// read.

// The settings stored in the file in `folder`, or the defaults when the file
// is absent or is not a regular file. Only its first 256 bytes are read: a
// pair not within them, or not a foreground 0-15 on a different background
// 0-7, gives 7 on 0; no code line, or one naming no known tables, the
// built-in tables.
Settings LoadSettings(const std::string& folder);
// The same rules over the text of the file.
Settings ParseSettings(const std::string& text);
// The colour pair alone by those rules.
ColourPair ParseColourPair(const std::string& text);

// The file's text for the settings: the colour line "14,1" and, only while
// the 2023 tables are chosen, "code=2023", each ending in CR LF.
std::string SettingsText(const Settings& settings);
// Stores the settings in the file in `folder`, replacing it whole.
WriteResult SaveSettings(const std::string& folder, const Settings& settings);

// Paints the main menu and dispatches until "Quit Tarnveld" is chosen; then
// the colours become 7 on 0 and it returns (the menu stays on screen).
// `first_status` stands on the status band of the first menu only, in place
// of the keys' text: what start-up did that the user should know.
void MainMenu(App& app, std::string_view first_status = {});

// The whole program on a console: settings (read from the App's folder and
// kept in the App), main menu, quit. What the command line set wins over the
// settings file for this run. Returns the exit status.
int RunTarnveld(App& app, const RunOptions& options = {});

}  // namespace tv
