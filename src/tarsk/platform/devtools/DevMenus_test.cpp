/*
 * Tests the two developer tools: the blur menu, driven by button presses and simulated frames, and
 * the webhook sender, run against a small HTTP server on the loopback address. The menu tests read
 * labels, layer states and the material after each press. The webhook tests step the sending
 * coroutine by hand while polling the transfer, then compare what the server received and which
 * callback ran. Payload text and address rules are checked without any network.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "system/Json.h"

#include "EngineFixture.h"
#include "engine/controls/Button.h"
#include "engine/SceneObject.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Material.h"
#include "system/Statics.h"
#include "tarsk/platform/devtools/BlurDebugMenu.h"
#include "tarsk/platform/devtools/IncomingWebhooks.h"

namespace {

// Builds a menu with three layers, of which the first two share one material, so a single read of
// it shows the distance that Apply wrote.
class BlurDebugMenuTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    Testing::EngineTest::SetUp();
    auto* root = Engine::SceneObject::CreateUI("BlurDebugMenu");
    std::vector<Engine::Image*> blurs;
    material = Engine::Material::Create("Blur");
    // Gives the material the property Apply looks for, with a value other than the menu's initial
    // 5, so the write can be seen.
    material->SetFloat("_Distance", 0);
    for (int i = 0; i < 3; ++i) {
      auto* layer = Engine::SceneObject::CreateUI("Blur" + std::to_string(i));
      layer->transform()->SetParent(root->transform());
      auto* image = layer->AddComponent<Engine::Image>();
      if (i < 2) image->setMaterial(material);  // the last layer's material has no distance
      blurs.push_back(image);
    }
    layerText = Engine::SceneObject::CreateUI("Layer")->AddComponent<Engine::Text>();
    distanceText = Engine::SceneObject::CreateUI("Distance")->AddComponent<Engine::Text>();
    fpsText = Engine::SceneObject::CreateUI("Fps")->AddComponent<Engine::Text>();
    menu = root->AddComponent<BlurDebugMenu>();
    menu->SetParts(blurs, layerText, distanceText, fpsText);
    for (auto** button : {&addLayer, &removeLayer, &addDistance, &removeDistance})
      *button = Engine::SceneObject::CreateUI("Button")->AddComponent<Engine::Button>();
    // Must come before the first frame, because Start attaches handlers only to the buttons it
    // finds set.
    menu->SetButtons(addLayer, removeLayer, addDistance, removeDistance);
    images = blurs;
    Frames(1);  // Start
  }
  // Reads each layer's own active flag, the one Apply sets, whatever the state of its parent.
  int ActiveLayers() const {
    int n = 0;
    for (auto* image : images) n += image->sceneObject()->activeSelf() ? 1 : 0;
    return n;
  }

  Engine::Material* material = nullptr;
  std::vector<Engine::Image*> images;
  Engine::Text* layerText = nullptr;
  Engine::Text* distanceText = nullptr;
  Engine::Text* fpsText = nullptr;
  BlurDebugMenu* menu = nullptr;
  Engine::Button* addLayer = nullptr;
  Engine::Button* removeLayer = nullptr;
  Engine::Button* addDistance = nullptr;
  Engine::Button* removeDistance = nullptr;
};

TEST_F(BlurDebugMenuTest, StartShowsTheDefaultsWithEveryLayerInactive) {
  EXPECT_EQ(distanceText->text(), "距離：5");
  EXPECT_EQ(layerText->text(), "0枚");
  EXPECT_EQ(ActiveLayers(), 0);
  EXPECT_FLOAT_EQ(material->GetFloat("_Distance"), 5.0f);
}

// Presses more often than the range allows at both ends. Five additions stop at the 3 layers
// present, and one removal hides the last layer, index 2. From 5, 15 of the 30 distance presses
// reach 20 and the rest do nothing; from 20, 18 presses reach 2.
TEST_F(BlurDebugMenuTest, ButtonsStayWithinTheirBounds) {
  removeLayer->Press();
  EXPECT_EQ(menu->Layer(), 0);
  for (int i = 0; i < 5; ++i) addLayer->Press();
  EXPECT_EQ(menu->Layer(), 3);
  EXPECT_EQ(ActiveLayers(), 3);
  EXPECT_EQ(layerText->text(), "3枚");
  removeLayer->Press();
  EXPECT_EQ(ActiveLayers(), 2);
  EXPECT_FALSE(images[2]->sceneObject()->activeSelf());

  for (int i = 0; i < 30; ++i) addDistance->Press();
  EXPECT_EQ(menu->Distance(), 20);
  EXPECT_EQ(distanceText->text(), "距離：20");
  addDistance->Press();
  EXPECT_EQ(menu->Distance(), 20);
  for (int i = 0; i < 30; ++i) removeDistance->Press();
  EXPECT_EQ(menu->Distance(), 2);
  EXPECT_FLOAT_EQ(material->GetFloat("_Distance"), 2.0f);
}

// Ten frames of 0.04 s make 0.4 s, below the half second; three more make 0.52 s and bring the
// readout. 13 frames in 0.52 s are 25 fps, and the tolerance of 4 covers one frame more, about
// 26.9.
TEST_F(BlurDebugMenuTest, FpsReadoutEveryHalfSecondOfRealTime) {
  Frames(10, 0.04);  // 0.4 s: no readout yet
  EXPECT_EQ(fpsText->text(), "");
  Frames(3, 0.04);
  EXPECT_NE(fpsText->text(), "");
  EXPECT_NEAR(menu->Fps(), 25.0f, 4.0f);
  EXPECT_NE(fpsText->text().find(" fps"), std::string::npos);
}

// A local server that keeps the last form posted to /hook and answers /gone with 404. The
// constructor returns only once the server is running, so a test can post at once.
class Hook {
 public:
  Hook() {
    m_Server.Post("/hook", [this](const httplib::Request& req, httplib::Response& res) {
      contentType = req.get_header_value("Content-Type");
      // The server hands out the parameter already decoded, so comparing it with the JSON also
      // checks the sender's form encoding.
      payload = req.has_param("payload") ? req.get_param_value("payload") : "";
      res.set_content("ok", "text/plain");
    });
    m_Server.Post("/gone", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
    // Binding to a free port before the thread starts means m_Port is known by the time Url is
    // used, and no fixed port can be in use already.
    m_Port = m_Server.bind_to_any_port("127.0.0.1");
    m_Thread = std::thread([this] { m_Server.listen_after_bind(); });
    while (!m_Server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~Hook() {
    // Stop first: the thread sits in listen_after_bind until the server stops, and join would wait
    // for it without end.
    m_Server.stop();
    m_Thread.join();
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_Port) + path; }
  std::string contentType, payload;

 private:
  httplib::Server m_Server;
  std::thread m_Thread;
  int m_Port = 0;
};

class WebhookTest : public Testing::EngineTest {
 protected:
  void TearDown() override {
    System::Statics::ResetAll();
    Testing::EngineTest::TearDown();
  }
  // The peer outlives TearDown's reset, which closes the client's connections first.
  std::unique_ptr<Hook> hook = std::make_unique<Hook>();
  // Runs the routine to its end, polling the transfer.
  static void Run(Engine::Coroutine routine) {
    // Each round resumes the routine, then lets the transfer advance. The limit of 2000 rounds
    // makes a transfer that never finishes show up as failed checks, not as an endless loop.
    for (int i = 0; i < 2000 && routine.MoveNext(); ++i) {
      Engine::WebRequest::WaitForActivity(10);
      Engine::WebRequest::PollAll();
    }
  }
};

Tarsk::Payload SamplePayload() {
  Tarsk::Payload p;
  p.channel = "#dev";
  // The ampersand and the percent sign have a meaning of their own in form data, so they would
  // damage the payload if sent without encoding.
  p.text = "build & test: 100%";
  Tarsk::Attachment a;
  a.title = "crash";
  a.fields.push_back({"device", "Pixel", "true"});
  a.mrkdwn_in = {"text"};
  p.attachments.push_back(a);
  return p;
}

TEST(WebhookPayload, SerialisesEveryFieldInDeclarationOrder) {
  const std::string json = Tarsk::IncomingWebhooks::ToJson(SamplePayload());
  // A search from the back limited to position 0 finds only a match at the very start, so this
  // tests the prefix. Fields left unset must still be written, as empty strings.
  EXPECT_EQ(json.rfind(R"({"channel":"#dev","username":"","text":"build & test: 100%","icon_emoji":"","icon_url":"",)"
                       R"("attachments":[{"fallback":"","color":"","pretext":"",)",
                       0),
            0u)
      << json;
  EXPECT_NE(json.find(R"("fields":[{"title":"device","value":"Pixel","short":"true"}],"image_url":"")"),
            std::string::npos);
  // The closing brackets are part of the match, which fixes mrkdwn_in as the last field of the
  // attachment and attachments as the last of the payload.
  EXPECT_NE(json.find(R"("ts":"","mrkdwn_in":["text"]}]})"), std::string::npos);
}

TEST(WebhookAddress, OnlyHttpsOrLoopback) {
  struct Case {
    const char* url;
    bool allowed;
  };
  const Case cases[] = {
      {"https://hooks.example.com/services/T/B/x", true}, {"HTTPS://hooks.example.com/x", true},
      {"http://hooks.example.com/x", false},              {"http://127.0.0.1:8080/hook", true},
      {"http://localhost/hook", true},                    {"http://[::1]:9/hook", true},
      {"http://127.0.0.1.example.com/x", false},          {"http://127.0.0.1@evil.example.com/x", false},
      {"ftp://127.0.0.1/x", false},                       {"", false},
      {"https://", false},
  };
  for (const auto& c : cases) EXPECT_EQ(Tarsk::IncomingWebhooks::IsAllowedAddress(c.url), c.allowed) << c.url;
}

TEST_F(WebhookTest, PostsTheFormAndCallsSuccessOnce) {
  int success = 0, errors = 0;
  Run(Tarsk::IncomingWebhooks::SendMessage(hook->Url("/hook"), SamplePayload(), [&] { ++success; },
                                           [&](const std::string&) { ++errors; }));
  EXPECT_EQ(success, 1);
  EXPECT_EQ(errors, 0);
  EXPECT_EQ(hook->contentType, "application/x-www-form-urlencoded");
  EXPECT_EQ(hook->payload, Tarsk::IncomingWebhooks::ToJson(SamplePayload()));
}

// Covers both ways to fail: an answer with status 404, whose number must appear in the error text,
// and an address refused for using plain http to a host that is not loopback.
TEST_F(WebhookTest, AnErrorAnswerAndARefusedAddressCallErrorOnce) {
  std::vector<std::string> errors;
  int success = 0;
  Run(Tarsk::IncomingWebhooks::SendMessage(hook->Url("/gone"), SamplePayload(), [&] { ++success; },
                                           [&](const std::string& e) { errors.push_back(e); }));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("404"), std::string::npos);
  Run(Tarsk::IncomingWebhooks::SendMessage("http://hooks.example.com/secret-token", SamplePayload(), [&] { ++success; },
                                           [&](const std::string& e) { errors.push_back(e); }));
  ASSERT_EQ(errors.size(), 2u);
  // The path of a webhook address can hold its token, so the error text must not repeat it.
  EXPECT_EQ(errors[1].find("secret-token"), std::string::npos);
  EXPECT_EQ(success, 0);
  // Neither failure may leave a transfer behind.
  EXPECT_EQ(Engine::WebRequest::RunningCount(), 0u);
}

}  // namespace
