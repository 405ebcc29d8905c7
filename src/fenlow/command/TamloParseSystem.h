#pragma once
// Reading a command script into a list of typed commands.
//
// TamloParseSystem::Parse splits the script with its formatter and walks the tokens:
// tokens before the first command token are dropped; a command token opens a command and the
// following non-command tokens are its parameters; the open command is built when the next
// command token arrives, and also when the tokens run out, so the script's last command is
// kept. Each command is built from (its token, the count of commands built before it, its
// parameters).
// No code of the client creates any class of this framework; only tests reach it.
//
//   Tamlo::TamloParseSystem<std::shared_ptr<Cmd>> parser(
//       std::make_shared<Tamlo::Formatter>(std::vector<std::string>{","}, Tamlo::SplitOption::None),
//       std::make_shared<Tamlo::TamloCommandBuilder<std::shared_ptr<Cmd>>>(names, &MakeCmd));
//   auto commands = parser.Parse(script);

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "fenlow/command/Formatter.h"
#include "system/Delegate.h"
#include "system/Exceptions.h"

namespace Tamlo {

struct TamloComandArgs {
  std::string Cmd;                  // the command token
  std::int32_t CmdNumber = 0;       // 0 for the first command of a script
  std::vector<std::string> Params;  // the tokens between this command and the next
};

template <class TCommand>
class ITamloCommandBuilder {
 public:
  virtual ~ITamloCommandBuilder() = default;
  virtual bool IsCmd(const std::string& arg) const = 0;
  virtual TCommand Build(const TamloComandArgs& arg) = 0;
  virtual void Dispose() = 0;
};

template <class TCommand>
class TamloCommandBuilder final : public ITamloCommandBuilder<TCommand> {
 public:
  using ConstructCommand = System::Func<TCommand, const TamloComandArgs&>;

  TamloCommandBuilder(std::unordered_set<std::string> table, ConstructCommand onConstract)
      : m_table(std::move(table)), m_construct(std::move(onConstract)) {}

  // Exact, case-sensitive membership in the command set.
  bool IsCmd(const std::string& arg) const override { return m_table.contains(arg); }
  // The construct function's result; TCommand's default when there is none.
  TCommand Build(const TamloComandArgs& args) override { return m_construct ? m_construct.Invoke(args) : TCommand{}; }
  void Dispose() override {
    m_table.clear();
    m_construct = nullptr;
  }

 private:
  std::unordered_set<std::string> m_table;
  ConstructCommand m_construct;
};

template <class TCommand>
class ITamloParseSystem {
 public:
  virtual ~ITamloParseSystem() = default;
  virtual std::vector<TCommand> Parse(std::string_view contents) = 0;
  virtual void Dispose() = 0;
};

template <class TCommand>
class TamloParseSystem final : public ITamloParseSystem<TCommand> {
 public:
  enum class ParseState : std::int32_t { None = 0, Parsing = 1 };

  // Throws System::ArgumentNullException for a missing formatter or builder.
  TamloParseSystem(std::shared_ptr<IFormatter> formatter, std::shared_ptr<ITamloCommandBuilder<TCommand>> builder)
      : m_formatter(std::move(formatter)), m_builder(std::move(builder)) {
    if (!m_formatter) throw System::ArgumentNullException("formatter");
    if (!m_builder) throw System::ArgumentNullException("builder");
  }

  // Throws System::InvalidOperationException after Dispose().
  std::vector<TCommand> Parse(std::string_view contents) override {
    if (!m_formatter || !m_builder) throw System::InvalidOperationException("The parse system has been disposed.");
    std::vector<TCommand> commands;
    ParseState state = ParseState::None;
    TamloComandArgs open;
    auto build = [&] {
      open.CmdNumber = static_cast<std::int32_t>(commands.size());
      commands.push_back(m_builder->Build(open));
    };
    for (std::string& token : m_formatter->Split(contents)) {
      if (m_builder->IsCmd(token)) {
        if (state == ParseState::Parsing) build();
        open.Cmd = std::move(token);
        open.Params.clear();
        state = ParseState::Parsing;
      } else if (state == ParseState::Parsing) {
        open.Params.push_back(std::move(token));
      }
    }
    if (state == ParseState::Parsing) build();
    return commands;
  }

  // Disposes and drops the formatter and the builder.
  void Dispose() override {
    if (auto formatter = std::exchange(m_formatter, nullptr)) formatter->Dispose();
    if (auto builder = std::exchange(m_builder, nullptr)) builder->Dispose();
  }

 private:
  std::shared_ptr<IFormatter> m_formatter;
  std::shared_ptr<ITamloCommandBuilder<TCommand>> m_builder;
};

}  // namespace Tamlo
