/*
 * Takes a movie from its row to running playback. Prepare queues a stop, taking the working role,
 * fetching and loading the file, waiting until ready, reading the frame figures and reporting the
 * view; Play queues a stop and a start. Steps that must wait park a callback, which Update
 * releases when the decoder's status allows. Losing the working role drops the decoder and runs
 * the parked callbacks, so callers are not left waiting. The movie reference outlasts that, until
 * Dispose or another movie.
 */
#include "tarsk/sound/MoviePlayer.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/Time.h"
#include "parvelin/base/ParvelinUtils.h"
#include "system/Statics.h"
#include "tarsk/mst/story/MovieTables.h"
#include "tarsk/sound/SoundManager.h"

namespace Tarsk {

namespace {
using Task = Fenlow::TaskSequence::Task;

std::function<void(std::uint32_t)>& AnalysisReporter() {
  static std::function<void(std::uint32_t)> reporter;
  return reporter;
}
System::StaticReset s_moviePlayerReset([] { AnalysisReporter() = nullptr; });

// Movies read into memory are bounded like the audio port's wave files.
constexpr std::uintmax_t kMaxOnMemoryBytes = 256u << 20;
constexpr std::size_t kReadUnit = 1u << 20;

// Reads at most 1 MiB at a time: a 2.5 MiB file takes 1, 1 and 0.5. A failed read can leave the
// buffer partly filled, so use it only on true.
bool ReadWhole(const std::string& path, std::vector<std::uint8_t>& bytes) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec || size > kMaxOnMemoryBytes) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.resize(static_cast<std::size_t>(size));
  for (std::size_t at = 0; at < bytes.size(); at += kReadUnit) {
    const std::size_t n = std::min(kReadUnit, bytes.size() - at);
    if (!in.read(reinterpret_cast<char*>(bytes.data() + at), static_cast<std::streamsize>(n))) return false;
  }
  return true;
}
}  // namespace

MoviePlayer* MoviePlayer::s_CurrentWorkingMoviePlayer = nullptr;

void MoviePlayer::SetAnalysisReporter(std::function<void(std::uint32_t)> reporter) {
  AnalysisReporter() = std::move(reporter);
}

bool MoviePlayer::IsAnalysisReporterInstalled() { return static_cast<bool>(AnalysisReporter()); }

MoviePlayer::~MoviePlayer() {
  if (s_CurrentWorkingMoviePlayer == this) s_CurrentWorkingMoviePlayer = nullptr;
}

int MoviePlayer::PendingSteps() const {
  return (m_PrepareTask ? m_PrepareTask->Count() : 0) + (m_PlayInitTask ? m_PlayInitTask->Count() : 0);
}

// The previous worker gives up its controller before a new one is made here. Loop, render mode and
// visibility carry over; the volume does not, so Initialize sets it after this call.
void MoviePlayer::SetCurrentWorkMoviePlayer() {
  if (s_CurrentWorkingMoviePlayer == this) return;
  if (s_CurrentWorkingMoviePlayer) s_CurrentWorkingMoviePlayer->ResetCurrentWorkMoviePlayer();
  m_Controller = std::make_unique<Engine::Movie::MoviePlayerCore>();
  m_Controller->SetLoop(m_BaseController.loop);
  m_Controller->SetRenderMode(m_BaseController.renderMode);
  m_Controller->SetVisible(m_Visible);
  s_CurrentWorkingMoviePlayer = this;
}

// The path is cleared along with the controller because SetFile skips a path equal to it, which
// would leave the next controller without a file. The movie reference stays.
void MoviePlayer::ResetCurrentWorkMoviePlayer() {
  if (s_CurrentWorkingMoviePlayer != this) return;
  m_MoviePath.clear();
  m_Controller.reset();
  ClearQueues();
  m_WaitPlayStart = m_WaitPlayEnd = false;
  EndStopWait();
  s_CurrentWorkingMoviePlayer = nullptr;
}

void MoviePlayer::ClearQueues() {
  // The old chains' states stay with their running steps, which then find nothing to do.
  if (m_PrepareTask) m_PrepareTask->Clear();
  if (m_PlayInitTask) m_PlayInitTask->Clear();
  m_PrepareTask.reset();
  m_PlayInitTask.reset();
  Parvelin::ParvelinUtils::OnceInvoke(m_ReadyWait);
  FinishPrepare();
}

