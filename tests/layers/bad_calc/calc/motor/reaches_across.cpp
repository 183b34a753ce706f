// A calculator that includes another calculator: the layer check must refuse it.
#include "calc/pipe_wire/pipe_wire_selector.h"
