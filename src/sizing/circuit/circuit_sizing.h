// The sizing chain of one circuit, where the edition has one: the design
// load, the protective device, the conductor size of each insulation by the
// rules of ampacity, terminals, small conductors, protection and voltage
// drop, parallel sets where one set will not do, the equipment grounding
// conductor and the raceway. Nothing of the screen.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "codes/edition.h"
#include "codes/insulation.h"

namespace tv::circuit {

// The rules a size must pass, in the order the rule that governs is named.
enum class Rule { kAmpacity, kTerminals, kSmallConductor, kProtection, kVoltageDrop };
inline constexpr int kRuleCount = 5;

// "ampacity", "terminals", "small conductor", "protection", "voltage drop".
std::string_view RuleName(Rule rule);

// The answers of one circuit, already validated.
struct CircuitRequest {
  float percent = 0;       // allowed voltage drop
  bool aluminum = false;
  float amps = 0;          // the load I
  float volts = 0;         // line-to-line for the three-phase circuits
  float length = 0;        // one way, feet
  int circuit = 1;         // 1 to 4, as the pipe and wire selector's list
  bool nonlinear = false;  // circuit 3 mainly of nonlinear loads: its neutral carries current
  int temperature = 0;     // row of the edition's ambient list, from 1
  bool continuous = false;
  int current_carrying = 0;  // in the raceway, 0: the circuit's own
  int terminals = 0;         // 60 or 75 degrees, 0: by the protective device
  bool grounding = true;     // an equipment grounding conductor runs with the circuit
  int raceway = 0;           // index in the edition's raceways
};

// The conductors of a circuit type and how many of them carry current
// (310.15(E)): a neutral that carries only the unbalance does not count; the
// neutral of a nonlinear load and of two phases of a wye does.
int CircuitConductors(int circuit);
int OwnCurrentCarrying(int circuit, bool nonlinear);

// The figures of one insulation at the size chosen, for a report.
struct Working {
  int ampacity = 0;               // of the size in the insulation's column
  float ambient_factor = 0;
  float adjustment_factor = 1;
  float corrected = 0;            // ampacity x both factors
  int terminal_ampacity = 0;      // of the size in the terminals' column
  float usable = 0;               // sets x the corrected ampacity, held to the small-conductor limit
  float drop_percent = 0;         // at the load current of one set
  long circular_mils = 0;         // of one conductor
  long grounding_circular_mils = 0;  // the grounding conductor's need after an increase, 0 without one
  long fill_area = 0;             // ten-thousandths of a square inch, the raceway's conductors
  int fill_percent = 0;
  long allowed_area = 0;          // in the trade size chosen
};

struct InsulationAnswer {
  bool out_of_range = false;   // no size or no set count passes
  int sets = 0;
  int size_index = -1;         // of codes::kConductorSizes
  std::string size;
  std::string governs;         // "voltage drop", "sets: ampacity; size: terminals"
  int grounding_index = -1;    // -1: none runs
  std::string grounding;       // its size, "" for none
  bool grounding_increased = false;
  int conductors_in_raceway = 0;  // the circuit's, the further current-carrying ones and the grounding conductor
  std::string trade_size;      // of the raceway, "" where none holds the conductors
  Working working;
};

struct CircuitAnswer {
  bool refused = false;         // no standard rating holds the design load
  float design_amps = 0;        // the load, 125 % of it for a continuous load; told when refused too
  int protective_device = 0;    // its rating, amperes
  int terminal_column = 0;      // 60 or 75 degrees
  int current_carrying = 0;     // in each raceway
  codes::PerInsulation<InsulationAnswer> by;
};

// The chain of `edition`, which must have one (edition.circuit).
CircuitAnswer SizeCircuit(const CircuitRequest& request, const codes::Edition& edition);

// The first rule, in the order of Rule, that `sets` sets of a size (index of
// codes::kConductorSizes) of an insulation fail for the request; nothing when
// they pass them all. For checking an answer against its rules.
std::optional<Rule> FirstFailure(const CircuitRequest& request, const codes::Edition& edition,
                                 codes::Insulation insulation, int size_index, int sets);

}  // namespace tv::circuit
