// The sizing chain of a circuit under the 2023 tables, against worked
// examples. Where a case is worked by hand, its comment gives the table
// figures it was worked from: Table 310.16 (ampacities), 310.15(B)(1)(1)
// (ambient), 310.15(C)(1) (adjustment), 240.6(A) (ratings), 250.122 (EGC),
// Chapter 9 Tables 1, 4, 5 and 8 (fill, raceways, areas, circular mils).
#include "sizing/circuit/circuit_sizing.h"

#include <gtest/gtest.h>

#include <string>

#include "codes/edition.h"
#include "codes/insulation.h"

namespace tv::circuit {
namespace {

using codes::Insulation;

const codes::Edition& Nec2023() { return codes::EditionOf(CodeSet::k2023); }

// The index of a raceway of the edition by its name ("EMT", "PVC-80").
int RacewayOf(std::string_view name) {
  const auto& raceways = Nec2023().circuit->raceways;
  for (std::size_t i = 0; i < raceways.size(); ++i) {
    if (raceways[i].name == name) return static_cast<int>(i);
  }
  ADD_FAILURE() << "no raceway " << name;
  return 0;
}

// Row 5 of the 2023 ambient list is 26-30 C (factor 1), row 10 51-55 C.
constexpr int k30C = 5;
constexpr int k53C = 10;

struct Expected {
  int sets;
  std::string size, governs, grounding, trade_size;
};

struct ChainCase {
  std::string name;
  CircuitRequest request;
  std::string raceway;
  int device;
  Expected thw, thhn;
};

CircuitRequest Load(float amps, float volts, float feet, float percent, int circuit) {
  CircuitRequest r;
  r.amps = amps, r.volts = volts, r.length = feet, r.percent = percent, r.circuit = circuit, r.temperature = k30C;
  return r;
}

template <typename Change>
CircuitRequest With(CircuitRequest r, Change change) {
  change(r);
  return r;
}

std::vector<ChainCase> ChainCases() {
  return {
      // 20 A at 120 V over 150 ft within 3 %: 2 x 12.9 x 20 x 150 / 3.6 V =
      // 21,500 cmil, so 6 AWG (26,240; 8 AWG has 16,510). The 12 AWG EGC of a
      // 20 A device (Table 250.122) grows with the conductors, 12 to 6 AWG, as
      // NECA's Code Question of the Day answers it (EC&M, 2013 and 2021).
      // Three 6 AWG THW (.0726) = .2178 > 3/4" EMT's .213 (40 % of .533): 1";
      // THHN (.0507) x 3 = .1521: 3/4".
      {"EGC raised with the conductors for the drop", Load(20, 120, 150, 3, 1), "EMT", 20,
       {1, "6", "voltage drop", "6", "1"}, {1, "6", "voltage drop", "6", "3/4"}},
      // The worked example of INW's Code Talk 32: 250 A at 240 V over 500 ft;
      // 250 kcmil carries it (255 A), the drop asks 350 kcmil (300 kcmil drops
      // 2 x 12.9 x 250 x 500 / 300,000 = 10.75 V, 4.48 %; 350 kcmil 3.84 %), so
      // the 4 AWG EGC of the 300 A row grows by 350/250: 41,740 x 1.4 = 58,436
      // cmil, 2 AWG. Two 350 kcmil THW (.5958) and the 2 AWG (.1333), 1.3249,
      // are just past 2" PVC-40 (40 % of 3.291 = 1.3164).
      {"EGC raised in proportion", Load(250, 240, 500, 4, 1), "PVC-40", 250,
       {1, "350 mcm", "voltage drop", "2", "2 1/2"}, {1, "350 mcm", "voltage drop", "2", "2"}},
      // EC&M's Code Q&A: nine 12 AWG THHN at 70 % carry 30 x .70 = 21 A, still
      // a 20 A circuit. THW 12 AWG carries 25 x .70 = 17.5 A: 10 AWG (24.5 A).
      {"nine current-carrying conductors at 70 %",
       With(Load(20, 120, 10, 3, 1), [](auto& r) { r.current_carrying = 9; }), "EMT", 20,
       {1, "10", "ampacity", "12", "1"}, {1, "12", "ampacity", "12", "3/4"}},
      // Twelve current-carrying 12 AWG THHN at 50 %: 30 x .5 = 15 A is too
      // little for 16 A; 10 AWG, 40 x .5 = 20 A.
      {"twelve current-carrying conductors at 50 %",
       With(Load(16, 120, 10, 3, 1), [](auto& r) { r.current_carrying = 12; }), "EMT", 20,
       {1, "10", "ampacity", "12", "1"}, {1, "10", "ampacity", "12", "1"}},
      // 40 A continuous: a 50 A device (125 %, 210.19(A)(1)); its terminals
      // are 60 degree ones (100 A or less), where 8 AWG carries 40 A and 6 AWG
      // 55 A: 6 AWG for both, though 8 AWG carries the 40 A at 75 and 90 C.
      // With the 10 AWG EGC of a 60 A row: THHN .0507 x 2 + .0211 = .1225,
      // just past 1/2" EMT (40 % of .304 = .1216).
      {"continuous load, 60 degree terminals", With(Load(40, 240, 10, 3, 1), [](auto& r) { r.continuous = true; }),
       "EMT", 50, {1, "6", "terminals", "10", "3/4"}, {1, "6", "terminals", "10", "3/4"}},
      // The same with terminals listed for 75 C: 8 AWG (50 A) holds the 50 A
      // there; THHN 10 AWG (40 A at 90 C) carries the load but may not be on a
      // 50 A device (240.4(D)), and its 75 degree ampacity is 35 A: 8 AWG.
      {"continuous load, 75 degree terminals",
       With(Load(40, 240, 10, 3, 1), [](auto& r) { r.continuous = true, r.terminals = 75; }), "EMT", 50,
       {1, "8", "ampacity", "10", "1/2"}, {1, "8", "terminals", "10", "1/2"}},
      // At 51-55 C (THW .67, THHN .76), 40 A continuous on a 50 A device with
      // 75 degree terminals: 8 AWG THHN carries 55 x .76 = 41.8 A, enough for
      // the load, but the next rating above 41.8 A is 45 A, below the 50 A
      // device: 6 AWG (75 x .76 = 57 A). THW: 6 AWG 65 x .67 = 43.55 A, whose
      // next rating 45 A is too small: 4 AWG (85 x .67 = 56.95 A).
      {"protection stepped up at a hot ambient",
       With(Load(40, 240, 10, 3, 1), [](auto& r) { r.continuous = true, r.terminals = 75, r.temperature = k53C; }),
       "EMT", 50, {1, "4", "protection", "10", "1"}, {1, "6", "protection", "10", "3/4"}},
      // 400 A continuous, three phase four wire at 480 V: a 500 A device. One
      // set of 500 kcmil THW carries 380 A, too little; two sets of 200 A each
      // need 3/0 (200 A) by ampacity but 250 kcmil at the 75 degree terminals
      // (250 A each; 4/0 has 230 A). EGC of 500 A: 2 AWG, in each raceway.
      // Four 250 kcmil THW (.4596) and a 2 AWG (.1333): 1.9717, past 2" EMT
      // (1.342) and within 2 1/2" (2.343). THHN: 430 A of 500 kcmil carries the
      // load, but the terminals' 380 A does not: two sets, 250 kcmil.
      {"feeder in parallel sets", With(Load(400, 480, 100, 2, 3), [](auto& r) { r.continuous = true; }), "EMT", 500,
       {2, "250 mcm", "sets: ampacity; size: terminals", "2", "2 1/2"},
       {2, "250 mcm", "sets: terminals; size: terminals", "2", "2 1/2"}},
      // The same feeder in PVC-80: 1.9717 past 2 1/2" (40 % of 4.119 = 1.647),
      // within 3" (40 % of 6.442 = 2.577).
      {"feeder in PVC-80", With(Load(400, 480, 100, 2, 3), [](auto& r) { r.continuous = true; }), "PVC-80", 500,
       {2, "250 mcm", "sets: ampacity; size: terminals", "2", "3"},
       {2, "250 mcm", "sets: terminals; size: terminals", "2", "3"}},
  };
}

TEST(CircuitSizing, WorkedExamples) {
  for (ChainCase c : ChainCases()) {
    SCOPED_TRACE(c.name);
    c.request.raceway = RacewayOf(c.raceway);
    const CircuitAnswer answer = SizeCircuit(c.request, Nec2023());
    ASSERT_FALSE(answer.refused);
    EXPECT_EQ(answer.protective_device, c.device);
    for (Insulation type : codes::kInsulations) {
      SCOPED_TRACE(codes::InsulationName(type));
      const InsulationAnswer& got = answer.by[type];
      const Expected& want = type == Insulation::kThw ? c.thw : c.thhn;
      ASSERT_FALSE(got.out_of_range);
      EXPECT_EQ(got.sets, want.sets);
      EXPECT_EQ(got.size, want.size);
      EXPECT_EQ(got.governs, want.governs);
      EXPECT_EQ(got.grounding, want.grounding);
      EXPECT_EQ(got.trade_size, want.trade_size);
    }
  }
}

TEST(CircuitSizing, TheCircuitsOwnConductorsAndWhichCarryCurrent) {
  struct Case {
    int circuit;
    bool nonlinear;
    int conductors, current_carrying;
  };
  // 310.15(E): a neutral carrying only the unbalance does not count; that of
  // nonlinear loads, and of two phases of a wye, does.
  const Case cases[] = {{1, false, 2, 2}, {2, false, 3, 3}, {3, false, 4, 3}, {3, true, 4, 4}, {4, false, 3, 3}};
  for (const Case& c : cases) {
    EXPECT_EQ(CircuitConductors(c.circuit), c.conductors) << c.circuit;
    EXPECT_EQ(OwnCurrentCarrying(c.circuit, c.nonlinear), c.current_carrying) << c.circuit << c.nonlinear;
  }
}

// A design load no standard rating holds (above 6000 A) is refused; one
// exactly on the largest rating is not.
TEST(CircuitSizing, ADesignLoadAboveTheLargestRatingIsRefused) {
  EXPECT_TRUE(SizeCircuit(Load(6000.01f, 480, 100, 3, 2), Nec2023()).refused);
  EXPECT_TRUE(SizeCircuit(With(Load(4801, 480, 100, 3, 2), [](auto& r) { r.continuous = true; }), Nec2023()).refused);
  const CircuitAnswer largest = SizeCircuit(Load(6000, 480, 100, 3, 2), Nec2023());
  EXPECT_FALSE(largest.refused);
  EXPECT_EQ(largest.protective_device, 6000);
}

// Without an EGC there is none in the answer or the raceway.
TEST(CircuitSizing, NoGroundingConductorWhereTheUserSaysThereIsNone) {
  const CircuitAnswer answer =
      SizeCircuit(With(Load(20, 120, 150, 3, 1), [](auto& r) { r.grounding = false; }), Nec2023());
  EXPECT_EQ(answer.by.thw.grounding, "");
  EXPECT_EQ(answer.by.thw.conductors_in_raceway, 2);
  // Two 6 AWG THW, .1452, within 31 % of 3/4" EMT (.165).
  EXPECT_EQ(answer.by.thw.trade_size, "3/4");
}

// Over a grid of loads, runs, ambients, circuits and counts: every answer
// passes every rule, the next smaller size fails one, and so does one set
// fewer at the largest size a set may have.
TEST(CircuitSizing, EveryAnswerPassesEveryRuleAndNothingSmallerDoes) {
  const int largest_set_size = 17;  // 500 kcmil
  int answers = 0;
  for (float amps : {3.0f, 15.0f, 16.5f, 20.0f, 31.0f, 48.0f, 99.0f, 160.0f, 250.0f, 410.0f, 799.0f, 1200.0f}) {
    for (float feet : {10.0f, 150.0f, 900.0f}) {
      for (int circuit = 1; circuit <= 4; ++circuit) {
        for (int row : {1, 5, 9, 12}) {
          for (bool continuous : {false, true}) {
            for (int current_carrying : {0, 7, 24}) {
              for (bool aluminum : {false, true}) {
                CircuitRequest r = Load(amps, 480, feet, 3, circuit);
                r.temperature = row, r.continuous = continuous, r.current_carrying = current_carrying;
                r.aluminum = aluminum;
                const CircuitAnswer answer = SizeCircuit(r, Nec2023());
                if (answer.refused) continue;
                for (Insulation type : codes::kInsulations) {
                  const InsulationAnswer& a = answer.by[type];
                  if (a.out_of_range) continue;
                  ++answers;
                  const auto trace = [&] {
                    return std::to_string(amps) + " A " + std::to_string(feet) + " ft type " +
                           std::to_string(circuit) + " row " + std::to_string(row) + " " +
                           std::string(codes::InsulationName(type));
                  };
                  ASSERT_EQ(FirstFailure(r, Nec2023(), type, a.size_index, a.sets), std::nullopt) << trace();
                  const int smallest = a.sets == 1 ? (aluminum ? 1 : 0) : 9;
                  if (a.size_index > smallest) {
                    ASSERT_NE(FirstFailure(r, Nec2023(), type, a.size_index - 1, a.sets), std::nullopt) << trace();
                  }
                  if (a.sets > 1) {
                    ASSERT_NE(FirstFailure(r, Nec2023(), type, largest_set_size, a.sets - 1), std::nullopt) << trace();
                  }
                  ASSERT_LE(a.grounding_index, a.size_index) << trace() << ": an EGC no larger than the circuit's";
                }
              }
            }
          }
        }
      }
    }
  }
  EXPECT_GT(answers, 5000);
}

}  // namespace
}  // namespace tv::circuit
