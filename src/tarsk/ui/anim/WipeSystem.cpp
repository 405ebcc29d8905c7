/*
 * Drives a wipe from loading its cover to the end of its opening. The static WipeSystem calls look
 * up the controller of the one registered instance and pass the work on, or run the callbacks
 * directly when there is none. PreparePlay starts a coroutine that loads, sets up and closes the
 * cover, releases unused assets and then calls onReady; Play later opens that same cover. A
 * screenshot has to be captured before the cover starts closing to appear on it. Clear and a newer
 * PreparePlay outdate a running preparation through m_Generation.
 */
#include "tarsk/ui/anim/WipeSystem.h"

#include <memory>
#include <random>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/templates/SceneTemplate.h"
#include "system/Statics.h"
#include "tarsk/masterdata/Loader.h"
#include "tarsk/mst/story/WipeTables.h"
#include "tarsk/system/ShellPorts.h"
#include "tarsk/ui/anim/WipePorts.h"

namespace Lumeva {

namespace {
Engine::Ref<WipeSystem> m_instance;
System::StaticReset resetWipe([] { m_instance = nullptr; });

struct Flag {
  bool done = false;
};
}  // namespace

// ---- WipeController ----

void WipeController::PreparePlay(Action onReady, std::uint32_t wipeId) {
  // The id is only recorded for PrevWipeId; the cover comes from kWipeTemplatePath whatever the
  // id.
  m_PrevWipeId = wipeId;
  ProcessCoroutine(Prepare(std::move(onReady), ++m_Generation));
}

Engine::Coroutine WipeController::Prepare(Action onReady, std::uint64_t generation) {
  // 1. Load the cover; a failed load goes on without one.
  auto loaded = std::make_shared<Flag>();
  // The text and the flags are shared with the callbacks, so one that arrives after the coroutine
  // has ended still writes to live memory.
  auto text = std::make_shared<std::string>();
  auto handle = Tarsk::Loader::LoadAsset(
      kWipeTemplatePath,
      [loaded, text](Engine::TextAsset* asset) {
        if (asset) *text = asset->text();
        loaded->done = true;
      },
      [loaded] { loaded->done = true; });
  m_LoadDispose = [handle]() mutable { handle.Dispose(); };
  while (!loaded->done) co_yield nullptr;
  // If this run started as 1 and Clear or another PreparePlay made the number 2, it stops here
  // without calling its onReady.
  if (generation != m_Generation) co_return;
  if (!text->empty()) {
    try {
      // A template that cannot be parsed or instantiated is logged and the preparation goes on, so
      // the caller still gets onReady.
      ReplaceWipeObject(*text);
    } catch (const std::exception& e) {
      Engine::Log::Error(std::string("Wipe template: ") + e.what());
    }
  } else {
    Engine::Log::Warning(std::string("Wipe template not loaded: ") + kWipeTemplatePath);
  }
  Engine::Ref<WipeObject> wipe = m_currentWipeObject;
  if (wipe) {
    auto setUp = std::make_shared<Flag>();
    wipe->Setup([setUp] { setUp->done = true; });
    while (!setUp->done) {
      if (!wipe) co_return;
      co_yield nullptr;
    }
    // A cover cleared or replaced while its comic loaded drops this preparation.
    if (generation != m_Generation || !wipe) co_return;
  }
  // 2. Close the cover; its ready event goes on.
  if (wipe) {
    auto ready = std::make_shared<Flag>();
    wipe->PlayReadyAnimation(m_beforeScreenshot.Get(), [ready] { ready->done = true; });
    // A cover destroyed by a new preparation drops this one.
    while (!ready->done) {
      if (!wipe) co_return;
      co_yield nullptr;
    }
  }
  // 3. Release assets nothing uses.
  auto released = std::make_shared<Flag>();
  // Waited for before onReady, so the release is over by the time the caller goes on to change
  // scenes.
  Tarsk::ShellPorts::Get().UnloadUnusedAssets([released] { released->done = true; });
  while (!released->done) co_yield nullptr;
  onReady.Call();
}

void WipeController::ReplaceWipeObject(const std::string& templateText) {
  // Destroyed at once and before the new cover exists, so a preparation waiting on the old one
  // sees its reference go empty and stops.
  if (m_currentWipeObject) Engine::Object::DestroyImmediate(m_currentWipeObject->sceneObject());
  m_currentWipeObject = nullptr;
  Engine::SceneTemplate* tmpl = Engine::SceneTemplate::Parse(templateText, kWipeTemplatePath);
  Engine::SceneObject* root = tmpl->Instantiate(m_wipeCanvas ? m_wipeCanvas->transform() : nullptr);
  Engine::Object::Destroy(tmpl);
  m_currentWipeObject = root->GetComponent<WipeObject>();
  const int layer = m_wipeCanvas ? m_wipeCanvas->sceneObject()->layer() : 0;
  // Walks the whole tree from the root with an explicit stack, giving each object the canvas's
  // layer, or 0 without a canvas.
  std::vector<Engine::Transform*> stack{root->transform()};
  while (!stack.empty()) {
    auto* t = stack.back();
    stack.pop_back();
    t->sceneObject()->setLayer(layer);
    for (int i = 0; i < t->childCount(); ++i) stack.push_back(t->GetChild(i));
  }
  if (!m_currentWipeObject) {
    Engine::Log::Error(std::string("Wipe template without a Lumeva.WipeObject: ") + kWipeTemplatePath);
    Engine::Object::DestroyImmediate(root);
  }
}

void WipeController::Play(Action onEnded) {
  // IsPlaying covers a cover held closed after Ready as well as one already opening; in the second
  // case PlayWipeAnimation adds this callback to the running wipe.
  if (m_currentWipeObject && m_currentWipeObject->IsPlaying()) {
    m_currentWipeObject->PlayWipeAnimation(std::move(onEnded));
    return;
  }
  onEnded.Call();
}

void WipeController::Clear() {
  m_PrevWipeId = kClearedWipeId;
  // Outdates a preparation still loading or setting up its comic; one waiting for the closing
  // animation stops because its cover is destroyed below.
  ++m_Generation;
  std::exchange(m_LoadDispose, nullptr).Call();
  if (m_currentWipeObject) Engine::Object::DestroyImmediate(m_currentWipeObject->sceneObject());
  m_currentWipeObject = nullptr;
  if (m_beforeScreenshot) Engine::Object::DestroyImmediate(m_beforeScreenshot.Get());
  m_beforeScreenshot = nullptr;
}

bool WipeController::IsActive() const { return m_currentWipeObject && m_currentWipeObject->IsPlaying(); }

bool WipeController::IsReady() const { return m_currentWipeObject && m_currentWipeObject->IsReady(); }

void WipeController::CaptureScreenshot(Action onCompleted, Engine::Camera* targetCamera) {
  if (!m_screenCapturer) {
    onCompleted.Call();
    return;
  }
  Engine::Ref<WipeController> self(this);
  m_screenCapturer->Capture(targetCamera, [self, onCompleted](Engine::Texture2D* screenshot) {
    // The new texture belongs to the controller, which destroys the one it replaces. If the
    // controller is gone, nobody would own the texture, so it is destroyed here; the callback runs
    // either way.
    if (self) {
      if (self->m_beforeScreenshot) Engine::Object::DestroyImmediate(self->m_beforeScreenshot.Get());
      self->m_beforeScreenshot = screenshot;
    } else if (screenshot) {
      Engine::Object::Destroy(screenshot);
    }
    onCompleted.Call();
  });
}

void WipeController::OnDestroy() {
  if (m_beforeScreenshot) Engine::Object::Destroy(m_beforeScreenshot.Get());
}

// ---- WipeSystem ----

void WipeSystem::Awake() {
  // A second system removes its own object and leaves the first registered; the comparison in
  // OnDestroy keeps that removal from clearing m_instance.
  if (m_instance && m_instance.Get() != this) {
    Engine::Object::Destroy(sceneObject());
    return;
  }
  m_instance = this;
  Engine::Object::DontDestroyOnLoad(sceneObject());
}

void WipeSystem::OnDestroy() {
  if (m_instance.Get() == this) m_instance = nullptr;
}

WipeSystem* WipeSystem::Instance() { return m_instance.Get(); }

// Looked up afresh on each call, so a game that closes between PreparePlay and Play makes Play end
// at once. Null also when the instance has no controller set.
WipeController* WipeSystem::UsableController() {
  if (!m_instance || WipePorts::IsGameClosed()) return nullptr;
  return m_instance->m_controller.Get();
}

void WipeSystem::PreparePlay(std::uint32_t wipeId, Action onReady) {
  if (auto* c = UsableController()) c->PreparePlay(std::move(onReady), wipeId);
  else onReady.Call();
}

void WipeSystem::PreparePlayWithPlayList(std::uint32_t playListId, Action onReady) {
  PreparePlay(GetWipeIdFromPlayList(playListId), std::move(onReady));
}

void WipeSystem::Play(Action onEnded) {
  if (auto* c = UsableController()) c->Play(std::move(onEnded));
  else onEnded.Call();
}

void WipeSystem::PlayAlongside(System::Action<Action> alongside, Action onBoth) {
  // Both sides share one counter through copies of the same action: 2, then 1, then 0 calls
  // onBoth. It starts at 2 before either side runs, so an entrance that finishes immediately still
  // waits for the wipe.
  auto left = std::make_shared<int>(2);
  Action part([left, onBoth] {
    if (--*left == 0) onBoth.Call();
  });
  alongside.Call(part);
  Play(part);
}

void WipeSystem::Play(std::uint32_t wipeId, Action onReady, Action onEnded) {
  auto* c = UsableController();
  if (!c) {
    onReady.Call();
    onEnded.Call();
    return;
  }
  c->PreparePlay(
      [onReady, onEnded] {
        onReady.Call();
        // Goes through the static Play, which looks the controller up again once the cover is
        // ready.
        Play(onEnded);
      },
      wipeId);
}

void WipeSystem::PlayWithPlayList(std::uint32_t playListId, Action onReady, Action onEnded) {
  Play(GetWipeIdFromPlayList(playListId), std::move(onReady), std::move(onEnded));
}

void WipeSystem::Clear() {
  if (auto* c = UsableController()) c->Clear();
}

bool WipeSystem::IsActive() {
  auto* c = UsableController();
  return c && c->IsActive();
}

bool WipeSystem::IsReady() {
  auto* c = UsableController();
  return c && c->IsReady();
}

std::uint32_t WipeSystem::PrevWipeId() {
  auto* c = UsableController();
  // 0 means no usable controller; after Clear the controller itself answers kClearedWipeId.
  return c ? c->PrevWipeId() : 0;
}

std::uint32_t WipeSystem::GetWipeIdFromPlayList(std::uint32_t playListId) {
  auto row = Tarsk::WipePlayListMstTable::Get(playListId);
  if (!row) {
    auto rows = Tarsk::WipePlayListMstTable::Table();
    if (rows.Count() == 0) return 0;
    row = rows[0];
  }
  const auto& ids = row->WipeIdList();
  // Must come before the draw: size() - 1 on an empty list would wrap to a huge upper bound.
  if (ids.empty()) return 0;
  static std::mt19937 random{std::random_device{}()};
  // Both bounds are included, so three ids give an index from 0 to 2. An id listed twice is drawn
  // twice as often: 4, 4, 7 yields 4 in two draws of three on average.
  return ids[std::uniform_int_distribution<std::size_t>(0, ids.size() - 1)(random)];
}

LUMEVA_COMPONENT_DEFINE(WipeController, "Lumeva.WipeController", m_wipeCanvas, m_screenCapturer);
LUMEVA_COMPONENT_DEFINE(WipeSystem, "Lumeva.WipeSystem", m_controller);

}  // namespace Lumeva
