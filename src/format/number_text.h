// Number text and numeric masks: the one place where a real becomes the text
// a screen shows.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace tv {

// Rounds to the nearest whole number, halves to the even neighbour.
long RoundHalfEven(double value);

// Rounds a value to 32 bits, as every stored intermediate result is.
inline float Real(double value) { return static_cast<float>(value); }

// A real printed without a mask: a blank (or "-"), the shortest decimal form
// with at most 7 significant digits and no zero before the point (.5), then a
// blank. Very large or very small values take the E form (1.5E+07). An
// infinity or NaN prints as INF, -INF or NAN in the same frame.
std::string NumberText(float value);

// One value for a mask: a number for a "#" field, a text for a "\  \" field.
// Whole numbers must be passed as double (the variant will not narrow an int).
using MaskValue = std::variant<double, std::string_view>;

// Prints the values through a mask: "#" digit positions with an optional ".",
// "$$" (floating dollar sign), "$" (fixed dollar sign), "%" in front of a value
// too large for its positions, "\  \" text fields cut or padded to width; every
// other character is copied. Values are taken by the fields in order; a field
// whose value is missing or of the other kind stays blank at its full width,
// and values beyond the last field are ignored.
std::string FormatMask(std::string_view mask, std::initializer_list<MaskValue> values);

// The same, but the line keeps the mask's length: a value too large for its
// field fills the field with "%" and '*' instead of widening it, for lines
// that must stay inside a frame.
std::string FormatMaskInPlace(std::string_view mask, std::initializer_list<MaskValue> values);

// Diagnostics for the key fuzzer: called whenever a non-finite value reaches
// NumberText or a mask, which no sound calculation lets happen. The program
// itself installs none; pass nullptr to remove it.
using NonFiniteObserver = void (*)(std::string_view where);
void SetNonFiniteObserver(NonFiniteObserver observer);

}  // namespace tv
