// A format file that reaches up into the kit: the layer check must refuse it.
#include "ui/app.h"
