/*
 * Tests the address parser, the header rule, the dialog and the wrapper with scripted ports, so no
 * real page or browser opens. The dialog tests share a fixture that installs the page port, a
 * recording browser and a fixed identity; they run frames to open the dialog, then let the port
 * post messages, fail loads or finish them, and compare the recorded loads. The wrapper tests
 * drive WebViewWrapper without a dialog. The ports and the identity source are static, so tests
 * that replace them put null back at the end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/ExternalBrowser.h"
#include "tarsk/ui/dialog/testing/DialogTest.h"
#include "tarsk/ui/webview/ClientIdentity.h"
#include "tarsk/ui/webview/WebAddress.h"
#include "tarsk/ui/webview/WebViewDialog.h"
#include "tarsk/ui/webview/testing/ScriptedWebViewPort.h"

namespace {

using namespace Tarsk;

// `host` is compared only for accepted addresses; refused rows leave it empty.
struct AddressCase {
  const char* url;
  bool accepted;
  const char* host;
};

class WebAddressTest : public testing::TestWithParam<AddressCase> {};

TEST_P(WebAddressTest, ParsesSchemeAndHost) {
  const auto& c = GetParam();
  const auto address = WebAddress::Parse(c.url);
  ASSERT_EQ(address.has_value(), c.accepted) << c.url;
  if (address) {
    EXPECT_EQ(address->Host, c.host) << c.url;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, WebAddressTest,
    testing::Values(AddressCase{"https://game.example/news", true, "game.example"},
                    AddressCase{"HTTP://Game.Example:8080/a?b#c", true, "game.example"},
                    AddressCase{"https://user@evil.example/https://game.example", true, "evil.example"},
                    AddressCase{"https://game.example@evil.example/", true, "evil.example"},
                    AddressCase{"http://[::1]:9000/", true, "::1"},
                    AddressCase{"https://game.example./", true, "game.example"},
                    AddressCase{"javascript:alert('https://game.example')", false, ""},
                    AddressCase{"javascript://https://game.example", false, ""},
                    AddressCase{"file:///etc/passwd", false, ""},
                    AddressCase{"data:text/html,https://game.example", false, ""},
                    AddressCase{"intent://https://game.example", false, ""},
                    AddressCase{"https:game.example", false, ""},
                    AddressCase{"https:///path", false, ""},
                    AddressCase{"https://game.example:80x/", false, ""},
                    AddressCase{"https://game .example/", false, ""},
                    AddressCase{"https://game.example/\nx", false, ""},
                    AddressCase{"https:\\\\game.example", false, ""},
                    AddressCase{"/relative/path", false, ""},
                    AddressCase{"", false, ""}));

// `headers` is the expected answer of MayReceiveHeaders for `url`.
struct HeaderCase {
  const char* url;
  bool headers;
};

class HeaderRuleTest : public testing::TestWithParam<HeaderCase> {};

TEST_P(HeaderRuleTest, OnlyGameHostsOverHttpsOrLoopback) {
  // Two loopback hosts are listed because plain http needs both conditions: a listed host and a
  // loopback one.
  const std::vector<std::string> hosts{"game.example", "127.0.0.1", "localhost"};
  const auto address = WebAddress::Parse(GetParam().url);
  ASSERT_TRUE(address) << GetParam().url;
  EXPECT_EQ(WebView::WebViewWrapper::MayReceiveHeaders(*address, hosts), GetParam().headers) << GetParam().url;
}

INSTANTIATE_TEST_SUITE_P(Hosts, HeaderRuleTest,
                         testing::Values(HeaderCase{"https://game.example/top", true},
                                         HeaderCase{"https://GAME.example:443/top", true},
                                         HeaderCase{"http://game.example/top", false},
                                         HeaderCase{"https://other.example/top", false},
                                         HeaderCase{"https://game.example.evil.example/", false},
                                         HeaderCase{"https://evilgame.example/", false},
                                         HeaderCase{"https://game.example@evil.example/", false},
                                         HeaderCase{"http://127.0.0.1:8080/", true},
                                         HeaderCase{"http://localhost/", true},
                                         HeaderCase{"http://127.0.0.2/", false},
                                         HeaderCase{"http://127.evil.example/", false}));

// Keeps each address in the order asked for and reports success, which the desktop view takes as a
// finished load.
class RecordingBrowser final : public Engine::IExternalBrowserPort {
 public:
  bool Open(const std::string& url) override {
    opened.push_back(url);
    return true;
  }
  std::vector<std::string> opened;
};

class WebViewDialogTest : public Testing::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    port = std::make_shared<Testing::ScriptedWebViewPort>();
    WebView::WebViewWrapper::SetPort(port);
    browser = std::make_shared<RecordingBrowser>();
    Engine::ExternalBrowser::SetPort(browser);
    ClientIdentity::SetSource([] {
      ClientIdentity identity;
      // The largest unsigned 64-bit value: a signed or rounded conversion would change the digits
      // in the headers.
      identity.UserId = 18446744073709551615ull;
      identity.DeviceModel = "Pixel 9";
      identity.OperatingSystem = "Android OS 15";
      identity.Platform = "Android";
      identity.ClientVersion = "2.4.0";
      identity.CrashReporterId = "install-7";
      // GameHosts is not set here, so the dialog takes api.game.example from this root as the one
      // host that may receive headers. Relative command addresses are joined to this root as well.
      identity.ApiBase = "https://api.game.example/v1/";
      return identity;
    });
    // The title and the escape button along the top, the page's area under them and the close
    // button along the bottom, all on the 800 x 600 screen.
    auto* root = Place("WebViewDialog", canvas->transform(), {0, 0, 800, 600});
    root->SetActive(false);
    dialog = root->AddComponent<WebViewDialog>();
    // The page's area is 700 wide and 400 high; the first dialog test expects that width in the
    // created view.
    auto* area = Place("WebViewRoot", root->transform(), {50, 100, 700, 400});
    auto* close = MakeImage("Close", root->transform(), {360, 30, 80, 40})->sceneObject()->AddComponent<ButtonEvent>();
    auto* escape = MakeImage("Escape", root->transform(), {700, 530, 80, 40})->sceneObject()->AddComponent<ButtonEvent>();
    dialog->Bind(Label("Title", root->transform(), {100, 530, 580, 50}), close,
                 static_cast<Engine::RectTransform*>(area->transform()));
    dialog->SetEscapeButton(escape);
  }
  void TearDown() override {
    // Without these resets the next test would still use this fixture's ports and identity.
    WebView::WebViewWrapper::SetPort(nullptr);
    Engine::ExternalBrowser::SetPort(nullptr);
    ClientIdentity::SetSource(nullptr);
    DialogTest::TearDown();
  }
  // Three frames take the dialog through its open animation, after which the view exists and has
  // been asked to load. The ASSERT leaves only this helper when it fails; the calling test goes
  // on.
  void OpenPage(const std::string& url, bool headers) {
    dialog->SetRequestHeader(headers);
    dialog->Open(url, "お知らせ");
    Frames(3);
    ASSERT_TRUE(dialog->IsOpened());
  }
  std::vector<std::string> LoadedUrls() const {
    std::vector<std::string> urls;
    for (const auto& load : port->AllLoads()) urls.push_back(load.Url);
    return urls;
  }

  std::shared_ptr<Testing::ScriptedWebViewPort> port;
  std::shared_ptr<RecordingBrowser> browser;
  WebViewDialog* dialog = nullptr;
};

// Opens the dialog by hand instead of with OpenPage, to see the moment before the animation ends,
// when there must be no view yet.
TEST_F(WebViewDialogTest, PageOpensAfterTheOpenAnimationWithTheIdentityHeadersInOrder) {
  dialog->SetRequestHeader(true);
  dialog->Open("https://api.game.example/event/top", "イベント");
  EXPECT_TRUE(port->Views.empty());
  Frames(3);
  ASSERT_EQ(port->Views.size(), 1u);
  EXPECT_FLOAT_EQ(port->Views[0]->Area.width, 700.0f);
  const auto loads = port->AllLoads();
  ASSERT_EQ(loads.size(), 1u);
  EXPECT_EQ(loads[0].Url, "https://api.game.example/event/top");
  ASSERT_TRUE(loads[0].Headers);
  const auto& h = *loads[0].Headers;
  ASSERT_EQ(h.size(), 9u);
  const std::vector<std::string> names{"Content-Type",   "LUMEVA-USER-ID",        "LUMEVA-SID",
                                       "LUMEVA-DEVICE",  "LUMEVA-PLATFORM",       "LUMEVA-OS",
                                       "LUMEVA-CLIENT-VERSION", "LUMEVA-TIMESTAMP", "LUMEVA-CRASH-REPORTER"};
  // The order counts as well as the names, so the headers are compared by position.
  for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(h[i].first, names[i]);
  EXPECT_EQ(h[0].second, "application/json");
  EXPECT_EQ(h[1].second, "18446744073709551615");
  EXPECT_EQ(h[2].second.rfind("18446744073709551615", 0), 0u);
  // The SID is the user id followed directly by the timestamp that is also sent as the eighth
  // header.
  EXPECT_EQ(h[2].second, "18446744073709551615" + h[7].second);
  EXPECT_EQ(h[3].second, "Pixel 9");
  EXPECT_EQ(h[4].second, "Android");
  EXPECT_EQ(h[5].second, "Android OS 15");
  EXPECT_EQ(h[6].second, "2.4.0");
  EXPECT_EQ(h[8].second, "install-7");
}

// `requestHeader` is what the dialog is told; `sent` is whether the first page's load carries the
// headers.
struct PageCase {
  const char* url;
  bool requestHeader;
  bool sent;
};

class WebViewPageTest : public WebViewDialogTest, public testing::WithParamInterface<PageCase> {};

// The second load goes to the API host over https, so it has the headers whenever the dialog was
// asked for them, even if the first page was refused them. This shows that the wrapper decides
// anew for each load and that the dialog keeps the headers in between.
TEST_P(WebViewPageTest, HeadersOnlyWhenAskedAndAllowed) {
  OpenPage(GetParam().url, GetParam().requestHeader);
  port->Post("load_url,/second");
  const auto loads = port->AllLoads();
  ASSERT_EQ(loads.size(), 2u);
  EXPECT_EQ(loads[0].Headers.has_value(), GetParam().sent);
  EXPECT_EQ(loads[1].Url, "https://api.game.example/v1/second");
  EXPECT_EQ(loads[1].Headers.has_value(), GetParam().requestHeader);
}

// The refused rows are the API host over plain http, another host, and a host that only begins
// with the API host's name.
INSTANTIATE_TEST_SUITE_P(Pages, WebViewPageTest,
                         testing::Values(PageCase{"https://api.game.example/top", true, true},
                                         PageCase{"https://api.game.example/top", false, false},
                                         PageCase{"http://api.game.example/top", true, false},
                                         PageCase{"https://news.other.example/", true, false},
                                         PageCase{"https://api.game.example.other.example/", true, false}));

// OpenWebView creates the view before LoadURL checks the address, so one view exists although
// nothing was loaded.
TEST_F(WebViewDialogTest, PageThatIsNotAWebAddressIsNotLoaded) {
  OpenPage("javascript:alert('https://api.game.example')", true);
  EXPECT_EQ(port->Views.size(), 1u);
  EXPECT_TRUE(port->AllLoads().empty());
}

// The lists hold the expected addresses in order; an empty list means that the command must have
// no such effect.
struct CommandCase {
  const char* message;
  std::vector<std::string> opened;
  std::vector<std::string> loaded;  // after the first page
};

class WebViewCommandTest : public WebViewDialogTest, public testing::WithParamInterface<CommandCase> {};

TEST_P(WebViewCommandTest, PageCommands) {
  OpenPage("https://api.game.example/top", true);
  port->Post(GetParam().message);
  auto loaded = LoadedUrls();
  // The first recorded load is the page from OpenPage, not a result of the command.
  loaded.erase(loaded.begin());
  EXPECT_EQ(browser->opened, GetParam().opened) << GetParam().message;
  EXPECT_EQ(loaded, GetParam().loaded) << GetParam().message;
}

using S = std::vector<std::string>;
INSTANTIATE_TEST_SUITE_P(
    Commands, WebViewCommandTest,
    testing::Values(
        CommandCase{"browser_exe", {}, {}}, CommandCase{"load_url", {}, {}}, CommandCase{"load_url,", {}, {}},
        CommandCase{"browser_exe,https://shop.example/a", S{"https://shop.example/a"}, {}},
        CommandCase{"browser_exe,help/faq", S{"https://api.game.example/v1/help/faq"}, {}},
        CommandCase{"load_url,/news/1", {}, S{"https://api.game.example/v1/news/1"}},
        CommandCase{"load_url,https://a.example/x,y", {}, S{"https://a.example/x"}},
        CommandCase{"browser_exe,https://a.example/,load_url,page2", S{"https://a.example/"},
                    S{"https://api.game.example/v1/page2"}},
        CommandCase{"load_url,p1,load_url,p2,browser_exe,https://b.example/", S{"https://b.example/"},
                    S{"https://api.game.example/v1/p1", "https://api.game.example/v1/p2"}},
        CommandCase{"load_url,javascript:alert('https://x.example')", {}, {}},
        CommandCase{"browser_exe,file:///etc/passwd", {}, {}},
        CommandCase{"browser_exe,data:text/html;https://x.example", {}, {}},
        CommandCase{"browser_exe,javascript:x,load_url,p2", {}, {}},
        CommandCase{"top_news_ids,1,2", {}, {}}, CommandCase{"news_readed_id,5", {}, {}},
        CommandCase{"open,https://a.example/", {}, {}}, CommandCase{"", {}, {}}));

// The checks before Frames show that the view and the headers are gone as soon as the key is
// pressed, while the dialog itself still needs frames to close.
TEST_F(WebViewDialogTest, BackKeyClosesThePageBeforeTheCloseAnimation) {
  OpenPage("https://api.game.example/top", true);
  ASSERT_EQ(port->Views.size(), 1u);
  shell->OnBackKey();
  EXPECT_TRUE(port->Views[0]->Closed);
  EXPECT_FALSE(dialog->HasWebView());
  EXPECT_EQ(dialog->Header(), nullptr);
  Frames(3);
  EXPECT_TRUE(dialog->IsClosed());
  EXPECT_EQ(dialog->ResultCode(), DialogResultCode::Escape);
  // A message after the closing finds no receiver, and the load count stays at the first page.
  EXPECT_FALSE(port->Post("load_url,late"));
  EXPECT_EQ(port->AllLoads().size(), 1u);
}

// The click reaches DoOnClose through the handler set in DoOnOpen, and the view is closed before a
// frame has run.
TEST_F(WebViewDialogTest, CloseButtonClosesAndReopeningMakesAFreshPageView) {
  OpenPage("https://api.game.example/top", true);
  auto* close = dialog->sceneObject()->transform()->Find("Close")->sceneObject()->GetComponent<ButtonEvent>();
  close->SimulateClick();
  EXPECT_TRUE(port->Views[0]->Closed);
  Frames(3);
  EXPECT_TRUE(dialog->IsClosed());
  OpenPage("https://api.game.example/second", true);
  // CloseWebView dropped the wrapper and the headers, so the second opening makes a second view
  // and builds the headers again; the first view is not reused.
  ASSERT_EQ(port->Views.size(), 2u);
  EXPECT_FALSE(port->Views[1]->Closed);
  EXPECT_TRUE(port->AllLoads()[1].Headers.has_value());
}

// The port has not reported a finished load here, so switching the area on shows the view at once,
// without waiting for the page.
TEST_F(WebViewDialogTest, HidingTheAreaHidesThePageView) {
  OpenPage("https://api.game.example/top", false);
  dialog->SetActiveWebView(false);
  EXPECT_FALSE(port->Views[0]->Visible);
  dialog->SetActiveWebView(true);
  EXPECT_TRUE(port->Views[0]->Visible);
}

TEST_F(WebViewDialogTest, DestroyedDialogIgnoresLateMessages) {
  OpenPage("https://api.game.example/top", false);
  Engine::Object::Destroy(dialog->sceneObject());
  Frames();
  // Calls the view's stored callback directly, as a platform might do late. The dialog is already
  // destroyed, so the command must not reach the browser.
  port->Views[0]->OnMessage("browser_exe,https://a.example/");
  EXPECT_TRUE(browser->opened.empty());
}

// Three loads are expected: the page, its one retry with the same address and headers, and the
// error page. Each failure is reported by hand, so the order is fixed.
TEST_F(WebViewDialogTest, PageStaysHiddenUntilLoadedAndAFailureRetriesOnceThenShowsTheErrorPage) {
  OpenPage("https://api.game.example/top", true);
  ASSERT_EQ(port->Views.size(), 1u);
  EXPECT_FALSE(port->Views[0]->Visible);
  port->Fail("");  // an empty error text counts as a failure
  port->Fail("net::ERR_TIMED_OUT");
  const auto loads = port->AllLoads();
  ASSERT_EQ(loads.size(), 3u);
  EXPECT_EQ(loads[1].Url, loads[0].Url);
  EXPECT_EQ(loads[1].Headers.has_value(), true);
  EXPECT_EQ(loads[1].Headers->size(), loads[0].Headers->size());
  EXPECT_NE(loads[2].Html.find("<body bgcolor=\"#000000\" text=\"#ffffff\">ページがありません</body>"), std::string::npos);
  // The error page starts hidden like other loads and appears only when the port reports it
  // loaded.
  EXPECT_FALSE(port->Views[0]->Visible);
  port->Loaded();
  EXPECT_TRUE(port->Views[0]->Visible);
  // The error page starts the count again: its failure retries the last address.
  port->Fail("x");
  EXPECT_EQ(port->AllLoads().back().Url, "https://api.game.example/top");
}

// The text only has to contain "-999". Such an error is neither counted nor retried, so there is
// still one load and the view stays hidden.
TEST_F(WebViewDialogTest, CancelledLoadsAreIgnored) {
  OpenPage("https://api.game.example/top", false);
  port->Fail("NSURLErrorDomain error -999");
  EXPECT_EQ(port->AllLoads().size(), 1u);
  EXPECT_FALSE(port->Views[0]->Visible);
}

// Runs the wrapper without a dialog, first with no view, then with HTML only, then with an
// address. The calls before Create must simply do nothing.
TEST(WebViewWrapperTest, HtmlFailureRetriesTheLastAddressAndErrorTextIsShownAsText) {
  auto port = std::make_shared<Testing::ScriptedWebViewPort>();
  WebView::WebViewWrapper::SetPort(port);
  WebView::WebViewWrapper wrapper;
  wrapper.NetworkErrorText = "before";
  EXPECT_FALSE(wrapper.CanGoBack());
  wrapper.SetVisibility(false);
  wrapper.Release();
  wrapper.Create(nullptr);
  // Create replaced the text "before" that was set above.
  EXPECT_EQ(wrapper.NetworkErrorText, "ページがありません");
  ASSERT_FALSE(port->Views.empty());
  const WebView::ViewOptions& options = port->Views.back()->Options;
  EXPECT_TRUE(options.transparent);
  EXPECT_TRUE(options.zoom);
  EXPECT_EQ(options.userAgent, "");
  EXPECT_EQ(options.androidForceDarkMode, 1);
  EXPECT_FALSE(options.scrollBounce);
  wrapper.LoadHTML("<p>hi</p>", "");
  port->Fail("e");  // no address yet: nothing to retry
  EXPECT_EQ(port->AllLoads().size(), 1u);
  wrapper.NetworkErrorText = "<b>none</b>";
  // The second failure since LoadHTML makes the count 2, which is past the limit, so the error
  // page is built with the text just set and its tags escaped.
  port->Fail("e");
  EXPECT_NE(port->AllLoads().back().Html.find("&lt;b&gt;none&lt;/b&gt;"), std::string::npos);
  EXPECT_TRUE(wrapper.LoadURL("https://a.example/", nullptr));
  wrapper.LoadHTML("<p>x</p>", "");
  port->Fail("e");
  EXPECT_EQ(port->AllLoads().back().Url, "https://a.example/");
  WebView::WebViewWrapper::SetPort(nullptr);
}

// A null port makes Create fall back to the desktop one. The host is allowed to receive headers
// here, yet the browser is given just the address.
TEST(DesktopWebViewTest, OpensEachPageInTheExternalBrowserWithoutHeaders) {
  auto browser = std::make_shared<RecordingBrowser>();
  Engine::ExternalBrowser::SetPort(browser);
  WebView::WebViewWrapper::SetPort(nullptr);
  WebView::WebViewWrapper wrapper;
  wrapper.SetGameHosts({"game.example"});
  // There is no view before Create, so the load is refused and the browser's list stays empty.
  EXPECT_FALSE(wrapper.LoadURL("https://game.example/", nullptr));
  wrapper.Create(nullptr);
  const WebView::Headers headers{{"LUMEVA-USER-ID", "1"}};
  EXPECT_TRUE(wrapper.LoadURL("https://game.example/top", &headers));
  EXPECT_FALSE(wrapper.LoadURL("javascript:alert(1)", &headers));
  // One entry only: neither the load before Create nor the javascript address reached the browser.
  EXPECT_EQ(browser->opened, std::vector<std::string>{"https://game.example/top"});
  // Close only hides, so the view still exists until Release.
  wrapper.Close();
  EXPECT_TRUE(wrapper.HasWebView());
  wrapper.Release();
  EXPECT_FALSE(wrapper.HasWebView());
  Engine::ExternalBrowser::SetPort(nullptr);
}

TEST(WebViewWrapperTest, MarginsFollowTheRootsScreenCorners) {
  // A 700 x 400 rectangle at (100, 50) on a 1000 x 600 screen.
  const Engine::Vector2 corners[4] = {{100, 50}, {100, 450}, {800, 450}, {800, 50}};
  // Left is 100 + 5, top is 600 - 450, right is 1000 - 800 + 5, and bottom is the lower corner's y
  // of 50.
  EXPECT_EQ(WebView::WebViewWrapper::MarginsOf(corners, 1000, 600), (WebView::Margins{105, 150, 205, 50}));
  const Engine::Vector2 fractional[4] = {{10.9f, 0.5f}, {10.9f, 99.5f}, {90.2f, 99.5f}, {90.2f, 0.5f}};
  // The fractions are cut after the sums: 10.9 + 5 = 15.9 gives 15, 100 - 99.5 = 0.5 gives 0, and
  // 100 - 90.2 + 5 = 14.8 gives 14.
  EXPECT_EQ(WebView::WebViewWrapper::MarginsOf(fractional, 100, 100), (WebView::Margins{15, 0, 14, 0}));
}

// Follows one wrapper through its whole life: created, loaded, hidden, loaded again, sent messages
// and released, then used once more without a view.
TEST(WebViewWrapperTest, CloseHidesReleaseDestroysAndDropsTheScriptHandler) {
  auto port = std::make_shared<Testing::ScriptedWebViewPort>();
  WebView::WebViewWrapper::SetPort(port);
  WebView::WebViewWrapper wrapper;
  std::vector<std::string> messages;
  wrapper.OnCallFromJS([&messages](const std::string& m) { messages.push_back(m); });
  wrapper.Create(nullptr);
  wrapper.Create(nullptr);  // a second Create keeps the one view
  ASSERT_EQ(port->Views.size(), 1u);
  ASSERT_TRUE(port->Views[0]->Margins);
  EXPECT_FALSE(port->Views[0]->Visible);
  ASSERT_TRUE(wrapper.LoadURL("https://a.example/", nullptr));
  port->Loaded();
  EXPECT_TRUE(port->Views[0]->Visible);
  wrapper.Close();
  EXPECT_FALSE(port->Views[0]->Visible);
  // Hiding must leave the port's view open, or the next load would have nothing to load into.
  EXPECT_FALSE(port->Views[0]->Closed);
  ASSERT_TRUE(wrapper.LoadURL("https://a.example/next", nullptr));  // a load after Close works again
  EXPECT_EQ(port->AllLoads().size(), 2u);
  // This entry calls the handler directly, while a posted message goes through the port's callback
  // and Deliver; both reach the same handler, in order.
  wrapper.CallFromJSMessage("entry");
  port->Post("page");
  EXPECT_EQ(messages, (std::vector<std::string>{"entry", "page"}));
  wrapper.CallOnStartedMessage("x");
  wrapper.CallOnLoadedMessage("x");
  wrapper.CallOnErrorMessage("x");
  wrapper.CallOnHttpErrorMessage("x");
  EXPECT_EQ(port->AllLoads().size(), 2u);  // the named entries change nothing
  wrapper.Release();
  EXPECT_TRUE(port->Views[0]->Closed);
  EXPECT_FALSE(wrapper.HasWebView());
  // Release cleared the handler, so the message is dropped and the list keeps its two entries.
  wrapper.CallFromJSMessage("after");
  EXPECT_EQ(messages.size(), 2u);
  wrapper.Release();  // twice, without a view
  wrapper.Close();
  EXPECT_FALSE(wrapper.CanGoBack());
  WebView::WebViewWrapper::SetPort(nullptr);
}

// Checks on the wrapper alone that a retry repeats the stored headers in full, here by comparing
// the whole list and not just its size.
TEST(WebViewWrapperTest, TwoFailuresAfterALoadRetryOnceWithTheSameHeadersThenShowTheErrorPage) {
  auto port = std::make_shared<Testing::ScriptedWebViewPort>();
  WebView::WebViewWrapper::SetPort(port);
  WebView::WebViewWrapper wrapper;
  wrapper.SetGameHosts({"game.example"});
  wrapper.Create(nullptr);
  const WebView::Headers headers{{"LUMEVA-USER-ID", "1"}};
  ASSERT_TRUE(wrapper.LoadURL("https://game.example/top", &headers));
  port->Fail("");  // an empty error text is a failure too
  auto loads = port->AllLoads();
  ASSERT_EQ(loads.size(), 2u);
  EXPECT_EQ(loads[1].Url, "https://game.example/top");
  ASSERT_TRUE(loads[1].Headers);
  EXPECT_EQ(*loads[1].Headers, headers);
  port->Fail("timeout");
  loads = port->AllLoads();
  ASSERT_EQ(loads.size(), 3u);
  EXPECT_NE(loads[2].Html.find("ページがありません"), std::string::npos);
  port->Fail("x");  // the error page started the count again: one more retry
  // The address survives the error page, because LoadHTML does not touch it.
  EXPECT_EQ(port->AllLoads().back().Url, "https://game.example/top");
  ASSERT_TRUE(wrapper.LoadURL("https://game.example/next", nullptr));
  EXPECT_FALSE(port->AllLoads().back().Headers);  // a load without headers clears the earlier ones
  WebView::WebViewWrapper::SetPort(nullptr);
}

TEST(WebAddressTest, AbsoluteForm) {
  struct Case {
    const char* url;
    const char* absolute;
  };
  const Case cases[] = {
      {"HTTPS://Game.Example", "https://game.example/"},
      {"https://game.example:443?x=1", "https://game.example/?x=1"},
      {"http://game.example:80/a#b", "http://game.example/a#b"},
      {"https://game.example:8443/Path/", "https://game.example:8443/Path/"},
      {"http://user@[::1]:9/x", "http://user@[::1]:9/x"},
      {"javascript:alert(1)", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Tarsk::WebAddress::AbsoluteForm(c.url), c.absolute) << c.url;
}

// The first load and the retry must both use the stored absolute form, not the text the caller
// passed.
TEST(WebViewWrapperTest, LoadsAndRetriesTheAbsoluteFormOfTheAddress) {
  auto port = std::make_shared<Testing::ScriptedWebViewPort>();
  WebView::WebViewWrapper::SetPort(port);
  WebView::WebViewWrapper wrapper;
  wrapper.Create(nullptr);
  ASSERT_TRUE(wrapper.LoadURL("HTTPS://Game.Example", nullptr));
  port->Fail("x");
  const auto loads = port->AllLoads();
  ASSERT_EQ(loads.size(), 2u);
  EXPECT_EQ(loads[0].Url, "https://game.example/");
  EXPECT_EQ(loads[1].Url, "https://game.example/");
  WebView::WebViewWrapper::SetPort(nullptr);
}

}  // namespace
