// The setup menu's choice of code tables: the items offered, and storing the
// one chosen, apart from the screen so that they can be checked on their own.
#pragma once

#include <array>
#include <string_view>

#include "codes/code_set.h"
#include "platform/files.h"
#include "ui/app.h"

namespace tv::setup {

struct CodeItem {
  std::string_view label;
  CodeSet code;
};

// In the order the menu shows them.
inline constexpr std::array<CodeItem, 2> kCodeItems = {{
    {"Built-in Tables", CodeSet::kBuiltIn},
    {"NEC 2023 Tables", CodeSet::k2023},
}};

// The menu's item (1 up) for the tables.
int CodeItemOf(CodeSet code);

// Stores the tables in the settings file of the App's folder, replacing it
// whole; the colour line it holds (the App's stored settings) is kept. A
// save that succeeds becomes the App's stored settings.
WriteResult SaveCodeSet(App& app, CodeSet code);

}  // namespace tv::setup
