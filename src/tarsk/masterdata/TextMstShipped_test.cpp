// The shipped UI text table against the text ids the client code and content ask for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "EngineFixture.h"
#include "tarsk/masterdata/DialogMstTable.h"
#include "tarsk/masterdata/LanguageSetting.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/SceneTitleMstTable.h"
#include "tarsk/masterdata/TextId.h"
#include "tarsk/masterdata/TextMstTable.h"

namespace Tarsk {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Highest placeholder index of a composite format ("{0}", "{1:#,0}"; "{{" is a literal brace), or -1.
int MaxPlaceholder(const std::string& format) {
  static const std::regex placeholder(R"(\{\{|\{(\d+)[^}]*\})");
  int highest = -1;
  for (auto it = std::sregex_iterator(format.begin(), format.end(), placeholder); it != std::sregex_iterator(); ++it)
    if ((*it)[1].matched) highest = std::max(highest, std::stoi((*it)[1].str()));
  return highest;
}

bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Calls `visit` with each identifier written as a string literal of its own ("Button_Ok").
// (A scan by hand: the standard regex engine took a minute and a half over the client's
// sources in the sanitizer build.)
void ForEachQuotedId(std::string_view text, const std::function<void(const std::string&)>& visit) {
  for (std::size_t i = text.find('"'); i != std::string_view::npos; i = text.find('"', i)) {
    std::size_t end = i + 1;
    while (end < text.size() && IsWordChar(text[end])) ++end;
    if (end > i + 1 && end < text.size() && text[end] == '"' && std::isalpha(static_cast<unsigned char>(text[i + 1]))) {
      visit(std::string(text.substr(i + 1, end - i - 1)));
      i = end + 1;
    } else {
      ++i;
    }
  }
}

// Calls `visit` with the word after each `prefix` ("TextId::" gives the constants' names).
void ForEachWordAfter(std::string_view text, std::string_view prefix, const std::function<void(const std::string&)>& visit) {
  for (std::size_t i = text.find(prefix); i != std::string_view::npos; i = text.find(prefix, i)) {
    std::size_t end = i + prefix.size();
    while (end < text.size() && IsWordChar(text[end])) ++end;
    if (end > i + prefix.size()) visit(std::string(text.substr(i + prefix.size(), end - i - prefix.size())));
    i = end;
  }
}

// Calls `visit` with the text of every source file of the client itself (no tests, no test support).
void ForEachClientSource(const std::function<void(const std::string&)>& visit) {
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(LUMEVA_CONTENT_DIR).parent_path() / "src")) {
    const fs::path& path = entry.path();
    const std::string name = path.filename().string();
    if (!entry.is_regular_file() || (path.extension() != ".cpp" && path.extension() != ".h")) continue;
    if (name.ends_with("_test.cpp") || path.string().find("/testing/") != std::string::npos) continue;
    visit(ReadFile(path));
  }
}

class ShippedTextTest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    ::Testing::EngineTest::SetUp();
    ASSERT_TRUE(MstTesting::WriteAndLoad<TextMstTable>(ReadFile(fs::path(LUMEVA_CONTENT_MST) / "text.csv")));
    for (const auto& row : TextMstTable::Table()) ids.insert(row->Id());
    ASSERT_GT(ids.size(), 2000u);
  }
  void TearDown() override {
    LanguageSetting::Set(LANGUAGE::NONE);
    ::Testing::EngineTest::TearDown();
  }

  std::string Text(const std::string& id, LANGUAGE language) {
    LanguageSetting::Set(language);
    return TextMstTable::GetText(id);
  }

  // Every text id named in the client's own code (TextId constants and string literals), its
  // screen templates and its dialog button rows.
  std::set<std::string> ReferencedIds() {
    std::set<std::string> found;
    const auto keep = [&](const std::string& id) {
      if (ids.contains(id)) found.insert(id);
    };
    static const std::regex dialogButtonIds(R"(^[^,\n]*,[^,\n]*,([^,\n]*),([^,\n]*),)", std::regex::multiline);
    const fs::path content(LUMEVA_CONTENT_DIR);
    ForEachClientSource([&](const std::string& text) {
      ForEachWordAfter(text, "TextId::", keep);
      ForEachQuotedId(text, keep);
    });
    for (const auto& entry : fs::recursive_directory_iterator(content / "ui"))
      if (entry.is_regular_file() && entry.path().extension() == ".json") ForEachQuotedId(ReadFile(entry.path()), keep);
    const std::string buttons = ReadFile(content / "mst" / "dialog_button.csv");
    for (auto it = std::sregex_iterator(buttons.begin(), buttons.end(), dialogButtonIds); it != std::sregex_iterator(); ++it)
      for (std::size_t group = 1; group < it->size(); ++group) keep((*it)[group].str());
    // Built from a number: the series names by band category.
    for (const std::string& id : ids)
      if (id.starts_with("Common_SeriesName_")) found.insert(id);
    // The consume dialog's medal note: the one constant whose id is not its own name.
    found.insert(std::string(TextId::Consume_InfoOnConsumeMedal));
    return found;
  }

  std::set<std::string> ids;
};

