/*
 * Checks the address each help button opens and the texts and results of the cache-clear dialogs,
 * with no real browser or master data. The help fixture writes small tables, replaces the browser
 * and the identity source with its own, and builds the dialog in code; tests then click buttons
 * and read the recorded addresses, or call CreateUrl directly. Expected queries are written out as
 * encoded text and not computed with PercentEncode, so an encoding error cannot cancel itself out.
 * The cache-clear fixture builds its dialog classes through one template method.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/ExternalBrowser.h"
#include "tarsk/masterdata/UrlMstTable.h"
#include "tarsk/ui/dialog/testing/DialogTest.h"
#include "tarsk/ui/help/CacheClearDialogs.h"
#include "tarsk/ui/help/HelpDialog.h"
#include "tarsk/ui/help/UrlId.h"
#include "tarsk/ui/webview/ClientIdentity.h"

namespace {

using namespace Tarsk;
using Lumeva::Scenes::Help::HelpDialog;
using FormType = HelpDialog::FormType;

// Keeps the addresses in the order they are opened and reports success, so that no browser starts.
class RecordingBrowser final : public Engine::IExternalBrowserPort {
 public:
  bool Open(const std::string& url) override {
    opened.push_back(url);
    return true;
  }
  std::vector<std::string> opened;
};

struct EncodeCase {
  const char* text;
  const char* encoded;
};

class PercentEncodeTest : public testing::TestWithParam<EncodeCase> {};

TEST_P(PercentEncodeTest, EveryByteUpperCaseHex) {
  EXPECT_EQ(HelpDialog::PercentEncode(GetParam().text), GetParam().encoded);
}

// The cases cover empty text, characters a URL would allow unencoded, separators, a character of
// three UTF-8 bytes giving three groups, and 0xFF and 0x01 for the sign of char and the leading
// zero.
INSTANTIATE_TEST_SUITE_P(Texts, PercentEncodeTest,
                         testing::Values(EncodeCase{"", ""}, EncodeCase{"os", "%6F%73"}, EncodeCase{"2", "%32"},
                                         EncodeCase{"A z", "%41%20%7A"}, EncodeCase{"a&b=c", "%61%26%62%3D%63"},
                                         EncodeCase{"あ", "%E3%81%82"}, EncodeCase{"\xff\x01", "%FF%01"}));

class HelpDialogTest : public Testing::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    // One address is stored without a leading slash and one with, so both ways of joining the base
    // are covered.
    ASSERT_TRUE(MstTesting::WriteAndLoad<UrlMstTable>(
        "id,url,master_release_label_id\nHelp_Faq,help/faq,1\nHelp_ContactForm,/help/contact/,1\n"));
    ASSERT_TRUE(MstTesting::WriteAndLoad<TextMstTable>(
        "id,text_ja,text_en,master_release_label_id\nHelp_DialogTitle,ヘルプ,Help,1\n"));
    browser = std::make_shared<RecordingBrowser>();
    Engine::ExternalBrowser::SetPort(browser);
    // Too large for 32 bits, so a narrowed id would show in the query.
    identity.UserId = 1234567890123ull;
    identity.UserName = "Mio 澪";
    identity.DeviceModel = "Pixel";
    identity.OperatingSystem = "Android OS 15";
    identity.ClientVersion = "2.4";
    identity.InquiryBase = "https://support.game.example/";
    // The source reads the fixture's identity at each call, so a test can still change it after
    // SetUp. It captures this, which is why TearDown has to remove it.
    ClientIdentity::SetSource([this] { return identity; });
    auto* root = Place("HelpDialog", canvas->transform(), {100, 100, 600, 500});
    root->SetActive(false);
    dialog = root->AddComponent<HelpDialog>();
    std::vector<ButtonEvent*> buttons;
    // The order gives each button its form type. Steps of 70 with a height of 60 keep the buttons
    // from overlapping.
    for (int i = 0; i < 5; ++i) {
      buttons.push_back(MakeImage("Help", root->transform(), {150, 480.0f - 70.0f * static_cast<float>(i), 500, 60})
                            ->sceneObject()
                            ->AddComponent<ButtonEvent>());
    }
    title = Label("Title", root->transform(), {100, 540, 600, 50});
    dialog->Bind(buttons, title);
  }
  void TearDown() override {
    Engine::ExternalBrowser::SetPort(nullptr);
    ClientIdentity::SetSource(nullptr);
    DialogTest::TearDown();
  }
  // The query of the player's data as the contact form receives it.
  std::string Query(int type) const {
    // The text ends in %3 and the type's digit completes the last group: type 2 gives %32, the
    // code of '2'. This holds for a single digit only.
    return "?%70%6C%61%79%65%72%69%64=%31%32%33%34%35%36%37%38%39%30%31%32%33"
           "&%70%6C%61%79%65%72%6E%61%6D%65=%4D%69%6F%20%E6%BE%AA"
           "&%64%65%76%69%63%65=%50%69%78%65%6C&%6F%73=%32"
           "&%6F%73%5F%76%65%72%73%69%6F%6E=%41%6E%64%72%6F%69%64%20%4F%53%20%31%35"
           "&%61%70%70%5F%76%65%72%73%69%6F%6E=%32%2E%34&%74%79%70%65=%3" +
           std::to_string(type);
  }

  ClientIdentity identity;
  std::shared_ptr<RecordingBrowser> browser;
  HelpDialog* dialog = nullptr;
  TextMeshUI* title = nullptr;
};

TEST_F(HelpDialogTest, EachButtonOpensItsFormsAddress) {
  int closed = 0;
  dialog->Open([&] { ++closed; });
  Frames(3);
  ASSERT_TRUE(dialog->IsOpened());
  EXPECT_EQ(title->GetText(), "ヘルプ");
  for (int i = 0; i < 5; ++i) dialog->HelpButton(i)->SimulateClick();
  ASSERT_EQ(browser->opened.size(), 5u);
  EXPECT_EQ(browser->opened[0], "https://support.game.example/help/faq");
  // The four forms share one stored address and differ only in the type at the end of the query.
  for (int type = 1; type <= 4; ++type) {
    EXPECT_EQ(browser->opened[static_cast<std::size_t>(type)], "https://support.game.example/help/contact/" + Query(type))
        << type;
  }
  dialog->Close();
  Frames(3);
  EXPECT_EQ(closed, 1);
}

// A null stored address means no row. With a query, the prefix is given without its last slash,
// because the test adds "/" before the query.
struct UrlCase {
  const char* stored;
  FormType type;
  const char* expectedPrefix;
  bool withQuery;
};

class HelpUrlTest : public HelpDialogTest, public testing::WithParamInterface<UrlCase> {};

TEST_P(HelpUrlTest, StoredAddressJoinsTheInquiryRootUnlessAbsolute) {
  const auto& c = GetParam();
  // Replaces the fixture's table with a single row, or with the header alone.
  ASSERT_TRUE(MstTesting::WriteAndLoad<UrlMstTable>(std::string("id,url,master_release_label_id\n") +
                                                    (c.stored ? std::string("Help_Note,") + c.stored + ",1\n" : "")));
  const std::string url = dialog->CreateUrl(UrlId::Help_Note, c.type);
  const std::string expected = std::string(c.expectedPrefix) + (c.withQuery ? "/" + Query(static_cast<int>(c.type)) : "");
  EXPECT_EQ(url, expected);
}

// An absolute address is kept, also with a query; "note" joins the base; an http address is
// treated as relative; and without a row the base alone remains.
INSTANTIATE_TEST_SUITE_P(
    Urls, HelpUrlTest,
    testing::Values(UrlCase{"https://faq.other.example/top", FormType::NONE, "https://faq.other.example/top", false},
                    UrlCase{"https://form.other.example/", FormType::Purchase, "https://form.other.example", true},
                    UrlCase{"note", FormType::NONE, "https://support.game.example/note", false},
                    UrlCase{"http://plain.example/x", FormType::NONE, "https://support.game.example/http://plain.example/x",
                            false},
                    UrlCase{nullptr, FormType::NONE, "https://support.game.example/", false},
                    UrlCase{nullptr, FormType::Other, "https://support.game.example", true}));

TEST_F(HelpDialogTest, NoQueryForTheQuestionsPageAndNoTypeWithoutAForm) {
  const std::string query = HelpDialog::CreateSendUserData(FormType::NONE);
  EXPECT_EQ(query.find("%74%79%70%65"), std::string::npos);
  // The expected text is the full query cut before its last pair, so everything up to the type has
  // to be unchanged.
  EXPECT_EQ(query, Query(1).substr(0, Query(1).find("&%74%79%70%65")));
}

TEST_F(HelpDialogTest, AddressThatIsNotAWebPageIsNotOpened) {
  // With an empty base and no rows, neither the questions page nor the form has a web address, and
  // nothing may reach the port.
  identity.InquiryBase.clear();
  ASSERT_TRUE(MstTesting::WriteAndLoad<UrlMstTable>("id,url,master_release_label_id\n"));
  dialog->Open(nullptr);
  Frames(3);
  dialog->HelpButton(0)->SimulateClick();
  dialog->HelpButton(1)->SimulateClick();
  EXPECT_TRUE(browser->opened.empty());
}

using Lumeva::Scenes::CacheClear::CacheClearConfirmDialog;
using Lumeva::Scenes::CacheClear::CacheClearDialogBase;
using Lumeva::Scenes::CacheClear::CacheClearingDialog;
using Lumeva::Scenes::CacheClear::CacheClearResultDialog;

class CacheClearTest : public Testing::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    ASSERT_TRUE(MstTesting::WriteAndLoad<TextMstTable>(
        "id,text_ja,text_en,master_release_label_id\n"
        "CacheClear_ConfirmTitle,キャッシュクリア,Clear cache,1\n"
        "CacheClear_ConfirmMassage,ダウンロードしたデータを削除しますか？,Delete?,1\n"
        "CacheClear_ClearingTitle,キャッシュクリア中,Clearing,1\n"
        "CacheClear_ClearingMassage,しばらくお待ちください,Please wait,1\n"
        "CacheClear_ResultTitle,キャッシュクリア完了,Cleared,1\n"
        "CacheClear_ResultMassage,タイトルに戻ります,Back to the title,1\n"));
  }
  template <class T>
  T* Make(TextMeshUI** titleOut, TextMeshUI** messageOut) {
    auto* root = Place("CacheClear", canvas->transform(), {100, 100, 600, 400});
    // Inactive until the labels and buttons are bound, because DoStart writes the texts only to
    // labels it already has.
    root->SetActive(false);
    auto* d = root->AddComponent<T>();
    *titleOut = Label("Title", root->transform(), {100, 440, 600, 50});
    *messageOut = Label("Message", root->transform(), {100, 250, 600, 150});
    d->Bind(*titleOut, *messageOut);
    d->SetEscapeButton(MakeImage("Escape", root->transform(), {120, 120, 200, 60})->sceneObject()->AddComponent<ButtonEvent>());
    d->SetAppendButtons(
        {MakeImage("Ok", root->transform(), {480, 120, 200, 60})->sceneObject()->AddComponent<ButtonEvent>()});
    return d;
  }
};

TEST_F(CacheClearTest, EachDialogShowsItsTexts) {
  struct Case {
    // The common base type lets the three dialog classes share one table.
    std::function<CacheClearDialogBase*(TextMeshUI**, TextMeshUI**)> make;
    const char* title;
    const char* message;
  };
  const std::vector<Case> cases{
      {[this](TextMeshUI** t, TextMeshUI** m) { return Make<CacheClearConfirmDialog>(t, m); }, "キャッシュクリア",
       "ダウンロードしたデータを削除しますか？"},
      {[this](TextMeshUI** t, TextMeshUI** m) { return Make<CacheClearingDialog>(t, m); }, "キャッシュクリア中",
       "しばらくお待ちください"},
      {[this](TextMeshUI** t, TextMeshUI** m) { return Make<CacheClearResultDialog>(t, m); }, "キャッシュクリア完了",
       "タイトルに戻ります"},
  };
  for (const auto& c : cases) {
    TextMeshUI* t = nullptr;
    TextMeshUI* m = nullptr;
    auto* d = c.make(&t, &m);
    OpenAndSettle(d);
    EXPECT_EQ(t->GetText(), c.title);
    EXPECT_EQ(m->GetText(), c.message);
  }
}

TEST_F(CacheClearTest, ConfirmationReportsOkOrEscape) {
  struct Case {
    bool ok;
    DialogResultCode result;
  };
  for (const Case c : {Case{true, DialogResultCode::Ok}, Case{false, DialogResultCode::Escape}}) {
    TextMeshUI* t = nullptr;
    TextMeshUI* m = nullptr;
    auto* d = Make<CacheClearConfirmDialog>(&t, &m);
    std::vector<DialogResultCode> results;
    d->OnClosedOnce = [&](DialogResultCode r) { results.push_back(r); };
    OpenAndSettle(d);
    if (c.ok) d->AppendButton(0)->SimulateClick();
    else shell->OnBackKey();
    Frames(3);
    EXPECT_TRUE(d->IsClosed());
    // Comparing the whole list also checks that the callback came only once.
    EXPECT_EQ(results, std::vector<DialogResultCode>{c.result});
  }
}

}  // namespace
