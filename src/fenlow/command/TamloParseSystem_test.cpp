/*
 * Runs scripts through a real formatter, command builder and parser together and compares the
 * commands that come out, then checks the behaviour base and its builder on their own. The fixture
 * keeps its own pointers to the formatter and builder it hands to the parser, so a test can see
 * what disposing the parser does to them. Recording logs each hook as text, which turns call order
 * into a plain vector comparison.
 */
#include "fenlow/command/TamloParseSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fenlow/command/TamloBehaviour.h"
#include "system/Exceptions.h"

namespace {

using namespace Tamlo;

struct Cmd {
  std::string name;
  int number = 0;
  std::vector<std::string> params;
  bool operator==(const Cmd&) const = default;
};
using CmdPtr = std::shared_ptr<Cmd>;

CmdPtr Make(const TamloComandArgs& args) { return std::make_shared<Cmd>(Cmd{args.Cmd, args.CmdNumber, args.Params}); }

class TamloParseTest : public ::testing::Test {
 protected:
  std::shared_ptr<Formatter> formatter = std::make_shared<Formatter>(std::vector<std::string>{","}, SplitOption::None);
  std::shared_ptr<TamloCommandBuilder<CmdPtr>> builder =
      std::make_shared<TamloCommandBuilder<CmdPtr>>(std::unordered_set<std::string>{"A", "B"}, &Make);
  // Must stay declared after formatter and builder: members are initialised in declaration order,
  // and the parser's constructor throws on a null pointer.
  TamloParseSystem<CmdPtr> parser{formatter, builder};

  std::vector<Cmd> Parse(std::string_view text) {
    std::vector<Cmd> out;
    // A null command becomes a marker with number -1, which no built command can have as numbering
    // starts at 0; a mismatch then fails the comparison instead of dereferencing null.
    for (const auto& cmd : parser.Parse(text)) out.push_back(cmd ? *cmd : Cmd{"<null>", -1, {}});
    return out;
  }
};

TEST_F(TamloParseTest, BuildsEveryCommandIncludingTheLast) {
  EXPECT_EQ(Parse("x,A,1,2,B,3"), (std::vector<Cmd>{{"A", 0, {"1", "2"}}, {"B", 1, {"3"}}}));
  EXPECT_EQ(Parse("A"), (std::vector<Cmd>{{"A", 0, {}}}));
  // The line end separates tokens like a comma does: the first line gives "A", "A", "" and the
  // second "B", "", "x". The second A therefore gets one empty parameter, while the first,
  // followed directly by a command, gets none.
  EXPECT_EQ(Parse("A,A,\nB,,x"), (std::vector<Cmd>{{"A", 0, {}}, {"A", 1, {""}}, {"B", 2, {"", "x"}}}));
  EXPECT_EQ(Parse("x,y,a,b"), std::vector<Cmd>{});  // command names are case-sensitive
  EXPECT_EQ(Parse(""), std::vector<Cmd>{});
}

TEST_F(TamloParseTest, BuilderWithoutFunctionGivesDefaultCommands) {
  TamloParseSystem<CmdPtr> bare(formatter, std::make_shared<TamloCommandBuilder<CmdPtr>>(
                                               std::unordered_set<std::string>{"A"}, nullptr));
  // Two command tokens still give two entries, each a default CmdPtr, which is null.
  const auto commands = bare.Parse("A,1,A");
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(commands[0], nullptr);
  EXPECT_EQ(commands[1], nullptr);
}

TEST_F(TamloParseTest, DisposeReleasesFormatterAndBuilder) {
  parser.Dispose();
  // The command set was cleared, so even a name it held before is unknown now.
  EXPECT_FALSE(builder->IsCmd("A"));
  EXPECT_EQ(builder->Build({"A", 0, {}}), nullptr);
  EXPECT_THROW(formatter->Split("A"), System::InvalidOperationException);
  EXPECT_THROW(parser.Parse("A"), System::InvalidOperationException);
  parser.Dispose();  // a second dispose is harmless
}

TEST(TamloParseSystemTest, RejectsMissingParts) {
  auto formatter = std::make_shared<Formatter>(std::vector<std::string>{","}, SplitOption::None);
  EXPECT_THROW(TamloParseSystem<int>(nullptr, std::make_shared<TamloCommandBuilder<int>>(std::unordered_set<std::string>{}, nullptr)),
               System::ArgumentNullException);
  EXPECT_THROW(TamloParseSystem<int>(formatter, nullptr), System::ArgumentNullException);
}

class Recording final : public TamloBehaviour<CmdPtr> {
 public:
  std::vector<std::string> calls;

 protected:
  void DoInit() override { calls.push_back("init"); }
  void DoBegin() override { calls.push_back("begin"); }
  void DoPreUpdate(float dt) override { calls.push_back("pre " + std::to_string(dt)); }
  void DoUpdate(float dt) override { calls.push_back("update"); }
  void DoPostUpdate(float dt) override { calls.push_back("post"); }
  void DoEnd() override { calls.push_back("end"); }
  void DoDispose() override {
    calls.push_back("dispose");
    // The base sets its disposed flag before calling the hook, so this nested call returns at
    // once; with the flag set afterwards it would recurse without end.
    Dispose();  // re-entry does not run the hook again
  }
};

TEST(TamloBehaviourTest, ForwardsToHooksAndDisposesOnce) {
  Recording behaviour;
  behaviour.Init();
  behaviour.Begin();
  behaviour.Update(0.5f);
  behaviour.End();
  EXPECT_FALSE(behaviour.IsDisposed());
  behaviour.Dispose();
  behaviour.Dispose();
  EXPECT_TRUE(behaviour.IsDisposed());
  EXPECT_EQ(behaviour.calls,
            (std::vector<std::string>{"init", "begin", "pre " + std::to_string(0.5f), "update", "post", "end", "dispose"}));
}

TEST(TamloBehaviourBuilderTest, BuildsThroughItsFunctionUntilDisposed) {
  TamloBehaviourBuilder<CmdPtr> builder;
  const auto cmd = std::make_shared<Cmd>(Cmd{"A", 0, {}});
  // No build function is set yet, so the result is null rather than an exception.
  EXPECT_EQ(builder.Build(cmd), nullptr);

  CmdPtr seen;
  builder.OnBuild([&](const CmdPtr& c) -> std::shared_ptr<ITamloBehaviour> {
    seen = c;
    return std::make_shared<Recording>();
  });
  EXPECT_NE(builder.Build(cmd), nullptr);
  EXPECT_EQ(seen, cmd);

  builder.Dispose();
  EXPECT_EQ(builder.Build(cmd), nullptr);
}

}  // namespace
