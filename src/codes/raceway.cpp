#include "codes/raceway.h"

namespace tv::codes {

std::optional<ConduitType> ConduitTypeOfLetter(char letter) {
  const char upper = letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
  for (const ConduitType& type : kConduitTypes) {
    if (type.letter == upper) return type;
  }
  return std::nullopt;
}

std::optional<ConduitType> ConduitTypeOfWord(std::string_view price_word) {
  for (const ConduitType& type : kConduitTypes) {
    if (type.price_word == price_word) return type;
  }
  return std::nullopt;
}

}  // namespace tv::codes
