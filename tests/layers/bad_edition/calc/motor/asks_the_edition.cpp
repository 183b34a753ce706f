// A screen that asks which edition is in force: the layer check must refuse it.
#include "codes/code_set.h"
bool AsksTheEdition(tv::CodeSet code) { return code == tv::CodeSet::k2023; }