TEST_F(ShippedTextTest, EveryReferencedIdHasBothTexts) {
  const std::set<std::string> referenced = ReferencedIds();
  // The scan must see the client's code: these are asked for by the header, the sort menu and dialogs.
  for (const char* id : {"Header_Lp_TextTag", "Common_OrderBy", "Button_Ok", "Common_WhiteText"})
    EXPECT_TRUE(referenced.contains(id)) << id;
  for (const std::string& id : referenced) {
    EXPECT_FALSE(Text(id, LANGUAGE::JA).empty()) << id << " has no Japanese text";
    EXPECT_FALSE(Text(id, LANGUAGE::EN).empty()) << id << " has no English text";
  }
}

// The number of arguments each formatting call site passes (the fewest where several do).
struct FormattedId {
  const char* id;
  int args;
};

class ShippedFormatTest : public ShippedTextTest, public ::testing::WithParamInterface<FormattedId> {};

TEST_P(ShippedFormatTest, PlaceholdersWithinTheArgumentsPassed) {
  const FormattedId& c = GetParam();
  std::vector<Fenlow::FormatArg> args;
  for (int i = 0; i < c.args; ++i) args.emplace_back(1234 + i);
  for (LANGUAGE language : {LANGUAGE::JA, LANGUAGE::EN}) {
    const std::string format = Text(c.id, language);
    ASSERT_FALSE(format.empty()) << c.id;
    EXPECT_LT(MaxPlaceholder(format), c.args) << c.id << ": " << format;
    EXPECT_NO_THROW(TextMstTable::GetText(c.id, std::span<const Fenlow::FormatArg>(args))) << c.id << ": " << format;
  }
}

constexpr FormattedId kFormattedIds[] = {
    {"Header_Lp_TextTag", 2},
    {"Common_IconAmount", 1},
    {"Common_ItemGetAmount", 1},
    {"Common_MusicArtistFormat", 1},
    {"Common_CountBadge", 1},
    {"Common_CountBadgeOverLimit", 1},
    {"Common_EventPointDetail", 2},
    {"Common_RedText", 1},
    {"Common_GreenText", 1},
    {"Common_NormalColor", 1},
    {"Common_WhiteText", 1},
    {"Common_Year", 1},
    {"Common_Month", 1},
    {"Common_Day", 1},
    {"Common_Hour", 1},
    {"Common_Minute", 1},
    {"CardIcon_BonusParam", 1},
    {"CardDetail_CardGetDetailGacha", 1},
    {"CardDetail_CardGetDetailEvent", 1},
    {"CardDetail_CardGetDetailExchange", 1},
    {"CardDetail_CardGetDetailStory", 1},
    {"DueDate_Dialog_ItemNum", 1},
    {"EventStory_EndReleaseStory", 1},
    {"GachaTop_BannerRemainTimeFormat", 1},
    {"GachaTop_BuyButton_Balloon_Daily", 1},
    {"GachaTop_EnsureRareOnly", 2},
    {"GachaTop_EnsureRareOverContains", 2},
    {"GachaTop_LimitCountAny", 1},
    {"GachaTop_LimitCountOnce", 1},
    {"GachaTop_LimitDailyAnyCountAny", 2},
    {"GachaTop_LimitDailyOnceCountAny", 1},
    {"GemShop_AgeDecisionLimitLabel", 2},
    {"LiveCondition_Detail_Card", 2},
    {"LiveCondition_Detail_CardType", 3},
    {"LiveCondition_Detail_Character", 3},
    {"LiveCondition_Detail_Group", 3},
    {"LiveCondition_Detail_Item", 1},
    {"LiveCondition_Detail_Title", 1},
    {"LiveCondition_Detail_UserRank", 2},
    {"LiveRule_Notes_Judgement_EQ", 1},
    {"LiveRule_Notes_Judgement_GE", 1},
    {"StoryPart_GroupRankReleaseDetailFormat", 1},
    {"StoryPart_LiveReleaseDetailFormat", 2},
    {"StoryPart_MissionReleaseDetailFormat", 1},
    {"StoryPart_NumberFormat", 1},
    {"StoryPart_RankReleaseDetailFormat", 1},
    {"StoryPart_TitleListWithNumberFormat", 2},
    {"StoryPart_TitleWithNumberFormat", 2},
    {"StoryPart_TitleWithNumberTranslucentFormat", 2},
    {"Title_AppliVersion", 1},
    {"Title_UserId", 1},
};

