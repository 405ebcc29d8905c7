/*
 * Writes a JSON account of the controls on screen to a file while the program runs. A render hook
 * looks at the screen at fixed frame intervals, gathers the shown controls and reduces them to a
 * text signature. Comparing that signature with the previous look tells a settled screen from a
 * moving one, and comparing it with the last one written tells whether the file is out of date.
 * Only a look that is written pays for the raycasts. The first failure switches the hook's work
 * off for good.
 */
#include "app/launch/ScreenProbe.h"

#include <cmath>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <system_error>
#include <vector>

#include "engine/Log.h"
#include "engine/Player.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/controls/InputField.h"
#include "engine/controls/Selectable.h"
#include "engine/events/EventHandlers.h"
#include "engine/events/EventSystem.h"
#include "engine/ui/Canvas.h"
#include "tarsk/enums/SceneType.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/system/InputManager.h"

namespace App {

namespace {

// Frames between two looks at the screen (a tenth of a second at 60 frames a second), and the
// longest a moving screen goes unwritten.
constexpr std::int64_t kLookFrames = 6;
constexpr float kMovingSeconds = 0.5f;

// The table is indexed by the enum's value, so LUMEVA_SCENE_TYPES must list the names in value
// order from 0 without gaps. A value outside the table gives an empty string.
const char* SceneTypeName(Tarsk::SceneType type) {
  static constexpr const char* names[] = {
#define LUMEVA_PROBE_SCENE_NAME(name) #name,
      LUMEVA_SCENE_TYPES(LUMEVA_PROBE_SCENE_NAME)
#undef LUMEVA_PROBE_SCENE_NAME
  };
  const auto index = static_cast<int>(type);
  return index >= 0 && index < Tarsk::kSceneTypeCount ? names[index] : "";
}

// Holds a plain pointer it does not own, so a list of these is used within the look that built it
// and not kept for a later frame.
struct Control {
  Engine::SceneObject* object;
  std::string name;
  int rect[4];  // x, y, width, height in window pixels from the top-left corner
  bool interactable;
};

// Root first: "Live" under "Footer" under "Root" gives "Root/Footer/Live". Siblings with the same
// name share a path, so it is no unique key.
std::string PathOf(Engine::SceneObject* object) {
  std::string path = object->name();
  for (Engine::Transform* t = object->transform()->parent(); t != nullptr; t = t->parent()) path = t->name() + "/" + path;
  return path;
}

// The control's rect as drawn, in window pixels from the top-left corner; false off any canvas.
bool ScreenRect(Engine::SceneObject* object, int (&rect)[4]) {
  auto* transform = dynamic_cast<Engine::RectTransform*>(object->transform());
  Engine::Canvas* canvas = transform != nullptr ? Engine::Canvas::Of(transform) : nullptr;
  if (canvas == nullptr || canvas->rootCanvas() == nullptr) return false;
  Engine::Vector3 corners[4];
  transform->GetWorldCorners(corners);
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  for (int i = 0; i < 4; ++i) {
    const Engine::Vector2 p = canvas->rootCanvas()->WorldToScreenPoint(corners[i]);
    // Rounding a value that is not finite has no defined result, so such a control counts as
    // having no rect.
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
    if (i == 0 || p.x < x0) x0 = p.x;
    if (i == 0 || p.x > x1) x1 = p.x;
    if (i == 0 || p.y < y0) y0 = p.y;
    if (i == 0 || p.y > y1) y1 = p.y;
  }
  const float height = static_cast<float>(Engine::Screen::height());
  rect[0] = static_cast<int>(std::lround(x0));
  // Screen points count upwards from the bottom, the rect downwards from the top: on a height of
  // 1080, corners from y 900 to 1000 give a top of 80 and a height of 100.
  rect[1] = static_cast<int>(std::lround(height - y1));
  rect[2] = static_cast<int>(std::lround(x1 - x0));
  rect[3] = static_cast<int>(std::lround(y1 - y0));
  return true;
}

// Every control now shown, in hierarchy order.
std::vector<Control> Controls() {
  std::vector<Control> controls;
  std::vector<Engine::Scene> scenes{Engine::SceneManager::KeptScene()};
  for (int i = 0; i < Engine::SceneManager::sceneCount(); ++i) scenes.push_back(Engine::SceneManager::GetSceneAt(i));
  for (const Engine::Scene& scene : scenes) {
    if (!scene.IsValid()) continue;
    for (Engine::SceneObject* root : scene.GetRootGameObjects()) {
      root->ForEachInTree(
          [&controls](Engine::SceneObject* o) {
            if (!o->activeInHierarchy()) return;
            // An object is a control when one of its components handles a click or a press. One
            // such component that is disabled or not interactable marks the whole control so, even
            // beside an enabled one; components of other kinds have no say.
            bool takes = false, enabled = true;
            for (Engine::Component* c : o->components()) {
              if (dynamic_cast<Engine::IPointerClickHandler*>(c) == nullptr && dynamic_cast<Engine::IPointerDownHandler*>(c) == nullptr)
                continue;
              takes = true;
              if (auto* behaviour = dynamic_cast<Engine::Behaviour*>(c); behaviour != nullptr && !behaviour->isActiveAndEnabled())
                enabled = false;
              if (auto* selectable = dynamic_cast<Engine::Selectable*>(c); selectable != nullptr && !selectable->IsInteractable())
                enabled = false;
            }
            if (!takes) return;
            Control control{o, PathOf(o), {0, 0, 0, 0}, enabled};
            if (ScreenRect(o, control.rect)) controls.push_back(std::move(control));
          },
          false);
    }
  }
  return controls;
}

// Whether the pointer at the rect's middle reaches the object (the first hit there is the
// object or lies below it).
bool Topmost(Engine::SceneObject* object, const int (&rect)[4], std::vector<Engine::RaycastResult>& hits) {
  Engine::EventSystem* events = Engine::EventSystem::current();
  // A rect without area has no middle to point at, so its control is never topmost.
  if (events == nullptr || rect[2] <= 0 || rect[3] <= 0) return false;
  Engine::PointerEventData pointer(events);
  // Turns the rect back to the upward count: top 80 and height 100 on 1080 give 1080 - 80 - 50 =
  // 950, the middle of 900 to 1000.
  pointer.position = Engine::Vector2(static_cast<float>(rect[0]) + static_cast<float>(rect[2]) * 0.5f,
                                     static_cast<float>(Engine::Screen::height() - rect[1]) - static_cast<float>(rect[3]) * 0.5f);
  hits.clear();
  events->RaycastAll(pointer, hits);
  if (hits.empty() || !hits.front().gameObject) return false;
  for (Engine::Transform* t = hits.front().gameObject.Get()->transform(); t != nullptr; t = t->parent())
    if (t->sceneObject() == object) return true;
  return false;
}

// What the screen is, without the raycasts: two looks that give the same are a settled screen.
std::string Signature(const std::vector<Control>& controls) {
  // A value that stands only in Json, such as topmost, causes no new write when it alone changes;
  // what should cause one belongs in here.
  std::string text = Engine::SceneManager::GetActiveScene().name();
  text += '|';
  text += SceneTypeName(Tarsk::SceneController::TopSceneType());
  text += Tarsk::SceneController::IsSwitching() ? "|s|" : "|-|";
  text += std::to_string(Tarsk::InputManager::LockCount());
  for (const Control& c : controls) {
    text += '\n';
    text += c.name;
    for (int v : c.rect) text += ',' + std::to_string(v);
    text += c.interactable ? ",1" : ",0";
    if (auto* field = c.object->GetComponent<Engine::InputField>()) text += "|" + field->text();
  }
  return text;
}

std::string Json(const std::vector<Control>& controls, long seq, bool stable) {
  nlohmann::json out;
  out["seq"] = seq;
  out["frame"] = Engine::Time::frameCount();
  out["scene"] = Engine::SceneManager::GetActiveScene().name();
  out["top"] = SceneTypeName(Tarsk::SceneController::TopSceneType());
  out["switching"] = Tarsk::SceneController::IsSwitching();
  out["locked"] = Tarsk::InputManager::LockCount();
  out["stable"] = stable;
  out["screen"] = {Engine::Screen::width(), Engine::Screen::height()};
  // Set to an array up front, so a screen without controls is written as an empty list.
  auto& list = out["controls"] = nlohmann::json::array();
  std::vector<Engine::RaycastResult> hits;
  for (const Control& c : controls) {
    nlohmann::json entry{{"name", c.name},
                         {"rect", {c.rect[0], c.rect[1], c.rect[2], c.rect[3]}},
                         {"interactable", c.interactable},
                         {"topmost", Topmost(c.object, c.rect, hits)}};
    // A text field tells what the player has typed into it.
    if (auto* field = c.object->GetComponent<Engine::InputField>()) entry["text"] = field->text();
    list.push_back(std::move(entry));
  }
  // Names come from content: what is not UTF-8 is replaced rather than thrown on.
  return out.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Written beside the file and renamed over it, so a reader never sees half a screen.
bool WriteFile(const std::string& path, const std::string& text) {
  const std::string temporary = path + ".tmp";
  {
    // The block closes the file before the rename, and the flush brings a failed write to light
    // while the old file is still in place.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out.write(text.data(), static_cast<std::streamsize>(text.size())) || !out.flush()) return false;
  }
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  return !error;
}

// What the hook remembers between looks: lastLook follows every look, the written fields only a
// write that succeeded.
struct ProbeState {
  std::string path;
  long seq = 0;
  std::string lastLook;
  std::string lastWritten;
  bool writtenStable = false;
  float writtenAt = -1.0f;
  bool failed = false;
};

}  // namespace

// Works without the hook and its state: seq and stable are the caller's word and are copied into
// the text unchecked.
std::string ScreenProbe::Snapshot(long seq, bool stable) { return Json(Controls(), seq, stable); }

// True means the hook was added, not that the file can be written; that shows at the first write.
bool ScreenProbe::InstallFromEnvironment() {
  const char* path = std::getenv(kVariable);
  if (path == nullptr || *path == '\0') return false;
  Install(path);
  return true;
}

// Each call adds a further hook with its own state, which the closure keeps alive.
void ScreenProbe::Install(const std::string& path) {
  auto state = std::make_shared<ProbeState>();
  state->path = path;
  Engine::Log::Message("screen probe: writing the settled screens to " + path);
  Engine::Player::AddRenderHook(System::Action<>([state] {
    if (state->failed || Engine::Time::frameCount() % kLookFrames != 0) return;
    try {
      const std::vector<Control> controls = Controls();
      std::string look = Signature(controls);
      // The first look never matches the empty lastLook. A still screen is therefore written at
      // frame 6 as unstable, at frame 12 as stable, and not at frame 18.
      const bool stable = look == state->lastLook;
      // Unscaled, so the wait between writes runs on while the game's time is slowed or stopped.
      const float now = Engine::Time::unscaledTime();
      // A moving screen written unsettled is written again once it comes to rest.
      const bool changed = look != state->lastWritten || (stable && !state->writtenStable);
      state->lastLook = std::move(look);
      // After a write at 2.0 s a moving screen is passed over until 2.5 s, while one that settles
      // at 2.3 s is written at once. A look passed over leaves lastWritten alone, so it still
      // counts as changed next time.
      if (!changed || (!stable && state->writtenAt >= 0.0f && now - state->writtenAt < kMovingSeconds)) return;
      if (!WriteFile(state->path, Json(controls, ++state->seq, stable))) {
        state->failed = true;
        Engine::Log::Warning("screen probe: cannot write " + state->path + "; the probe is off");
        return;
      }
      // Copied from lastLook because look was moved from above.
      state->lastWritten = state->lastLook;
      state->writtenStable = stable;
      state->writtenAt = now;
    } catch (const std::exception& e) {
      state->failed = true;
      Engine::Log::Warning(std::string("screen probe: ") + e.what() + "; the probe is off");
    }
  }));
}

}  // namespace App
