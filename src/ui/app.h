// The running program's state: its console, the folder of its files, the
// settings as stored, the colour pair, the stack of open pop-up windows and
// the code tables in force. Every screen routine takes it; there is nothing
// global.
#pragma once

#include <string>
#include <vector>

#include "codes/code_set.h"
#include "codes/edition.h"
#include "platform/console.h"
#include "ui/kit_types.h"

namespace tv {

// The current foreground (0-15) and background (0-7) every screen is painted in.
using ColourPair = Colours;

struct OpenedWindow {
  Rect area;
  int attr;
  std::vector<Cell> saved;  // the covered cells, row by row
};

// What the settings file holds: the colour pair and the code tables chosen
// in setup.
struct Settings {
  ColourPair pair{7, 0};
  CodeSet code = kDefaultCodeSet;
};

struct App {
  explicit App(Console& console) : con(console) {}

  Console& con;
  // The settings as the settings file holds them: read once at start-up and
  // kept up to date by every save, so that a save keeps what it does not
  // change without reading the file again. What is in force may differ (the
  // command line's tables, a colour a save could not store).
  Settings stored;
  ColourPair pair;
  std::vector<OpenedWindow> windows;
  // The code tables every calculation follows in this run.
  CodeSet code = kDefaultCodeSet;
  // Its record: the tables and rules the engines are handed.
  const codes::Edition& edition() const { return codes::EditionOf(code); }

  Screen& screen() { return con.screen(); }
  // The folder of the program's files: the settings file, the price files
  // and the screens file. The start-up names it once.
  const std::string& folder() const { return con.folder(); }
  // Sets the screen's colours to the colour pair.
  void UsePair() { con.screen().SetColours(pair.fg, pair.bg); }
  // Titles: white on the pair's background.
  Colours TitleColours() const { return {15, pair.bg}; }
};

}  // namespace tv
