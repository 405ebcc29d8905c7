#pragma once
// The string-constant virtualizer: turns the name of a constant into the fixed text under
// which the constant and function-lock tables index their rows (the values of Tarsk::ConstId
// and Tarsk::FunctionLockId). A virtualizer keeps a text builder between calls: one object
// serves one caller at a time.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Tarsk {

class IStringConstVirtualizer {
 public:
  virtual ~IStringConstVirtualizer() = default;
  virtual std::string Virtualize(std::string_view realText) = 0;
};

class StringConstVirtualizerBase : public IStringConstVirtualizer {
 public:
  using Digest = std::array<std::uint8_t, 16>;

 protected:
  StringConstVirtualizerBase();
  // The hexadecimal digests with their two inserted positions, put through the
  // substitution tables.
  std::string ToString(const std::vector<Digest>& digests);
  // The name rotated about its marker: units s..n-1, the marker, units 0..s-1.
  static std::u16string Rotate(std::u16string_view name);
  static Digest Md5(std::string_view bytes);

  std::string m_StringBuilder;
  std::array<std::array<char, 10>, 4> m_Tables;
};

// 36 characters per name (38 when a digest's first position falls on 0). Names are never
// empty; an empty name gives the virtual id of the marker alone.
class StringConstVirtualizerSingle : public StringConstVirtualizerBase {
 public:
  std::string Virtualize(std::string_view realText) override;
};

// Two digests, of the parts on either side of the marker: 72 (or 76) characters.
class StringConstVirtualizerDouble final : public StringConstVirtualizerBase {
 public:
  std::string Virtualize(std::string_view realText) override;
};

}  // namespace Tarsk