INSTANTIATE_TEST_SUITE_P(CallSites, ShippedFormatTest, ::testing::ValuesIn(kFormattedIds),
                         [](const auto& info) { return std::string(info.param.id); });

// The shipped dialog table against the dialog ids the client opens: DialogId constants named
// in its code, ids passed to the dialog openers and the result code tables' dialogs.
class ShippedDialogTest : public ShippedTextTest {
 protected:
  void SetUp() override {
    ShippedTextTest::SetUp();
    const fs::path mst(LUMEVA_CONTENT_MST);
    ASSERT_TRUE(MstTesting::WriteAndLoad<DialogButtonMstTable>(ReadFile(mst / "dialog_button.csv")));
    ASSERT_TRUE(MstTesting::WriteAndLoad<DialogMstTable>(ReadFile(mst / "dialog.csv")));
  }

  static std::set<std::string> ReferencedDialogIds() {
    std::set<std::string> found;
    const auto collect = [&](const std::string& text, const std::regex& pattern) {
      for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it)
        if ((*it)[1].matched && (*it)[1].str() != "All") found.insert((*it)[1].str());
    };
    static const std::regex constants(R"(DialogId::(\w+))");
    // A string id as the first argument of an opener, or after its lifecycle component.
    static const std::regex openers(
        R"(\b(?:(?:SystemDialog|TextDialog|DialogMstTable|ConsumeDialog)::\w+|OpenTextDialog|OpenSystemDialog|)"
        R"(OpenConfirmDialog|OpenConfirm|OpenFromLackDialog|SetupLack|Setup)\s*\((?:[^,();"]*,\s*)?"([A-Za-z]\w*)\")");
    static const std::regex named(R"(\bk\w*DialogId\w*\s*=\s*"([A-Za-z]\w*)\")");
    static const std::regex resultDialogs(R"(^(?!result_code,)[^,\n]*,([A-Za-z]\w*),)", std::regex::multiline);
    const fs::path content(LUMEVA_CONTENT_DIR);
    // No match holds a semicolon, so the patterns run only over the statements that name a
    // dialog or an opener (the whole sources took the regex engine a minute and a half in the
    // sanitizer build).
    ForEachClientSource([&](const std::string& text) {
      for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find(';', start), text.size());
        const std::string_view statement = std::string_view(text).substr(start, end - start);
        if (statement.find("Dialog") != std::string_view::npos || statement.find("Setup") != std::string_view::npos ||
            statement.find("OpenConfirm") != std::string_view::npos)
          for (const std::regex* pattern : {&constants, &openers, &named}) collect(std::string(statement), *pattern);
        start = end + 1;
      }
    });
    for (const char* table : {"result_code.csv", "gamelib_result_code.csv", "parvelen_result_code.csv"})
      collect(ReadFile(content / "mst" / table), resultDialogs);
    return found;
  }
};

