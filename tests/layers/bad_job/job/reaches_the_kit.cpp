// The job tool reaching into the screens' kit: the layer check must refuse it.
#include "ui/app.h"
