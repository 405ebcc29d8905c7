#pragma once
// LoadingScene: the full loading screen between the first login (or a bulk download) and the
// game. It plays the loading BGM, keeps every bundle labelled "Core" or "Scene" loaded for the
// rest of the process while a gauge and its marker follow the completed loads, and then moves
// to the first-run tutorial or the home screen. Before the shader warm-up it shows one released
// comic page (its title and picture) at random. One instance at a time, kept across scene
// loads; while it is shown the small now-loading indicator is suppressed.
//
// A bundle that fails to load is reported by the asset pipeline's error route (error dialog,
// then an application reset); the screen then stays where it is and does not move on.

#include <functional>
#include <memory>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/templates/ComponentFields.h"
#include "engine/ui/Canvas.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "parvelin/downloads/LoadOperation.h"
#include "system/Delegate.h"
#include "tarsk/ui/anim/AnimatorPlayer.h"
#include "tarsk/ui/controls/ButtonEvent.h"

namespace Tarsk {

// The shader warm-up of the loading screen. This client's renderers compile nothing ahead of
// drawing, so the warm-up has no variant collection to compile: it says so in the log and
// calls back; Release forgets that it ran.
class ShaderLoader {
 public:
  static constexpr const char* VariantPath = "SceneObjects/Common/Graphics/AllShader.shadervariants";
  static void Warmup(System::Action<> onComplete);
  static void Release();
  static bool IsWarmedUp();
};

}  // namespace Tarsk

#include "lumeva/comic/view/ComicContent.h"

namespace Lumeva::Scenes::Loading {

// The loading screen's table of files to prepare: a list of names that the screen carries on
// its template (its settings, kept as a component of the screen's object rather than a file
// of its own). No load reads it: the screen keeps every bundle of its labels instead.
class PrepareFileTable : public Fenlow::FenlowBehaviour {
 public:
  const std::vector<std::string>& List() const { return m_list; }

 private:
  std::vector<std::string> m_list;

 public:
  LUMEVA_COMPONENT_DECLARE(PrepareFileTable);
};

}  // namespace Lumeva::Scenes::Loading

namespace Lumeva {

class LoadingScene : public Fenlow::FenlowBehaviour {
 public:
  using Action = System::Action<>;
  static inline const std::vector<std::string> kKeptLabels{"Core", "Scene"};

  // Loads the screen when needed, prepares and shows it, starts the data load and calls back
  // at once (the load goes on).
  static void StartDataLoading(Action onComplete = nullptr);
  // The same without the data load: the gauge is hidden.
  static void StartCommonLoading(Action onComplete = nullptr);
  // Calls back at once with an instance; else loads the micro scene under an input lock.
  static void Load(Action onComplete);
  static void Open();
  static void Close();
  static void Release();
  static LoadingScene* Instance() { return ms_Instance.Get(); }
  Scenes::Loading::PrepareFileTable* PreLoadTable() const { return m_preLoadTable.Get(); }

  // The first-run tutorial's start: true when the tutorial takes over, false when the main
  // tutorial is done already. The tutorial installs it; by default the tutorial is taken as
  // done (logged).
  static void SetTutorialBegin(std::function<bool()> begin);
  static bool IsTutorialBeginInstalled();

  int LoadCount() const { return m_loadCount; }
  int CompleteCount() const { return m_completeCount; }
  bool IsDataLoading() const { return m_isLoading; }
  float GaugeMax() const { return m_gaugeMax; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Init();
  void StartDataLoad();
  void StartKeeping();
  void OnBundleCompleted();
  void Finish();
  static void OnNextScene();

  static inline Engine::Ref<LoadingScene> ms_Instance;

  Engine::Ref<Tarsk::ButtonEvent> m_DebugNextButton;
  Engine::Ref<Engine::Transform> m_GaugeBody;
  Engine::Ref<Engine::RectTransform> m_ProgressHead;
  float m_ProgressInterval = 1165.0f;
  Engine::Ref<Engine::Canvas> m_Canvas;
  Engine::Ref<Engine::SceneObject> m_LoadingEffect;
  Engine::Ref<ComicContent> m_ComicContent;
  Engine::Ref<Tarsk::AnimatorPlayerLite> m_loadAnimPlayer;
  Engine::Ref<Scenes::Loading::PrepareFileTable> m_preLoadTable;

  std::vector<Parvelin::Downloads::PreloadOperationPtr> m_keeps;
  int m_completeCount = 0;
  int m_loadCount = 0;
  float m_gaugeMax = 1;
  float m_headMax = 0;
  float m_headMin = 0;
  bool m_isLoading = false;
  bool m_measured = false;
  bool m_changing = false;

 public:
  LUMEVA_COMPONENT_DECLARE(LoadingScene);
};

}  // namespace Lumeva
