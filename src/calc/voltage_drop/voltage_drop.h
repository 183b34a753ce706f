// The voltage drop calculator's arithmetic, apart from its screen so that the
// resistance look-up and the drop can be checked on their own.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "codes/edition.h"

namespace tv::voltage_drop {

enum class Phase { kSingle, kThree };
enum class Material { kCopper, kAluminum };

// The copper resistance in ohms per 1000 feet of a size typed exactly as it
// stands in the resistance table ("0" also means 1/0); nothing for any other
// text, blanks and letter case included.
std::optional<float> LookUpResistance(std::string_view typed_size);

// The resistance of the chosen material, from the copper resistance.
float ConductorResistance(float copper_ohms, Material material);

struct ConductorOhms {
  float copper, aluminum;  // per 1000 feet
};

// Both resistances of a size typed exactly as the edition's table has it
// (codes::VoltageDropTables); where the edition has none, the copper
// resistance of LookUpResistance and the aluminum one reckoned from it.
std::optional<ConductorOhms> LookUpConductor(std::string_view typed_size, const codes::Edition& edition);

// The size field's prompt, naming the smallest size the table takes.
std::string SizePrompt(const codes::Edition& edition);

struct DropResult {
  float drop;     // volts lost along the run
  float at_load;  // volts left at the load; negative when the drop exceeds the source
  float percent;  // drop as a percentage of the source voltage
};

// The drop over a run of `length` feet (one way) carrying `amps` from a source
// of `source_volts`, for a conductor of `ohms` per 1000 feet.
DropResult ComputeDrop(Phase phase, float length, float source_volts, float amps, float ohms);

}  // namespace tv::voltage_drop
