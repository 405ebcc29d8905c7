#pragma once
// UIController: the dialog stack of the current screen. Owns a UI canvas, creates dialogs on
// it from the templates of the UI database and keeps the opened ones on a last-in-first-out
// stack; every screen activation makes a fresh controller, so dialogs never outlive their
// screen. UIDB: the list of dialog templates, known by name.

#include <string>
#include <vector>

#include "engine/templates/SceneTemplate.h"
#include "engine/ui/Canvas.h"
#include "tarsk/ui/dialog/DialogBase.h"

namespace Tarsk {

class UIDB {
 public:
  static constexpr const char* kPath = "ScriptableData/UI/UIDB.asset";
  static constexpr const char* kLocalPath = "ScriptableData/UILocal/UIDB.asset";

  // Loads the database once through the asset facade (a JSON object {"uis": [template paths]};
  // a template is known by the last part of its path; one that does not load is logged and
  // left out). Calls back once, in a later frame, also when the load fails (the database is
  // then empty).
  static void Initialize(bool isLocal, System::Action<> onComplete);
  static UIDB* Inctance();
  // Replaces the loaded database (tests, tools).
  static void Set(std::vector<std::pair<std::string, Engine::SceneTemplate*>> uis);
  // The database from its JSON text; `source` names it in the log.
  static void Parse(const std::string& text, const std::string& source);
  std::vector<std::string> Names() const;
  // The template of that name; logs "Not found View - <name>" and gives null otherwise.
  Engine::SceneTemplate* Find(const std::string& name) const;

 private:
  std::vector<std::pair<std::string, Engine::Ref<Engine::SceneTemplate>>> m_uis;
};

class UIController : public Fenlow::FenlowBehaviour {
 public:
  static constexpr const char* kPrefabPath = "Prefabs/UI/UIControllerCanvas";
  // The canvas made when the template is missing draws above the screens' own canvases.
  static constexpr int kFallbackSortingOrder = 100;

  // Destroys the current controller (and every dialog under it) and makes a fresh one.
  static void Initialize();
  static UIController* Instance();

  template <class T>
  static T* OpenUI(const std::string& prefabName, bool queuing) {
    return dynamic_cast<T*>(OpenByName(prefabName.empty() ? DefaultName<T>() : prefabName, queuing,
                                       [](Engine::SceneObject* o) -> DialogBase* { return o->GetComponent<T>(); }));
  }
  // A screen's own dialog, from its template path rather than the shared database.
  template <class T>
  static T* OpenTemplate(const std::string& templatePath, bool queuing) {
    return dynamic_cast<T*>(
        OpenByTemplatePath(templatePath, queuing, [](Engine::SceneObject* o) -> DialogBase* { return o->GetComponent<T>(); }));
  }
  // Created, then `onLoad(dialog, next)`; opened and stacked once `next` is called.
  template <class T>
  static void OpenUI(System::Action<T*, System::Action<>> onLoad, const std::string& prefabName, bool queuing) {
    T* dialog = OpenUI<T>(prefabName, false);
    Engine::Ref<T> ref(dialog);
    if (!onLoad) {
      PushUI(dialog, queuing);
      return;
    }
    onLoad.Invoke(dialog, System::Action<>([ref, queuing] { PushUI(ref.Get(), queuing); }));
  }
  static void PushUI(DialogBase* ui, bool queuing);
  // Closes the newest `count` dialogs and reopens the one below.
  static void CloseUI(int count);
  static int StackCount();

  Engine::Canvas* MainCanvas() const { return mainCanvas.Get(); }
  void CleanUp();

 protected:
  void Awake() override { UIDB::Initialize(false, nullptr); }
  void OnDestroy() override;

 private:
  template <class T>
  static std::string DefaultName() {
    std::string name = T::kTemplateName;
    return name;
  }
  static DialogBase* OpenByName(const std::string& name, bool queuing, DialogBase* (*get)(Engine::SceneObject*));
  static DialogBase* OpenByTemplatePath(const std::string& path, bool queuing, DialogBase* (*get)(Engine::SceneObject*));
  // The template's dialog on the dialog canvas, pushed when `queuing`.
  static DialogBase* InstantiateDialog(UIController& c, Engine::SceneTemplate& t, const std::string& name, bool queuing,
                                       DialogBase* (*get)(Engine::SceneObject*));

  Engine::Ref<Engine::Canvas> mainCanvas;
  std::vector<Engine::Ref<DialogBase>> stack;

 public:
  LUMEVA_COMPONENT_DECLARE(UIController);
};

}  // namespace Tarsk
