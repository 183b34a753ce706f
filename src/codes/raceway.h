// The conduit types a job or the cost comparator names, each once: the
// letter it is typed with, the word of the price files, the raceway of
// Chapter 9 Table 4 it is filled as, and whether it takes connectors.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace tv::codes {

// The raceways of Table 4 the program fills: electrical metallic tubing
// (Article 358), rigid metal conduit (Article 344) and PVC conduit,
// Schedule 40 (Article 352).
enum class Raceway { kEmt, kRigidMetal, kPvc40 };
inline constexpr int kRacewayCount = 3;

struct ConduitType {
  char letter;                  // as typed: E, G, P
  std::string_view price_word;  // the Type field of the price files
  Raceway raceway;
  bool takes_connectors;        // Galvanized is threaded: no connectors
};

inline constexpr std::array<ConduitType, kRacewayCount> kConduitTypes = {{
    {'E', "E.M.T.", Raceway::kEmt, true},
    {'G', "Galvanized", Raceway::kRigidMetal, false},
    {'P', "P.V.C.", Raceway::kPvc40, true},
}};

// The type of a letter (either case) or of a price-file word; nothing for
// any other.
std::optional<ConduitType> ConduitTypeOfLetter(char letter);
std::optional<ConduitType> ConduitTypeOfWord(std::string_view price_word);

}  // namespace tv::codes
