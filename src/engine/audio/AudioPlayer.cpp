/*
 * Turns a player's stored settings into voices in the engine's mixer and later edits those voices
 * by playback id or by owner id. Start copies the settings into a VoiceState, and the setters
 * touch only the player, so a running voice hears new values only after Update or UpdateAll. Calls
 * on voices first lock the weak engine pointer and do nothing once it has expired. The edits run
 * as callbacks under the engine's non-recursive mutex, so they must not call engine methods that
 * lock it.
 */
#include "engine/audio/AudioPlayer.h"

#include <cmath>

namespace Engine::Audio {

// The engine must already be owned by a shared_ptr: otherwise weak_from_this gives an empty
// pointer and the player stays silent.
AudioPlayer::AudioPlayer(AudioEngine& engine)
    : m_Engine(engine.weak_from_this()), m_Rate(engine.SampleRate()), m_Id(engine.NewPlayerId()) {}

AudioPlayer::~AudioPlayer() {
  if (auto e = Engine()) e->RemoveVoices(m_Id);
}

void AudioPlayer::SetCue(const std::string& cueSheet, const std::string& cueName) {
  m_Sheet = cueSheet;
  m_Cue = cueName;
}

// The finite test comes first because clamp would let NaN through; infinity therefore becomes 0,
// not 4.
void AudioPlayer::SetVolume(float volume) { m_Volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 4.0f) : 0.0f; }

float AudioPlayer::BusSendLevel(const std::string& bus) const {
  auto it = m_BusSends.find(bus);
  return it == m_BusSends.end() ? 0.0f : it->second;
}

std::array<float, kMaxBuses> AudioPlayer::Sends(const AudioEngine& engine) const {
  std::array<float, kMaxBuses> sends{1, 0, 0, 0, 0, 0, 0, 0};
  for (const auto& [bus, level] : m_BusSends) {
    const int i = engine.BusIndex(bus);
    // Names the current setting lacks are skipped but stay stored, so an Update after attaching a
    // setting picks them up.
    if (i >= 0) sends[static_cast<std::size_t>(i)] = level;
  }
  return sends;
}

std::uint32_t AudioPlayer::Start() {
  auto engine = Engine();
  if (!engine) return 0;
  auto sheet = engine->FindCueSheet(m_Sheet);
  if (!sheet) {
    engine->Log(LogCode::CueSheetNotFound, "cue sheet \"" + m_Sheet + "\" is not loaded");
    return 0;
  }
  const Cue* cue = sheet->Find(m_Cue);
  if (!cue) {
    engine->Log(LogCode::CueNotFound, "cue \"" + m_Cue + "\" not in cue sheet \"" + m_Sheet + "\"");
    return 0;
  }
  VoiceState v;
  v.owner = m_Id;
  v.wave = sheet->WaveOf(*cue);
  // Each playback gets its own reader, so voices sharing one streamed wave keep separate
  // positions.
  if (v.wave && v.wave->IsStreamed()) v.reader = std::make_shared<WaveStreamReader>(v.wave->stream, m_Rate);
  v.cue = *cue;
  v.sends = Sends(*engine);
  // 1200 cents double the step and -1200 halve it.
  v.step = std::pow(2.0, m_PitchCents / 1200.0);
  v.gain = m_Volume;
  v.loop = m_Loop;
  v.startMs = m_StartMs;
  // Positions count frames at the output rate: 200 ms at 48000 Hz is frame 9600.
  v.pos = static_cast<double>(m_StartMs) * m_Rate / 1000.0;
  if (m_FaderAttached && m_FadeInMs > 0) {
    v.fadeInFrames = m_FadeInMs * m_Rate / 1000;
    v.fadingIn = true;
    v.envLevel = 0;
  }
  m_Last = engine->StartVoice(std::move(v));
  // Failed starts return earlier, so m_Last keeps naming the previous playback.
  return m_Last;
}

void AudioPlayer::Update(std::uint32_t playbackId) {
  auto e = Engine();
  if (!e) return;
  const double step = std::pow(2.0, m_PitchCents / 1200.0);
  const auto sends = Sends(*e);
  e->WithVoice(playbackId, [&](VoiceState& v) {
    v.gain = m_Volume;
    v.step = step;
    v.sends = sends;
  });
}

void AudioPlayer::UpdateAll() {
  auto e = Engine();
  if (!e) return;
  const double step = std::pow(2.0, m_PitchCents / 1200.0);
  const auto sends = Sends(*e);
  e->ForEachVoice(m_Id, [&](VoiceState& v) {
    v.gain = m_Volume;
    v.step = step;
    v.sends = sends;
  });
}

namespace {
void StopVoice(VoiceState& v, bool fade, std::int64_t fadeFrames) {
  if (!fade || fadeFrames <= 0 || v.paused) {
    v.ended = true;
    return;
  }
  // A repeated stop lets the running fade finish instead of restarting it.
  if (v.fadingOut) return;
  v.fadingIn = false;
  v.fadingOut = true;
  v.fadeOutFrames = fadeFrames;
  v.envFrame = 0;
  // Fading from the current level avoids a jump: stopped halfway through its fade-in, a voice
  // falls from 0.5, not from 1.
  v.envFrom = v.envLevel;
}
}  // namespace

void AudioPlayer::Stop(std::uint32_t playbackId) {
  const std::int64_t frames = m_FadeOutMs * m_Rate / 1000;
  if (auto e = Engine()) e->WithVoice(playbackId, [&](VoiceState& v) {
    if (v.owner == m_Id) StopVoice(v, m_FaderAttached, frames);
  });
}

void AudioPlayer::Stop() {
  const std::int64_t frames = m_FadeOutMs * m_Rate / 1000;
  if (auto e = Engine()) e->ForEachVoice(m_Id, [&](VoiceState& v) { StopVoice(v, m_FaderAttached, frames); });
}

void AudioPlayer::Pause(std::uint32_t playbackId, bool paused) {
  if (auto e = Engine()) e->WithVoice(playbackId, [&](VoiceState& v) { v.paused = paused; });
}

void AudioPlayer::Pause(bool paused) {
  if (auto e = Engine()) e->ForEachVoice(m_Id, [&](VoiceState& v) { v.paused = paused; });
}

PlaybackStatus AudioPlayer::Status(std::uint32_t playbackId) const {
  if (playbackId == 0) return PlaybackStatus::Removed;
  auto e = Engine();
  // The empty callback only asks whether a live voice has this id, so paused and fading voices
  // count as Playing.
  return e && e->WithVoice(playbackId, [](VoiceState&) {}) ? PlaybackStatus::Playing : PlaybackStatus::Removed;
}

bool AudioPlayer::IsPaused(std::uint32_t playbackId) const {
  bool paused = false;
  if (auto e = Engine()) e->WithVoice(playbackId, [&](VoiceState& v) { paused = v.paused; });
  return paused;
}

std::int64_t AudioPlayer::TimeMs(std::uint32_t playbackId) const {
  auto e = Engine();
  const double t = e ? e->VoiceTimeMs(playbackId) : -1.0;
  return t < 0 ? -1 : static_cast<std::int64_t>(t);
}

}  // namespace Engine::Audio
