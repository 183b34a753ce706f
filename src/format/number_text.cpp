#include "format/number_text.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <system_error>

// The screens' results are 32-bit float arithmetic, and must come out the
// same on every machine: a result at a rounding boundary changes when the
// arithmetic is carried out in a wider type (x87's 80 bits, FLT_EVAL_METHOD
// 2) or when a multiply and an add are fused into one rounding (the build
// turns that off with -ffp-contract=off). Here each float operation rounds
// to float.
static_assert(FLT_EVAL_METHOD == 0, "float arithmetic must be evaluated in float");

namespace tv {

namespace {

// A real's significant digits d1 d2 ... dn and the power of ten of d1:
// value = d1.d2...dn x 10^exponent. Digits carry no trailing zeros.
struct Decimal {
  std::string digits;
  int exponent = 0;
};

// The nearest `count`-digit decimal of a (positive, finite) value, rounded
// from its exact binary value.
Decimal ToDecimal(double magnitude, int count) {
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific,
                           count - 1);
  std::string_view text(buf, static_cast<std::size_t>(res.ptr - buf));
  std::size_t e = text.find('e');
  Decimal d;
  for (char c : text.substr(0, e))
    if (c != '.') d.digits += c;
  std::string_view exp = text.substr(e + 1);
  if (!exp.empty() && exp.front() == '+') exp.remove_prefix(1);
  std::from_chars(exp.data(), exp.data() + exp.size(), d.exponent);
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

// The fewest digits (at most 7) that read back as the same 32-bit real;
// when even 7 do not, the value rounded to 7.
Decimal ShortestDecimal(float magnitude) {
  constexpr int kMaxDigits = 7;
  for (int count = 1; count < kMaxDigits; ++count) {
    Decimal d = ToDecimal(magnitude, count);
    std::string text = d.digits + "e" + std::to_string(d.exponent - (int(d.digits.size()) - 1));
    float back = 0;
    auto res = std::from_chars(text.data(), text.data() + text.size(), back);
    if (res.ec == std::errc() && back == magnitude) return d;
  }
  return ToDecimal(magnitude, kMaxDigits);
}

std::string ExponentForm(const Decimal& d) {
  std::string out(1, d.digits[0]);
  if (d.digits.size() > 1) out += "." + d.digits.substr(1);
  out += d.exponent < 0 ? "E-" : "E+";
  std::string power = std::to_string(std::abs(d.exponent));
  if (power.size() < 2) power.insert(0, "0");
  return out + power;
}

std::string PlainForm(const Decimal& d) {
  const int count = static_cast<int>(d.digits.size());
  if (d.exponent < 0) return "." + std::string(-d.exponent - 1, '0') + d.digits;
  const int whole = d.exponent + 1;
  if (count <= whole) return d.digits + std::string(whole - count, '0');
  return d.digits.substr(0, whole) + "." + d.digits.substr(whole);
}

// Infinities and NaNs never come out of a sound calculation, but a division
// by zero must still print something readable rather than garbage.
NonFiniteObserver non_finite_observer = nullptr;

std::string NotFiniteText(double value, std::string_view where) {
  if (non_finite_observer != nullptr) non_finite_observer(where);
  if (std::isnan(value)) return "NAN";
  return value < 0 ? "-INF" : "INF";
}

// ---- masks ----

struct NumberField {
  bool floating_dollar = false;
  int whole_positions = 0;  // "#" before the point
  bool has_point = false;
  int decimals = 0;         // "#" after the point
  std::size_t width() const {
    return std::size_t(whole_positions + (floating_dollar ? 2 : 0) + (has_point ? 1 : 0) +
                       decimals);
  }
};

bool DigitsFollow(std::string_view mask, std::size_t i) {
  if (i < mask.size() && mask[i] == '#') return true;
  return i + 1 < mask.size() && mask[i] == '.' && mask[i + 1] == '#';
}

// Reads a numeric field starting at `i` when one starts there. A "." or "$$"
// opens a field only when digit positions follow, so literal text such as
// "Sq.in" or a lone "$" is copied as it stands.
bool ReadNumberField(std::string_view mask, std::size_t& i, NumberField& field) {
  std::size_t j = i;
  NumberField f;
  if (mask.substr(j, 2) == "$$" && DigitsFollow(mask, j + 2)) {
    f.floating_dollar = true;
    j += 2;
  } else if (!DigitsFollow(mask, j)) {
    return false;
  }
  while (j < mask.size() && mask[j] == '#') ++f.whole_positions, ++j;
  if (j < mask.size() && mask[j] == '.') {
    f.has_point = true;
    ++j;
    while (j < mask.size() && mask[j] == '#') ++f.decimals, ++j;
  }
  field = f;
  i = j;
  return true;
}

std::string FormatNumber(const NumberField& f, double value) {
  if (!std::isfinite(value)) return "%" + NotFiniteText(value, "a mask");

  // The exact binary value rounded to the field's decimals; the sign comes
  // from the rounded value, so a tiny negative prints as zero, not "-0.00".
  const double magnitude = std::fabs(value);
  // The largest double has 309 whole digits.
  std::string fixed(320 + static_cast<std::size_t>(f.decimals), '\0');
  auto res = std::to_chars(fixed.data(), fixed.data() + fixed.size(), magnitude,
                           std::chars_format::fixed, f.decimals);
  fixed.resize(static_cast<std::size_t>(res.ptr - fixed.data()));

  std::string whole = fixed.substr(0, fixed.find('.'));
  std::string fraction = f.decimals > 0 ? fixed.substr(fixed.find('.') + 1) : "";
  const bool negative =
      value < 0 && fixed.find_first_not_of("0.") != std::string::npos;
  if (whole == "0") whole.clear();

  std::string lead = negative ? "-" : "";
  if (f.floating_dollar) lead += "$";
  std::string tail = f.has_point ? "." + fraction : "";

  const std::size_t room = std::size_t(f.whole_positions + (f.floating_dollar ? 2 : 0));
  std::string front = lead + whole;
  // The 0 before the point is a courtesy: it is left out when only the sign
  // would fit there.
  if (whole.empty() && f.whole_positions > 0 && front.size() < room) front += "0";
  if (front.size() > room) {
    if (whole.empty()) whole = "0";
    return "%" + lead + whole + tail;
  }
  return std::string(room - front.size(), ' ') + front + tail;
}

std::string FormatText(std::size_t width, std::string_view text) {
  std::string out(text.substr(0, width));
  out.resize(width, ' ');
  return out;
}

}  // namespace

void SetNonFiniteObserver(NonFiniteObserver observer) { non_finite_observer = observer; }

long RoundHalfEven(double value) {
  if (std::isnan(value)) return 0;
  double below = std::floor(value);
  double rest = value - below;  // exact: the bits of value below the units
  double rounded = below;
  // A whole number is odd when its half is not whole (the half is exact).
  const double half = below / 2.0;
  if (rest > 0.5 || (rest == 0.5 && std::floor(half) != half)) rounded = below + 1.0;
  // Out-of-range results saturate instead of overflowing the conversion.
  constexpr double kTop = static_cast<double>(std::numeric_limits<long>::max());  // 2^63
  if (rounded >= kTop) return std::numeric_limits<long>::max();
  if (rounded < -kTop) return std::numeric_limits<long>::min();
  return static_cast<long>(rounded);
}

std::string NumberText(float value) {
  if (!std::isfinite(value)) return (value < 0 ? "" : " ") + NotFiniteText(value, "NumberText") + " ";
  const std::string sign = value < 0 ? "-" : " ";
  if (value == 0) return " 0 ";
  Decimal d = ShortestDecimal(std::fabs(value));
  // Seven digits before the point or more than seven after it no longer read
  // well in plain form.
  const int last_place = static_cast<int>(d.digits.size()) - 1 - d.exponent;
  const bool exponent_form = d.exponent >= 7 || last_place > 7;
  return sign + (exponent_form ? ExponentForm(d) : PlainForm(d)) + " ";
}

namespace {

std::string FormatThroughMask(std::string_view mask, std::initializer_list<MaskValue> values, bool keep_widths) {
  std::string out;
  auto next = values.begin();
  // A field without a value of its kind stays blank at its full width, so the
  // rest of the line keeps its place.
  for (std::size_t i = 0; i < mask.size();) {
    NumberField number;
    if (ReadNumberField(mask, i, number)) {
      const MaskValue* v = next != values.end() ? &*next++ : nullptr;
      if (v && std::holds_alternative<double>(*v)) {
        std::string shown = FormatNumber(number, std::get<double>(*v));
        // No digit of a value that does not fit is kept: any of them would
        // read as another number.
        if (keep_widths && shown.size() > number.width()) shown = "%" + std::string(number.width() - 1, '*');
        out += shown;
      } else {
        out += std::string(number.width(), ' ');
      }
      continue;
    }
    if (mask[i] == '\\') {
      std::size_t close = mask.find('\\', i + 1);
      if (close != std::string_view::npos) {
        const std::size_t width = close - i + 1;
        const MaskValue* v = next != values.end() ? &*next++ : nullptr;
        std::string_view text;
        if (v && std::holds_alternative<std::string_view>(*v)) text = std::get<std::string_view>(*v);
        out += FormatText(width, text);
        i = close + 1;
        continue;
      }
    }
    out += mask[i++];
  }
  return out;
}

}  // namespace

std::string FormatMask(std::string_view mask, std::initializer_list<MaskValue> values) {
  return FormatThroughMask(mask, values, false);
}

std::string FormatMaskInPlace(std::string_view mask, std::initializer_list<MaskValue> values) {
  return FormatThroughMask(mask, values, true);
}

}  // namespace tv
