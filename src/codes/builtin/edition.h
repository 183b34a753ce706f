// The built-in edition: the program's own tables, the default.
#pragma once

#include "codes/edition.h"

namespace tv::codes_builtin {

extern const codes::Edition kEdition;

}  // namespace tv::codes_builtin
