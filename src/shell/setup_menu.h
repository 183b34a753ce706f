#pragma once

#include "ui/app.h"

namespace tv {

void SetupMenu(App& app);

}  // namespace tv
