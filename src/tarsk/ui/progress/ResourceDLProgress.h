#pragma once
// ResourceDLProgress: the progress panel of the resource downloads. Runs its jobs in list
// order, at most MAX_CONNECTION at a time, and shows their mean progress (a job's progress
// never goes back) as an icon moving along the gauge and a number with two decimals.
// SetData shows the panel's loading indicator (m_NowLoading), which follows the same mean
// progress on its own bar; the screens bind one, since the resource download screen turns the
// shell's indicator off for its whole run. At start the particle and sprite renderers under
// m_LoadingEffect (inactive ones included) get the panel canvas's sorting order added to
// their own, so the effects draw with the panel; without a bound canvas the nearest one above
// the panel is used. The shared panel template under periphery/ binds no indicator: it belongs
// to this floor, the indicator to the screens', so the screens' templates carry it.

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "engine/ui/Canvas.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "system/Delegate.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/progress/NowLoadingView.h"

namespace Tarsk::Scenes::ResourceDownload {

// One download: reports progress (0..1) and then completion once. A download that could not
// be done also ends with onCompleted, and then answers IsFailed.
class IResourceDownload {
 public:
  virtual ~IResourceDownload() = default;
  virtual void Download(System::Action<> onCompleted, System::Action<float> onProgressUpdate) = 0;
  virtual bool IsFailed() const { return false; }
};

}  // namespace Tarsk::Scenes::ResourceDownload

namespace Tarsk {

class ResourceDLProgress : public Fenlow::RectTransformBehaviour {
 public:
  using Job = std::shared_ptr<Scenes::ResourceDownload::IResourceDownload>;
  static constexpr int MAX_CONNECTION = 20;
  static constexpr int BASIS_POINT = 10000;

  void SetData(std::vector<Job> downloadList);
  // Calls back once, when every job has completed.
  void StartDownload(System::Action<> onCompleted);

  // The mean progress in basis points (0..10000).
  double MeanProgress() const;
  int RunningCount() const { return m_Running; }
  int StartedCount() const { return m_Started; }
  // Jobs of the last run that ended failed (their progress stays where it was).
  int FailedCount() const { return m_Failed; }
  const std::vector<int>& ProgressList() const { return m_ProgressList; }
  void Refresh();
  void Bind(Engine::RectTransform* gaugeIcon, Engine::RectTransform* gauge, TextMeshUI* progressNum) {
    m_GaugeIcon = gaugeIcon;
    m_Gauge = gauge;
    m_ProgressNum = progressNum;
  }
  void BindLoading(INowLoadingView* nowLoading, Engine::Canvas* canvas, Engine::SceneObject* loadingEffect) {
    m_NowLoading = nowLoading;
    m_Canvas = canvas;
    m_LoadingEffect = loadingEffect;
  }

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Pump();

  Engine::Ref<Engine::RectTransform> m_GaugeIcon;
  Engine::Ref<Engine::RectTransform> m_Gauge;
  Engine::Ref<TextMeshUI> m_ProgressNum;
  Engine::Ref<INowLoadingView> m_NowLoading;
  Engine::Ref<Engine::Canvas> m_Canvas;
  Engine::Ref<Engine::SceneObject> m_LoadingEffect;
  int m_DataLength = 0;
  std::vector<int> m_ProgressList;
  Engine::Vector2 m_IconBasePos;
  float m_GaugeLength = 0;
  bool m_Measured = false;
  std::vector<Job> m_DownloadList;
  std::deque<int> m_Queue;
  int m_Running = 0;
  int m_Started = 0;
  int m_Failed = 0;
  bool m_IsRunning = false;
  System::Action<> m_OnCompleted;
  std::shared_ptr<std::uint32_t> m_Run = std::make_shared<std::uint32_t>(0);

 public:
  LUMEVA_COMPONENT_DECLARE(ResourceDLProgress);
};

}  // namespace Tarsk
