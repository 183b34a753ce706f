// The price file editor: the setup menu's "Modify Database Prices". The user
// picks one of the three price files and walks through its records, typing
// new prices; nothing but the 4 price bytes of a record is ever written.
#pragma once

#include <string>
#include <string_view>

#include "cost/price_records.h"
#include "ui/app.h"

namespace tv {

namespace price_editor {

// What the editor shows of a record before its price: the text fields
// without their padding blanks ("12 Copper THW Wire ", "3/4 E.M.T. conduits ",
// "3/4 E.M.T. Connector ").
std::string RecordDescription(const cost::PriceFileLayout& layout, cost::Bytes record);

}  // namespace price_editor

// Runs the file menu until "Quit to Main Menu" is chosen.
void PriceFileEditor(App& app);

}  // namespace tv
