#pragma once
// Number conventions used by formatting and parsing (a small stand-in for a culture).
// The client sets no culture of its own: Current() is the invariant culture ("," groups,
// "." decimals).

#include <string>

namespace Fenlow {

struct FormatProvider {
  std::string NumberDecimalSeparator = ".";
  std::string NumberGroupSeparator = ",";
  std::string NegativeSign = "-";
  std::string PositiveSign = "+";
  std::string PercentSymbol = "%";
  std::string PerMilleSymbol = "\xE2\x80\xB0";  // U+2030
  std::string CurrencySymbol = "\xC2\xA4";      // U+00A4
  std::string NaNSymbol = "NaN";
  std::string PositiveInfinitySymbol = "Infinity";
  std::string NegativeInfinitySymbol = "-Infinity";
  int NumberDecimalDigits = 2;
  int PercentDecimalDigits = 2;
  int CurrencyDecimalDigits = 2;
  int NumberGroupSize = 3;
  // 0: "n %", 1: "n%", 2: "%n", 3: "% n".
  int PercentPositivePattern = 0;
  // 0: "-n %", 1: "-n%", 2: "-%n".
  int PercentNegativePattern = 0;
  // 0: "$n", 1: "n$", 2: "$ n", 3: "n $".
  int CurrencyPositivePattern = 0;
  // 0: "($n)", 1: "-$n", 2: "$-n", 3: "$n-", 4: "(n$)", 5: "-n$".
  int CurrencyNegativePattern = 0;

  static const FormatProvider& Invariant() noexcept;
  // The device culture; the invariant culture on every platform the client runs on.
  static const FormatProvider& Current() noexcept;
};

}  // namespace Fenlow