void MoviePlayer::FinishPrepare() {
  if (m_PrepareTask) m_PrepareTask->Clear();
  Parvelin::ParvelinUtils::OnceInvoke(m_PrepareDone);
}

// Works by key, so a new row object with the same key keeps the count. With no other users, going
// from A to B takes A from 1 to 0, which deletes its split cache, and B from 0 to 1.
void MoviePlayer::SetMovie(MovieMstPtr mst) {
  // A player holds one reference: the one on its previous movie is given back first.
  if (m_MovieMstData && (!mst || m_MovieMstData->Key() != mst->Key())) MovieManager::DecrementReference(m_MovieMstData->Key());
  if (mst && (!m_MovieMstData || m_MovieMstData->Key() != mst->Key())) MovieManager::IncrementReference(mst->Key());
  m_MovieMstData = std::move(mst);
}

void MoviePlayer::Initialize() {
  Dispose();
  SetCurrentWorkMoviePlayer();
  const auto volumes = SoundManager::GetSavedVolumes();
  SetVolume(volumes.forceBgmOff ? 0.0f : volumes.bgm);
}

void MoviePlayer::Prepare(std::uint32_t movieId, bool onMemory, System::Action<> onCompleted) {
  auto mst = MovieManager::GetMstData(movieId);
  if (!mst) {
    onCompleted.Call();
    return;
  }
  Prepare(std::move(mst), onMemory, std::move(onCompleted));
}

void MoviePlayer::PrepareFromKey(const std::string& movieKey, bool onMemory, System::Action<> onCompleted) {
  auto row = MovieKeyMstTable::Get(movieKey);
  if (!row) {
    onCompleted.Call();
    return;
  }
  Prepare(row->MasterMovieId(), onMemory, std::move(onCompleted));
}

void MoviePlayer::Prepare(MovieMstPtr mst, bool onMemory, System::Action<> onCompleted) {
  if (!mst || !MovieManager::HasData(mst.get())) {
    onCompleted.Call();
    return;
  }
  // Has to come before the new completion is stored: ClearQueues calls whatever completion is
  // held, so the other order would end this preparation at once.
  ClearQueues();
  m_PrepareDone = std::move(onCompleted);
  auto& task = m_PrepareTask.emplace();
  task.Push(Task([this](System::Action<> next) { Stop(std::move(next)); }));
  task.Push(System::Action<>([this] { SetCurrentWorkMoviePlayer(); }));
  task.Push(Task([mst](System::Action<> next) { MovieManager::PrepareMovie(mst.get(), std::move(next)); }));
  task.Push(Task([this, mst, onMemory](System::Action<> next) {
    std::string path;
    if (!MovieManager::TryGetMovieFilePath(mst.get(), path)) {
      FinishPrepare();  // the later steps do not run
      return;
    }
    // Done only once the file is found, so a preparation that finds none leaves the earlier
    // movie's reference in place.
    SetMovie(mst);
    SetFile(path, onMemory, std::move(next));
  }));
  task.Push(Task([this](System::Action<> next) { WaitReady(std::move(next)); }));
  task.Push(System::Action<>([this] { ReadInfo(); }));
  task.Push(System::Action<>([this, mst] {
    if (IsSendAnalysis && mst->IsSendAnalysis() && AnalysisReporter()) AnalysisReporter()(mst->Id());
  }));
  task.Process(System::Action<>([this] { FinishPrepare(); }));
}

void MoviePlayer::SetFile(const std::string& path, bool onMemory, System::Action<> onComplete) {
  if (path == m_MoviePath || !m_Controller) {
    onComplete.Call();
    return;
  }
  m_MoviePath = path;
  std::vector<std::uint8_t> bytes;
  // A failed read into memory falls back to streaming from the file.
  if (onMemory && ReadWhole(path, bytes)) m_Controller->SetData(std::move(bytes), path);
  else m_Controller->SetFile(path);
  onComplete.Call();
}