TEST_F(ShippedDialogTest, EveryOpenedDialogHasItsRowAndEveryRowItsButtons) {
  const std::set<std::string> referenced = ReferencedDialogIds();
  // The scan must see the openers of each kind: the transport's fatal dialog, the retry
  // prompt, the quit confirmation, a result code's dialog and a consume dialog's constant.
  for (const char* id : {"ErrorTitle", "NetworkError_Retry", "ApplicationQuitConfirm", "Error_Maintenance", "GachaLackMedal",
                         "MultiReward_CommonView"})
    EXPECT_TRUE(referenced.contains(id)) << id;
  for (const std::string& id : referenced) EXPECT_TRUE(DialogMstTable::Get(id)) << id << " has no dialog row";

  for (const auto& row : DialogMstTable::Table()) {
    SCOPED_TRACE(row->Id());
    EXPECT_FALSE(row->Title().empty());
    EXPECT_FALSE(row->Message().empty());
    ASSERT_FALSE(row->ButtonId().empty());
    for (int i = 0; i < static_cast<int>(row->ButtonId().size()); ++i) {
      const auto button = row->GetDialogButtonMst(i);
      ASSERT_TRUE(button) << "no button row " << row->ButtonId()[static_cast<std::size_t>(i)];
      for (const std::string& textId : {button->MasterTextId(), button->MasterTextIdColor()}) {
        if (textId.empty()) continue;
        EXPECT_FALSE(Text(textId, LANGUAGE::JA).empty()) << textId << " has no Japanese text";
        EXPECT_FALSE(Text(textId, LANGUAGE::EN).empty()) << textId << " has no English text";
      }
    }
  }
}

// Every header title id the screens set up by has its row in the shipped scene title table
// (without one the header shows no title at all).
TEST_F(ShippedTextTest, EveryHeaderTitleIdHasItsSceneTitleRow) {
  ASSERT_TRUE(MstTesting::WriteAndLoad<SceneTitleMstTable>(ReadFile(fs::path(LUMEVA_CONTENT_MST) / "scene_title.csv")));
  std::set<std::string> referenced;
  static const std::regex byTitleId(R"re(SetupByTitleId\(\s*[^,();"]*,\s*"([A-Za-z]\w*)")re");
  ForEachClientSource([&](const std::string& text) {
    for (std::size_t at = text.find("SetupByTitleId("); at != std::string::npos; at = text.find("SetupByTitleId(", at + 1)) {
      const std::string call = text.substr(at, 160);
      std::smatch m;
      if (std::regex_search(call, m, byTitleId)) referenced.insert(m[1].str());
    }
  });
  EXPECT_TRUE(referenced.contains("GuestSelect")) << "the scan must see the screens' title ids";
  for (const std::string& id : referenced) {
    const auto row = SceneTitleMstTable::Get(id);
    EXPECT_TRUE(row && !row->MainTitle().empty()) << id << " has no scene title row";
  }
}

TEST(IdScan, QuotedIdsAndWordsAfterAPrefix) {
  const auto quoted = [](std::string_view text) {
    std::vector<std::string> found;
    ForEachQuotedId(text, [&](const std::string& id) { found.push_back(id); });
    return found;
  };
  using Ids = std::vector<std::string>;
  EXPECT_EQ(quoted(R"(Open("Button_Ok", "two words", "Next"))"), (Ids{"Button_Ok", "Next"}));
  EXPECT_EQ(quoted(R"("1st" "" "_x" "a"b")"), (Ids{"a"}));
  EXPECT_EQ(quoted(R"(x = "a"; y = "b)"), (Ids{"a"}));
  std::vector<std::string> words;
  ForEachWordAfter("TextId::Button_Ok + TextId:: x MyTextId::Tail", "TextId::", [&](const std::string& id) { words.push_back(id); });
  EXPECT_EQ(words, (Ids{"Button_Ok", "Tail"}));
}

TEST(PlaceholderScan, HighestIndex) {
  EXPECT_EQ(MaxPlaceholder("none"), -1);
  EXPECT_EQ(MaxPlaceholder("{0}/{1}"), 1);
  EXPECT_EQ(MaxPlaceholder("{0:#,0}個"), 0);
  EXPECT_EQ(MaxPlaceholder("{{2}} {0}"), 0);
  EXPECT_EQ(MaxPlaceholder("<color=#E0457B>{2}</color>"), 2);
}

}  // namespace
}  // namespace Tarsk
