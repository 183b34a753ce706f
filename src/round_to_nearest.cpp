// The rounding mode as this program keeps it: to nearest, always.
//
// The static C++ runtime's text-to-number conversions name fegetround and
// fesetround, for the long double form, which the program never calls; the
// linker drops that code, but the mere names made it load the whole shared
// maths library, of which nothing else is used. Nothing in the program
// changes the rounding mode (the screens' results must round the same
// everywhere), so the mode is known; defined here, the names need no
// library. Linked only into the release programs, where the code that names
// them is dropped with these.
#include <cfenv>

extern "C" int fegetround() noexcept { return FE_TONEAREST; }

// Succeeds for the one mode the program runs in, fails for any other.
extern "C" int fesetround(int mode) noexcept { return mode == FE_TONEAREST ? 0 : 1; }
