#include "tarsk/sound/MoviePlayer.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/Time.h"
#include "tarsk/mst/story/MovieTables.h"

namespace Tarsk {

MoviePlayer* MoviePlayer::s_CurrentWorkingMoviePlayer = nullptr;

MoviePlayer::~MoviePlayer() {
  if (s_CurrentWorkingMoviePlayer == this) s_CurrentWorkingMoviePlayer = nullptr;
}

void MoviePlayer::SetCurrentWorkMoviePlayer() {
  if (s_CurrentWorkingMoviePlayer == this) return;
  if (s_CurrentWorkingMoviePlayer) s_CurrentWorkingMoviePlayer->ResetCurrentWorkMoviePlayer();
  m_Controller = std::make_unique<Engine::Movie::MoviePlayerCore>();
  s_CurrentWorkingMoviePlayer = this;
}

void MoviePlayer::ResetCurrentWorkMoviePlayer() {
  if (s_CurrentWorkingMoviePlayer != this) return;
  m_MoviePath.clear();
  m_Controller.reset();
  DropPending();
  m_WaitPlayStart = m_WaitPlayEnd = false;
  auto stop = std::move(m_OnStopWait);
  m_OnStopWait = nullptr;
  stop.Call();
  s_CurrentWorkingMoviePlayer = nullptr;
}

void MoviePlayer::DropPending() {
  if (!m_Pending) return;
  auto done = std::move(m_Pending->onCompleted);
  m_Pending.reset();
  done.Call();
}

void MoviePlayer::SetMovie(MovieMstPtr mst) {
  // A player holds one reference: the one on its previous movie is given back first.
  if (m_MovieMstData && (!mst || m_MovieMstData->Key() != mst->Key())) MovieManager::DecrementReference(m_MovieMstData->Key());
  if (mst && (!m_MovieMstData || m_MovieMstData->Key() != mst->Key())) MovieManager::IncrementReference(mst->Key());
  m_MovieMstData = std::move(mst);
}

void MoviePlayer::Initialize() {
  Dispose();
  SetCurrentWorkMoviePlayer();
  SetVolume(1.0f);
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
  DropPending();
  SetCurrentWorkMoviePlayer();
  if (m_Controller) m_Controller->Stop();
  m_Pending = PendingPrepare{std::move(mst), onMemory, std::move(onCompleted)};
}

void MoviePlayer::RunPrepare(PendingPrepare pending) {
  MovieManager::PrepareMovie(pending.mst.get(), nullptr);
  std::string path;
  if (!MovieManager::TryGetMovieFilePath(pending.mst.get(), path)) {
    pending.onCompleted.Call();
    return;
  }
  SetMovie(pending.mst);
  SetFile(path, pending.onMemory);
  if (m_Controller && !IsReady()) m_Controller->Prepare();
  if (const auto* info = m_Controller ? m_Controller->Info() : nullptr) {
    FrameRate = static_cast<float>(info->frameRateN) / static_cast<float>(info->frameRateD);
    TotalFrames = static_cast<float>(info->totalFrames);
    TotalSeconds = FrameRate > 0 ? TotalFrames / FrameRate : 0;
  }
  pending.onCompleted.Call();
}

void MoviePlayer::SetFile(const std::string& path, bool onMemory) {
  if (!m_Controller || path == m_MoviePath) return;
  m_MoviePath = path;
  if (onMemory) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.good() || in.eof()) {
      m_Controller->SetData(std::move(bytes), path);
      return;
    }
  }
  m_Controller->SetFile(path);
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

void MoviePlayer::Play(int frameNumber, bool isLoop) {
  if (!MovieManager::HasFile(m_MovieMstData.get()) || !m_Controller || IsError()) return;
  if (!(IsReady() || IsPlayEnd() || IsStop())) return;
  DropPending();
  m_Controller->Stop();
  SetCurrentWorkMoviePlayer();
  m_Controller->SetSeekPosition(frameNumber);
  m_Controller->SetLoop(isLoop);
  m_Controller->Start();
  StartWaits();
}

void MoviePlayer::PlayMOD(int frameNumber, bool isLoop) {
  if (!m_Controller) return;
  m_Controller->SetSeekPosition(frameNumber);
  m_Controller->SetLoop(isLoop);
  m_Controller->Start();
}

void MoviePlayer::PrepareForRendering(int frameNumber, bool isLoop) {
  if (!MovieManager::HasFile(m_MovieMstData.get()) || !m_Controller || IsError()) return;
  if (!(IsReady() || IsPlayEnd() || IsStop())) return;
  m_Controller->Stop();
  m_Controller->SetSeekPosition(frameNumber);
  m_Controller->SetLoop(isLoop);
  m_Controller->PrepareForRendering();
  StartWaits();
}

void MoviePlayer::Stop(System::Action<> onStop) {
  // The core stops at once; the callback follows in the same call.
  if (m_Controller && m_Controller->Status() != Status::Stop) m_Controller->Stop();
  onStop.Call();
}

void MoviePlayer::Pause() {
  if (IsPlaying()) m_Controller->Pause(true);
}

void MoviePlayer::Resume() {
  if (IsPlaying()) m_Controller->Pause(false);
}

void MoviePlayer::SetPlayingSeekPosition(int seekFrame) {
  if (!IsPlaying()) return;
  const int last = std::max(1, static_cast<int>(TotalFrames) - 1);
  seekFrame = std::clamp(seekFrame, 1, last);
  const bool paused = m_Controller->IsPaused();
  m_Controller->Stop();
  m_Controller->SetSeekPosition(seekFrame);
  m_Controller->Start();
  if (paused) m_Controller->Pause(true);
}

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

void MoviePlayer::RemoveEvent() {
  OnPlayStart = nullptr;
  OnPlayEnd = nullptr;
}

void MoviePlayer::CallbackForce() {
  m_WaitPlayStart = m_WaitPlayEnd = false;
  OnPlayStart.Call();
  OnPlayEnd.Call();
}

void MoviePlayer::Dispose() {
  DropPending();
  FrameRate = TotalFrames = TotalSeconds = 0;
  m_MoviePath.clear();
  ResetCurrentWorkMoviePlayer();
  RemoveEvent();
  SetMovie(nullptr);
}

void MoviePlayer::Update() {
  if (m_Pending) {
    auto pending = std::move(*m_Pending);
    m_Pending.reset();
    RunPrepare(std::move(pending));
  }
  if (!m_Controller) {
    if (m_WaitPlayStart || m_WaitPlayEnd) CallbackForce();
    return;
  }
  m_Controller->Update(Engine::Time::deltaTime());
  const auto s = m_Controller->Status();
  if (m_WaitPlayStart && (s == Status::Playing || s == Status::Error)) {
    m_WaitPlayStart = false;
    OnPlayStart.Call();
  }
  if (m_WaitPlayEnd && (s == Status::PlayEnd || s == Status::Error)) {
    m_WaitPlayEnd = false;
    OnPlayEnd.Call();
  }
}

void MoviePlayer::OnDisable() { ResetCurrentWorkMoviePlayer(); }

void MoviePlayer::OnDestroy() {
  m_WaitPlayStart = m_WaitPlayEnd = false;
  Dispose();
}

}  // namespace Tarsk
