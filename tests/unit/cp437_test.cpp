// Unicode back to code page 437: what a typed character and a price file's
// CSV text become.
#include <gtest/gtest.h>

#include <optional>

#include "platform/cp437.h"

namespace tv {
namespace {

TEST(UnicodeToCp437, FindsTheCodeThatShowsTheCharacter) {
  struct Case {
    char32_t cp;
    std::optional<std::uint8_t> code;
  };
  const Case cases[] = {
      {U'A', 'A'},     {U'~', '~'},   {U'\t', 9},    // ASCII is its own code
      {U'\u00C7', 128}, {U'\u00E9', 130}, {U'\u2554', 201}, {U'\u2550', 205}, {U'\u00B0', 248},
      {U'\u00A0', 255},  // the last code, a no-break space
      // The glyphs of the control codes stand for controls there: none.
      {U'\u263A', std::nullopt}, {U'\u2191', std::nullopt}, {U'\u2302', std::nullopt},
      {U'\u20AC', std::nullopt}, {U'\U0001F600', std::nullopt},  // not in the code page
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<unsigned>(c.cp));
    EXPECT_EQ(UnicodeToCp437(c.cp), c.code);
  }
}

// Each of the upper 128 codes shows a character of its own, so reading the
// screen back as text and typing it again gives the same codes.
TEST(UnicodeToCp437, UndoesCp437ToUnicodeForTheUpperCodes) {
  for (int code = 128; code < 256; ++code) {
    const auto ch = static_cast<std::uint8_t>(code);
    EXPECT_EQ(UnicodeToCp437(Cp437ToUnicode(ch)), std::optional<std::uint8_t>(ch)) << code;
  }
}

}  // namespace
}  // namespace tv
