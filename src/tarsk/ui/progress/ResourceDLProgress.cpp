/*
 * Runs a queue of job indices through a limited number of slots and draws the mean of their
 * progress. Job callbacks write counters and list entries and start nothing themselves; the
 * per-frame Update refills freed slots through Pump and then redraws. SetData has to come before
 * StartDownload, which queues the indices SetData counted. The number behind m_Run identifies the
 * run, so callbacks from an ended panel or an earlier run are dropped.
 */
#include "tarsk/ui/progress/ResourceDLProgress.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

#include "engine/Renderers.h"

namespace Tarsk {

void ResourceDLProgress::Start() {
  if (m_Gauge) m_GaugeLength = m_Gauge->rect().width;
  // Taken before the first Refresh moves the icon, as later positions are offsets from this one.
  if (m_GaugeIcon) m_IconBasePos = m_GaugeIcon->anchoredPosition();
  m_Measured = true;
  if (!m_Canvas) m_Canvas = sceneObject()->GetComponentInParent<Engine::Canvas>(true);
  if (m_LoadingEffect && m_Canvas) Engine::AddSortingOrderBelow(*m_LoadingEffect, m_Canvas->sortingOrder());
  Refresh();
}

void ResourceDLProgress::SetData(std::vector<Job> downloadList) {
  if (m_NowLoading) m_NowLoading->SetDisp(true);
  m_DownloadList = std::move(downloadList);
  m_DataLength = static_cast<int>(m_DownloadList.size());
  m_ProgressList.assign(m_DownloadList.size(), 0);
  Refresh();
}

void ResourceDLProgress::StartDownload(System::Action<> onCompleted) {
  // Invalidates the callbacks of a previous run before the counters they would change are reset.
  ++*m_Run;
  m_OnCompleted = std::move(onCompleted);
  m_Queue.clear();
  for (int i = 0; i < m_DataLength; ++i) m_Queue.push_back(i);
  m_Running = 0;
  m_Started = 0;
  m_Failed = 0;
  m_IsRunning = true;
  Pump();
}

void ResourceDLProgress::Pump() {
  while (m_IsRunning && !m_Queue.empty() && m_Running < MAX_CONNECTION) {
    const int index = m_Queue.front();
    m_Queue.pop_front();
    // Counted before Download is called, so a job that completes inside that call still lowers a
    // count that includes it.
    ++m_Running;
    ++m_Started;
    const Job& job = m_DownloadList[static_cast<std::size_t>(index)];
    // Held weakly so that a callback outliving the panel finds the lock failing and returns before
    // it touches any member.
    std::weak_ptr<std::uint32_t> run = m_Run;
    const std::uint32_t id = *m_Run;
    // Shared by both callbacks of the job: a second completion cannot free a slot twice, and
    // progress after completion is ignored.
    auto done = std::make_shared<bool>(false);
    auto live = [run, id] {
      auto r = run.lock();
      return r && *r == id;
    };
    // A null job counts as completed at once and gives its slot back.
    if (!job) {
      m_ProgressList[static_cast<std::size_t>(index)] = BASIS_POINT;
      --m_Running;
      continue;
    }
    job->Download(
        [this, live, done, index] {
          if (*done || !live()) return;
          *done = true;
          const Job& ended = m_DownloadList[static_cast<std::size_t>(index)];
          // A failed job keeps its last progress, so a run with failures can finish below 100.
          if (ended && ended->IsFailed()) ++m_Failed;
          else m_ProgressList[static_cast<std::size_t>(index)] = BASIS_POINT;
          --m_Running;
        },
        [this, live, done, index](float p) {
          if (*done || !live()) return;
          const int value = static_cast<int>(std::clamp(p, 0.0f, 1.0f) * BASIS_POINT);
          int& entry = m_ProgressList[static_cast<std::size_t>(index)];
          entry = std::max(entry, value);
        });
  }
  if (m_IsRunning && m_Queue.empty() && m_Running == 0) {
    m_IsRunning = false;
    // Moved out and cleared before the call, so a callback that starts another run can store its
    // own without replacing the one executing. The flag is already down and the final value drawn
    // by then.
    const auto onCompleted = std::move(m_OnCompleted);
    m_OnCompleted = nullptr;
    Refresh();
    onCompleted.Call();
  }
}

void ResourceDLProgress::Update() {
  if (m_IsRunning) Pump();
  Refresh();
}

double ResourceDLProgress::MeanProgress() const {
  if (m_ProgressList.empty()) return 0;
  // A 64-bit sum, since at 10000 per job an int would overflow beyond 214748 jobs.
  const std::int64_t sum = std::accumulate(m_ProgressList.begin(), m_ProgressList.end(), std::int64_t{0});
  return std::min(static_cast<double>(sum) / static_cast<double>(m_ProgressList.size()), static_cast<double>(BASIS_POINT));
}

void ResourceDLProgress::Refresh() {
  const double mean = MeanProgress();
  const float fraction = std::min(static_cast<float>(mean / BASIS_POINT), 1.0f);
  if (m_NowLoading) m_NowLoading->SetProgress(fraction);
  // Before Start has measured, the base position and length are still zero and would misplace the
  // icon. Afterwards 0.75 on a gauge 800 wide puts it 600 right of its base.
  if (m_GaugeIcon && m_Measured) m_GaugeIcon->setAnchoredPosition({m_IconBasePos.x + fraction * m_GaugeLength, m_IconBasePos.y});
  if (m_ProgressNum) {
    char text[16];
    // Basis points over 100 are percent: 7500 reads 75.00.
    std::snprintf(text, sizeof text, "%.2f", std::min(mean / 100.0, 100.0));
    m_ProgressNum->SetText(std::string_view(text));
  }
}

void ResourceDLProgress::OnDestroy() {
  // Must change before the lists are cleared, or a late callback would index into an empty one.
  ++*m_Run;
  m_IsRunning = false;
  m_DownloadList.clear();
  m_Queue.clear();
  m_OnCompleted = nullptr;
}

LUMEVA_COMPONENT_DEFINE(ResourceDLProgress, "Tarsk.ResourceDLProgress", m_NowLoading, m_GaugeIcon, m_Gauge, m_ProgressNum,
                        m_Canvas, m_LoadingEffect);

}  // namespace Tarsk
