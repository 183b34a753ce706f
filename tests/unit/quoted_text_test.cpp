// What every error line quotes of what the user gave: at most forty
// characters, control codes and bytes that are not UTF-8 escaped.
#include "format/quoted_text.h"

#include <gtest/gtest.h>

#include <string>

namespace tv {
namespace {

// Holds the two quoting functions to their exact output: a table of cases for QuotedText, which
// cuts long text, and one long path for QuotedName, which does not. Repeated builds runs of a
// character that takes several bytes.
std::string Repeated(std::string_view text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

TEST(QuotedText, ShowsAtMostFortyCharactersWithControlAndForeignBytesEscaped) {
  struct Case {
    const char* name;
    std::string text;
    char quote;
    std::string quoted;
  };
  // The degree sign takes two bytes, so 20 + 25 characters are 70 bytes, and the forty shown are
  // 60. The literal before "2J" is split because a hex escape would otherwise take in the 2.
  const Case cases[] = {
      {"plain", "abc", '"', "\"abc\""},
      {"forty fit", std::string(40, 'x'), '"', "\"" + std::string(40, 'x') + "\""},
      {"forty-five are cut", std::string(45, 'x'), '"', "\"" + std::string(40, 'x') + "...\""},
      {"forty characters, not bytes", std::string(20, 'x') + Repeated("\xC2\xB0", 25), '\'',
       "'" + std::string(20, 'x') + Repeated("\xC2\xB0", 20) + "...'"},
      {"control codes and DEL", "a\x01\x1B[2J\x7F", '"', "\"a\\x01\\x1B[2J\\x7F\""},
      {"a C1 control as UTF-8", "a\xC2\x9B" "2J", '"', "\"a\\x9B2J\""},
      {"a byte that is not UTF-8", "\xC3\xA9t\xC3", '"', "\"\xC3\xA9t\\xC3\""},
      {"single quotes", "1999", '\'', "'1999'"},
      {"direction overrides", "a\u202Eb\u2066c\u2069d\u202Ae", '"', "\"a\\u202Eb\\u2066c\\u2069d\\u202Ae\""},
      {"marks beside them are shown", "a\u2029b\u206Ac\u200Fd", '"', "\"a\u2029b\u206Ac\u200Fd\""},
  };
  for (const Case& c : cases) EXPECT_EQ(QuotedText(c.text, c.quote), c.quoted) << c.name;
}

TEST(QuotedText, ANameIsShownWholeAndEscapedTheSameWay) {
  // The path is longer than forty characters, so a cut would show.
  const std::string folder = std::string(60, 'd') + "/\x1B]0;owned\x07";
  EXPECT_EQ(QuotedName(folder), "\"" + std::string(60, 'd') + "/\\x1B]0;owned\\x07\"");
}

}  // namespace
}  // namespace tv
