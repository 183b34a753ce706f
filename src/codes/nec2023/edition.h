// The 2023 edition of the US electrical code (NEC 2023).
#pragma once

#include "codes/edition.h"

namespace tv::codes_2023 {

extern const codes::Edition kEdition;

}  // namespace tv::codes_2023