// Parks the next step until Update sees the decoder ready. An error releases it too, so the queue
// goes on instead of hanging, and completion alone does not prove that the movie can play.
void MoviePlayer::WaitReady(System::Action<> next) {
  Parvelin::ParvelinUtils::OnceInvoke(m_ReadyWait);
  if (IsReady()) {
    next.Call();
    return;
  }
  if (m_Controller) m_Controller->Prepare();
  m_ReadyWait = std::move(next);
}

// A rate of 30000/1001 gives about 29.97, and 2997 frames then last about 100 seconds. Without
// info, or with a zero denominator, the three fields keep their values.
void MoviePlayer::ReadInfo() {
  const auto* info = m_Controller ? m_Controller->Info() : nullptr;
  if (!info || info->frameRateD == 0) return;
  FrameRate = static_cast<float>(info->frameRateN) / static_cast<float>(info->frameRateD);
  TotalFrames = static_cast<float>(info->totalFrames);
  TotalSeconds = FrameRate > 0 ? TotalFrames / FrameRate : 0;
}

bool MoviePlayer::IsReady() const {
  if (!m_Controller) return false;
  const auto s = m_Controller->Status();
  return s == Status::Ready || s == Status::ReadyForRendering;
}

void MoviePlayer::StartWaits() {
  m_WaitPlayStart = true;
  m_WaitPlayEnd = true;
}

// Accepts only a movie that is ready, ended or stopped, so a call during playback does nothing. A
// pending preparation is completed and its remaining steps dropped before the start is queued.
void MoviePlayer::Play(int frameNumber, bool isLoop) {
  if (!MovieManager::HasFile(m_MovieMstData.get()) || !m_Controller || IsError()) return;
  if (!(IsReady() || IsPlayEnd() || IsStop())) return;
  ClearQueues();
  auto& task = m_PlayInitTask.emplace();
  task.Push(Task([this](System::Action<> next) { Stop(std::move(next)); }));
  task.Push(System::Action<>([this] { SetCurrentWorkMoviePlayer(); }));
  task.Process(System::Action<>([this, frameNumber, isLoop] {
    if (!m_Controller) return;
    m_Controller->SetSeekPosition(frameNumber);
    m_Controller->SetLoop(isLoop);
    m_Controller->Start();
    StartWaits();
  }));
}

// Arms no play waits itself, so events follow only when waits are armed already, as
// PrepareForRendering does.
void MoviePlayer::PlayMOD(int frameNumber, bool isLoop) {
  if (!m_Controller) return;
  m_Controller->SetSeekPosition(frameNumber);
  m_Controller->SetLoop(isLoop);
  m_Controller->Start();
}

void MoviePlayer::PrepareForRendering(int frameNumber, bool isLoop) {
  if (!MovieManager::HasFile(m_MovieMstData.get()) || !m_Controller || IsError()) return;
  if (!(IsReady() || IsPlayEnd() || IsStop())) return;
  Stop(System::Action<>([this, frameNumber, isLoop] {
    if (!m_Controller) return;
    m_Controller->SetSeekPosition(frameNumber);
    m_Controller->SetLoop(isLoop);
    m_Controller->PrepareForRendering();
    StartWaits();
  }));
}

// The callback runs at once when the controller is missing or already stopped. Otherwise it is
// kept until the status is Stop or Error, checked right here and then in Update.
void MoviePlayer::Stop(System::Action<> onStop) {
  if (m_Controller && m_Controller->Status() != Status::Stop) {
    m_Controller->Stop();
    // Every caller waiting for this stop is told, not only the latest.
    m_StopWait.push_back(std::move(onStop));
    const auto s = m_Controller->Status();
    if (s == Status::Stop || s == Status::Error) EndStopWait();
    return;
  }
  onStop.Call();
}

void MoviePlayer::EndStopWait() {
  // Moved out first: a callback may call Stop again and add to the member, which would upset a
  // loop over it.
  auto waiting = std::move(m_StopWait);
  m_StopWait.clear();
  for (auto& w : waiting) w.Call();
}

void MoviePlayer::Pause() {
  if (IsPlaying()) m_Controller->Pause(true);
}

void MoviePlayer::Resume() {
  if (IsPlaying()) m_Controller->Pause(false);
}

