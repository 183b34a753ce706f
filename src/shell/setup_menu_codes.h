// The setup menu's choice of code tables: the items offered, and storing the
// one chosen, apart from the screen so that they can be checked on their own.
#pragma once

#include <string_view>
#include <vector>

#include "codes/code_set.h"
#include "platform/files.h"
#include "ui/app.h"

namespace tv::setup {

// The menu's items: one an edition, in the order of the registry.
std::vector<std::string_view> CodeItemLabels();

// The menu's item (1 up) for the tables, and the tables of an item.
int CodeItemOf(CodeSet code);
CodeSet CodeOfItem(int item);

// Stores the tables in the settings file of the App's folder, replacing it
// whole; the colour line it holds (the App's stored settings) is kept. A
// save that succeeds becomes the App's stored settings.
WriteResult SaveCodeSet(App& app, CodeSet code);

}  // namespace tv::setup
