#pragma once
// One command of an adventure script: its line number, its command type and its parameters
// (the columns after the command name, parameter 0 being file column 2). Parsed records hold
// texts; records made in code may hold numbers. Records never change once made and are shared
// by the command list, the preparation data and the commands.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "fenlow/general/EnumUtils.h"
#include "lumeva/adventure/AdventureDefine.h"

namespace Tarsk::Scenes::Adventure {

using CommandParam = std::variant<std::string, std::int64_t, double>;

class CommandData {
 public:
  CommandData(std::int32_t lineNum, ::Tarsk::Scenes::Adventure::CommandType type) : m_lineNum(lineNum), m_commnadType(type) {}
  virtual ~CommandData() = default;
  std::int32_t LineNum() const { return m_lineNum; }
  ::Tarsk::Scenes::Adventure::CommandType CommandType() const { return m_commnadType; }

 private:
  std::int32_t m_lineNum;
  ::Tarsk::Scenes::Adventure::CommandType m_commnadType;
};

class NormalCommandData final : public CommandData {
 public:
  NormalCommandData(std::int32_t lineNum, ::Tarsk::Scenes::Adventure::CommandType type, std::vector<CommandParam> params)
      : CommandData(lineNum, type), m_params(std::move(params)) {}

  std::size_t ParamCount() const { return m_params.size(); }
  // The parameter at index; null when index lies outside the parameters.
  const CommandParam* GetParam(std::int32_t index) const;
  // The parameter when it is a text; null otherwise.
  const std::string* GetStrParam(std::int32_t index) const;
  // A number parameter converts by value, a text as a decimal number; no value when missing,
  // empty, not a number or out of range.
  std::optional<std::int32_t> GetIntParam(std::int32_t index) const;
  std::optional<std::uint32_t> GetUintParam(std::int32_t index) const;
  std::optional<float> GetFloatParam(std::int32_t index) const;
  // Whether the parameter is the text `word`, compared exactly.
  bool IsParam(std::int32_t index, std::string_view word) const;
  // A value column: the member name (any case) or a number; `fallback` when empty, missing or
  // not recognised.
  template <Fenlow::DescribedEnum E>
  E GetEnumParam(std::int32_t index, E fallback) const {
    const std::string* text = GetStrParam(index);
    if (text != nullptr) return Fenlow::EnumUtils::ParseOrDefault<E>(*text, true, fallback);
    if (auto number = GetIntParam(index)) return static_cast<E>(*number);
    return fallback;
  }
  // "Type:p0,p1,...".
  std::string ToString() const;

 private:
  std::vector<CommandParam> m_params;
};

using CommandPtr = std::shared_ptr<const NormalCommandData>;
using CommandList = std::vector<CommandPtr>;

}  // namespace Tarsk::Scenes::Adventure