// Seeks by stopping and starting again, then restores a pause. With 300 frames the last is 299, so
// 0 becomes 1 and 500 becomes 299; with no frames known, last is 1, which keeps the clamp range
// valid.
void MoviePlayer::SetPlayingSeekPosition(int seekFrame) {
  if (!IsPlaying()) return;
  const int last = std::max(1, static_cast<int>(TotalFrames) - 1);
  seekFrame = std::clamp(seekFrame, 1, last);
  const bool paused = m_Controller->IsPaused();
  Stop(System::Action<>([this, seekFrame, paused] {
    if (!m_Controller) return;
    m_Controller->SetSeekPosition(seekFrame);
    m_Controller->Start();
    if (paused) m_Controller->Pause(true);
  }));
}

// Changes the live controller only; a later controller starts from the template's loop again.
void MoviePlayer::SetLoop(bool loop) {
  if (m_Controller) m_Controller->SetLoop(loop);
}
void MoviePlayer::SetSpeed(float speed) {
  if (m_Controller) m_Controller->SetSpeed(speed);
}
void MoviePlayer::SetVolume(float volume) {
  if (m_Controller) m_Controller->SetVolume(volume);
}
float MoviePlayer::GetTime() const { return m_Controller ? static_cast<float>(m_Controller->Time()) : 0.0f; }

void MoviePlayer::SetVisible(bool visible) {
  m_Visible = visible;
  if (m_Controller) m_Controller->SetVisible(visible);
}

void MoviePlayer::SetRenderMode(RenderMode mode) {
  if (m_Controller) m_Controller->SetRenderMode(mode);
}

void MoviePlayer::RemoveEvent() {
  OnPlayStart = nullptr;
  OnPlayEnd = nullptr;
}

void MoviePlayer::CallbackForce() {
  m_WaitPlayStart = m_WaitPlayEnd = false;
  OnPlayStart.Call();
  OnPlayEnd.Call();
}

// ClearQueues is needed here as well because the reset below returns early for a player that is
// not working. The reference goes back last, after the controller is gone, as that may delete the
// movie's split cache.
void MoviePlayer::Dispose() {
  ClearQueues();
  FrameRate = TotalFrames = TotalSeconds = 0;
  m_MoviePath.clear();
  ResetCurrentWorkMoviePlayer();
  RemoveEvent();
  SetMovie(nullptr);
}

void MoviePlayer::Update() {
  // Without a controller no status can change any more, so whatever still waits is released now,
  // play events included.
  if (!m_Controller) {
    Parvelin::ParvelinUtils::OnceInvoke(m_ReadyWait);
    EndStopWait();
    if (m_WaitPlayStart || m_WaitPlayEnd) CallbackForce();
    return;
  }
  m_Controller->Update(Engine::Time::deltaTime());
  const auto s = m_Controller->Status();
  if (m_ReadyWait && (IsReady() || s == Status::Error)) {
    Parvelin::ParvelinUtils::OnceInvoke(m_ReadyWait);
  }
  if (!m_StopWait.empty() && (s == Status::Stop || s == Status::Error)) EndStopWait();
  // The callbacks above may dispose this player or hand its role to another, so the controller is
  // checked again and its status read afresh.
  if (!m_Controller) return;
  // An error raises both armed events, start before end, so a listener waiting for the end is not
  // stuck.
  if (m_WaitPlayStart && (m_Controller->Status() == Status::Playing || m_Controller->Status() == Status::Error)) {
    m_WaitPlayStart = false;
    OnPlayStart.Call();
  }
  if (m_WaitPlayEnd && m_Controller && (m_Controller->Status() == Status::PlayEnd || m_Controller->Status() == Status::Error)) {
    m_WaitPlayEnd = false;
    OnPlayEnd.Call();
  }
}

// Disabling gives up the decoder and pending steps but keeps the movie reference, which OnDestroy
// gives back.
void MoviePlayer::OnDisable() { ResetCurrentWorkMoviePlayer(); }

void MoviePlayer::OnDestroy() {
  m_WaitPlayStart = m_WaitPlayEnd = false;
  Dispose();
}

LUMEVA_COMPONENT_DEFINE(MoviePlayer, "Tarsk.MoviePlayer", IsSendAnalysis);

}  // namespace Tarsk
