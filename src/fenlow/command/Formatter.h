#pragma once
// Tamlo::Formatter: splits a command script into tokens.
//
// The text is read line by line (a line ends at "\n", "\r\n" or "\r"). A line holding an odd
// number of double quotes is joined with the following lines, with "\n" between, until the
// count is even or the text ends, so a quoted field may span lines. Then every double quote
// is removed and the line is split at every separator (where two separators could match at
// one place, the first in the given order wins); the pieces are appended in order. Quotes
// only join lines: a separator inside quotes still splits.
// Part of the command-script framework, which only tests reach (no client code uses it).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fenlow/text/StringExtensions.h"

namespace Tamlo {

class IFormatter {
 public:
  virtual ~IFormatter() = default;
  virtual std::vector<std::string> Split(std::string_view contents) = 0;
  virtual void Dispose() = 0;
};

// Keep or remove empty pieces.
using SplitOption = Fenlow::StringSplitOptions;

class Formatter final : public IFormatter {
 public:
  // Empty separators are ignored; throws System::ArgumentException when none is left.
  Formatter(std::vector<std::string> separator, SplitOption option);

  // Throws System::InvalidOperationException after Dispose().
  std::vector<std::string> Split(std::string_view contents) override;
  // Drops the separators.
  void Dispose() override;

 private:
  void SplitLine(std::string_view line, std::vector<std::string>& out) const;

  std::vector<std::string> m_separeter;
  SplitOption m_option;
};

}  // namespace Tamlo
