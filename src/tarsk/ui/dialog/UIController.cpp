/*
 * Keeps a static database of dialog templates and a static reference to the current controller,
 * and turns a name or path into a dialog on that controller's canvas. An open request finds the
 * template, instantiates it under the canvas, fetches the asked component and hands it to PushUI,
 * which opens and stacks it. The database fills asynchronously, started by the controller's Awake,
 * so an open by name before that ends fails. Failures are logged and give null instead of throwing
 * to the caller.
 */
#include "tarsk/ui/dialog/UIController.h"

#include "system/Json.h"
#include <optional>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "tarsk/masterdata/Loader.h"
#include "engine/events/GraphicRaycaster.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "system/Statics.h"

namespace Tarsk {

namespace {
// Empty optional means not loaded yet, which differs from a loaded database without entries: the
// first lets Initialize start a load, the second does not.
std::optional<UIDB>& Database() {
  static std::optional<UIDB> db;
  return db;
}
Engine::Ref<UIController>& Current() {
  static Engine::Ref<UIController> c;
  return c;
}
// Both statics are cleared together, so no controller or template list carries over a reset.
System::StaticReset s_uIControllerReset([] {
  Database().reset();
  Current() = nullptr;
});

// "Prefabs/UI/UIControllerCanvas" gives "UIControllerCanvas"; a path without a slash is returned
// whole.
std::string NameOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Errors are caught at two levels. A template that fails to load costs its own entry; malformed
// text, a missing "uis" or an entry that is not a string ends the loop and keeps what was read
// before it.
std::vector<std::pair<std::string, Engine::SceneTemplate*>> ParseList(const std::string& text, const std::string& source) {
  std::vector<std::pair<std::string, Engine::SceneTemplate*>> out;
  try {
    const auto json = nlohmann::json::parse(text);
    for (const auto& entry : json.at("uis")) {
      const std::string templatePath = entry.get<std::string>();
      try {
        out.emplace_back(NameOf(templatePath), Engine::SceneTemplate::Load(templatePath));
      } catch (const std::exception& e) {
        Engine::Log::Error("UIDB: " + templatePath + ": " + e.what());
      }
    }
  } catch (const nlohmann::json::exception& e) {
    Engine::Log::Error("UIDB: " + source + ": " + e.what());
  }
  return out;
}
}  // namespace

// With a database present the callback runs inside this call and isLocal has no effect. Otherwise
// the callbacks hold copies of the path and of onComplete, since they may run after this function
// has returned.
void UIDB::Initialize(bool isLocal, System::Action<> onComplete) {
  if (Database()) {
    onComplete.Call();
    return;
  }
  const std::string path = isLocal ? kLocalPath : kPath;
  Loader::LoadAsset(
      path,
      System::Action<Engine::TextAsset*>([path, onComplete](Engine::TextAsset* asset) {
        // A null asset becomes empty text, which fails to parse, so the outcome is a logged error
        // and an empty database.
        Parse(asset != nullptr ? asset->text() : std::string(), path);
        onComplete.Call();
      }),
      System::Action<>([path, onComplete] {
        Engine::Log::Error("UIDB: cannot load " + path);
        // Keeps a database that was set while the load was running. Otherwise an empty one marks
        // the load as done, so later lookups fail by name and no new load starts.
        if (!Database()) Set({});
        onComplete.Call();
      }));
}

void UIDB::Parse(const std::string& text, const std::string& source) { Set(ParseList(text, source)); }

std::vector<std::string> UIDB::Names() const {
  std::vector<std::string> names;
  for (const auto& [n, t] : m_uis)
    if (t) names.push_back(n);
  return names;
}

// Points into the static optional, so don't keep the pointer across a reset. Null means nothing
// has been loaded or set.
UIDB* UIDB::Inctance() { return Database() ? &*Database() : nullptr; }

void UIDB::Set(std::vector<std::pair<std::string, Engine::SceneTemplate*>> uis) {
  UIDB db;
  for (auto& [name, t] : uis) db.m_uis.emplace_back(std::move(name), t);
  Database() = std::move(db);
}

// The first live entry wins when names repeat; an entry whose template is gone is passed over.
Engine::SceneTemplate* UIDB::Find(const std::string& name) const {
  for (const auto& [n, t] : m_uis) {
    if (t && n == name) return t.Get();
  }
  Engine::Log::Error("Not found View - " + name);
  return nullptr;
}

void UIController::Initialize() {
  // The old controller goes first and at once, so its OnDestroy clears the current reference
  // before the new one is stored below.
  if (auto* old = Current().Get()) Engine::Object::DestroyImmediate(old->sceneObject());
  Engine::SceneObject* root = nullptr;
  try {
    root = Engine::SceneTemplate::Load(kPrefabPath)->Instantiate();
  } catch (const std::exception& e) {
    // Without the canvas template the controller makes a plain overlay canvas.
    Engine::Log::Warning(std::string("UIController: ") + e.what());
  }
  UIController* controller = root != nullptr ? root->GetComponent<UIController>() : nullptr;
  // Reached when the template failed to load and also when it lacks a UIController; in the second
  // case the useless instance is removed first.
  if (controller == nullptr) {
    if (root != nullptr) Engine::Object::DestroyImmediate(root);
    root = Engine::SceneObject::CreateUI("UIControllerCanvas");
    auto* canvas = root->AddComponent<Engine::Canvas>();
    canvas->setSortingOrder(kFallbackSortingOrder);
    root->AddComponent<Engine::GraphicRaycaster>();
    controller = root->AddComponent<UIController>();
    controller->mainCanvas = canvas;
  }
  // A template may leave its canvas field unset. If the root has no canvas either, the field stays
  // null and the open functions refuse to work.
  if (!controller->mainCanvas) controller->mainCanvas = root->GetComponent<Engine::Canvas>();
  Current() = controller;
}

UIController* UIController::Instance() { return Current().Get(); }

DialogBase* UIController::OpenByName(const std::string& name, bool queuing, DialogBase* (*get)(Engine::SceneObject*)) {
  UIController* c = Instance();
  if (c == nullptr || !c->mainCanvas) {
    Engine::Log::Error("UIController: no controller to open " + name);
    return nullptr;
  }
  UIDB* db = UIDB::Inctance();
  if (db == nullptr) {
    Engine::Log::Error("UIController: the UI database is not loaded; cannot open " + name);
    return nullptr;
  }
  Engine::SceneTemplate* t = db->Find(name);
  // Find has already logged the missing name.
  if (t == nullptr) return nullptr;
  return InstantiateDialog(*c, *t, name, queuing, get);
}

// Needs no database, so it works before the load ends. A load that throws is logged and treated as
// no template.
DialogBase* UIController::OpenByTemplatePath(const std::string& path, bool queuing, DialogBase* (*get)(Engine::SceneObject*)) {
  UIController* c = Instance();
  if (c == nullptr || !c->mainCanvas) {
    Engine::Log::Error("UIController: no controller to open " + path);
    return nullptr;
  }
  Engine::SceneTemplate* t = nullptr;
  try {
    t = Engine::SceneTemplate::Load(path);
  } catch (const std::exception& e) {
    Engine::Log::Error(std::string("UIController: ") + e.what());
  }
  if (t == nullptr) return nullptr;
  return InstantiateDialog(*c, *t, path, queuing, get);
}

DialogBase* UIController::InstantiateDialog(UIController& c, Engine::SceneTemplate& t, const std::string& name, bool queuing,
                                            DialogBase* (*get)(Engine::SceneObject*)) {
  Engine::SceneObject* object = t.Instantiate(c.mainCanvas->transform());
  DialogBase* dialog = get(object);
  // The instance already sits under the canvas here, so it must be destroyed or it would stay
  // there without a dialog to close it.
  if (dialog == nullptr) {
    Engine::Log::Error("UIController: template " + name + " has no dialog of the asked type");
    Engine::Object::DestroyImmediate(object);
    return nullptr;
  }
  // Does nothing when queuing is false: the dialog is returned closed and unstacked, for the
  // caller to push later.
  PushUI(dialog, queuing);
  return dialog;
}

void UIController::PushUI(DialogBase* ui, bool queuing) {
  UIController* c = Instance();
  // The push may be deferred, and the dialog may have been destroyed by then. A dialog pushed
  // twice is opened again and takes two stack entries.
  if (!queuing || !Engine::IsAlive(ui)) return;
  ui->Open();
  if (c != nullptr) c->stack.emplace_back(ui);
}

// With a below b, CloseUI(1) closes b and opens a. A count of 0 just opens the top again, and a
// count beyond the stack size empties it.
void UIController::CloseUI(int count) {
  UIController* c = Instance();
  if (c == nullptr) return;
  for (int i = 0; i < count && !c->stack.empty(); ++i) {
    Engine::Ref<DialogBase> top = c->stack.back();
    // Popped before Close, so anything Close triggers sees the stack without this dialog.
    c->stack.pop_back();
    if (top) top->Close();
  }
  if (!c->stack.empty() && c->stack.back()) c->stack.back()->Open();
}

int UIController::StackCount() {
  UIController* c = Instance();
  return c != nullptr ? static_cast<int>(c->stack.size()) : 0;
}

void UIController::CleanUp() {
  stack.clear();
  if (!mainCanvas) return;
  // Takes the last child each time and reads the count anew, because every destruction shortens
  // the list.
  Engine::Transform* t = mainCanvas->transform();
  while (t->childCount() > 0) Engine::Object::DestroyImmediate(t->GetChild(t->childCount() - 1)->sceneObject());
}

void UIController::OnDestroy() {
  stack.clear();  // the dialogs under the canvas go with it
  // A controller that has already been replaced must not clear its successor.
  if (Current().Get() == this) Current() = nullptr;
}

LUMEVA_COMPONENT_DEFINE(UIController, "UIController", mainCanvas);

}  // namespace Tarsk
