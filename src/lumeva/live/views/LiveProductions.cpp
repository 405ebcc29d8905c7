/*
 * Runs the opening, closing and count-down animations of a live on time handed in by their owner.
 * LiveTimeline turns its template states into an animator controller and keeps the animator
 * disabled, so the controls' Step calls move it; each advance is followed by sampling the key
 * frames onto the graphics. The controls reach a timeline through LiveProductionPlayer and route
 * the players' sound requests to the controller given to Init. Init therefore comes before Load
 * and Play. Without a sound controller, Load completes at once and the animations run silently.
 */
#include "lumeva/live/views/LiveProductions.h"

#include <algorithm>
#include <utility>

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "lumeva/live/LiveSoundController.h"

namespace Lumeva::Scenes::Live {

void LoadLiveSes(LiveSoundController& sound, const std::vector<std::string>& keys, System::Action<> onComplete) {
  if (keys.empty()) return onComplete.Call();
  // The count holds the full number of keys before the first request goes out, so a sound that
  // reports from inside LoadSe cannot finish the batch early. Three keys go 3, 2, 1, 0, and a key
  // listed twice counts twice.
  auto remaining = std::make_shared<std::size_t>(keys.size());
  auto done = std::make_shared<System::Action<>>(std::move(onComplete));
  for (const std::string& key : keys)
    sound.LoadSe(key, System::Action<>([remaining, done] {
                   // The first test keeps a surplus report from wrapping the unsigned count below
                   // zero. The exchange empties the shared action before it is called, so it runs
                   // once only.
                   if (*remaining > 0 && --*remaining == 0) std::exchange(*done, nullptr).Call();
                 }));
}

// --- the timeline ----------------------------------------------------------------------------

float LiveTimeline::Sample(const std::vector<Key>& keys, float time) {
  if (keys.empty()) return 0.0f;
  if (time <= keys.front().m_Time) return keys.front().m_Value;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    const Key& a = keys[i - 1];
    const Key& b = keys[i];
    // Keys are expected in ascending time. Past this test a.m_Time < time <= b.m_Time holds: with
    // keys (0.5, 0) and (1.0, 1), time 0.75 gives 0 + 1 * 0.25 / 0.5 = 0.5. Where two keys share a
    // time, that exact time still takes the earlier key's value and the later one counts just
    // after it.
    if (time > b.m_Time) continue;
    const float span = b.m_Time - a.m_Time;
    return span > 0.0f ? a.m_Value + (b.m_Value - a.m_Value) * (time - a.m_Time) / span : b.m_Value;
  }
  return keys.back().m_Value;
}

void LiveTimeline::Awake() { Build(); }

void LiveTimeline::SetStates(std::vector<State> states) {
  m_States = std::move(states);
  // The controller and the saved places both follow the order of m_States, so they are rebuilt
  // together with it.
  Build();
}

std::string LiveTimeline::StateName(int index) const {
  return index >= 0 && static_cast<std::size_t>(index) < m_States.size() ? m_States[static_cast<std::size_t>(index)].m_Name : std::string();
}

void LiveTimeline::Build() {
  if (!m_Animator) m_Animator = sceneObject()->GetComponent<Engine::Animator>();
  if (!m_Animator) m_Animator = sceneObject()->AddComponent<Engine::Animator>();
  auto controller = std::make_shared<Engine::AnimatorController>();
  m_Places.clear();
  for (const State& state : m_States) {
    std::vector<Engine::AnimationEvent> events;
    for (const Event& e : state.m_Events) {
      Engine::AnimationEvent ae;
      ae.time = e.m_Time;
      ae.functionName = e.m_Function;
      ae.stringParameter = e.m_String;
      events.push_back(std::move(ae));
    }
    controller->AddState(0, state.m_Name, state.m_Length, false, std::move(events));
    std::vector<Place>& places = m_Places.emplace_back();
    for (const Track& track : state.m_Tracks) {
      // A track without a graphic still gets a place, so that places[i] in Apply belongs to
      // m_Tracks[i].
      Place& place = places.emplace_back();
      if (!track.m_Graphic) continue;
      // Apply works from these captured values and not from the graphic's current ones, so
      // repeated calls do not add up. Build must therefore run while the graphics stand at their
      // rest places; whatever position they have now becomes the base for later offsets.
      if (auto* rect = dynamic_cast<Engine::RectTransform*>(track.m_Graphic->transform())) place.position = rect->anchoredPosition();
      place.scale = track.m_Graphic->transform()->localScale();
    }
  }
  m_Animator->setController(controller);
  // Advanced by its owner only: the live's frame time, not the engine's.
  m_Animator->setEnabled(false);
}

const LiveTimeline::State* LiveTimeline::CurrentState() const {
  if (!m_Animator || m_Animator->layerCount() == 0) return nullptr;
  const Engine::AnimatorStateInfo info = m_Animator->GetCurrentAnimatorStateInfo(0);
  // The animator knows which state is current, and the name links it back to m_States. Names need
  // to be unique: for a duplicate the first entry is returned, whichever was played.
  for (const State& state : m_States)
    if (info.IsName(state.m_Name)) return &state;
  return nullptr;
}

float LiveTimeline::StateTime() const {
  const State* state = CurrentState();
  if (!state) return -1.0f;
  const float t = m_Animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
  // normalizedTime is a fraction of the state's length: 0.25 in a 2 s state gives 0.5 s, and 1.4
  // is cut to 2 s, so a finished state keeps showing its end.
  return std::clamp(t, 0.0f, 1.0f) * state->m_Length;
}

void LiveTimeline::Advance(float seconds) {
  if (m_Animator) m_Animator->Advance(seconds);
  // Sampling comes after the animator has moved, so the graphics show the time just reached. A
  // step of 0 simply shows the current frame.
  Apply();
}

void LiveTimeline::Apply() {
  const State* state = CurrentState();
  if (!state || m_Places.size() != m_States.size()) return;
  const float t = StateTime();
  // CurrentState returns a pointer into m_States, so the subtraction gives the state's index. The
  // size check above ensures that a list of places exists for it.
  const auto& places = m_Places[static_cast<std::size_t>(state - m_States.data())];
  for (std::size_t i = 0; i < state->m_Tracks.size(); ++i) {
    const Track& track = state->m_Tracks[i];
    Engine::Graphic* g = track.m_Graphic.Get();
    if (!g) continue;
    const Place& place = places[i];
    if (!track.m_Alpha.empty()) {
      // The colour is read back first so that only its alpha changes.
      Engine::Color c = g->color();
      c.a = std::clamp(Sample(track.m_Alpha, t), 0.0f, 1.0f);
      g->setColor(c);
    }
    if (!track.m_Scale.empty()) g->transform()->setLocalScale(place.scale * Sample(track.m_Scale, t));
    // Keys on one axis are enough. The other axis samples an empty list, gets 0 and stays at its
    // place: from x = 100, an offset of -20 gives 80.
    if (!track.m_X.empty() || !track.m_Y.empty())
      if (auto* rect = dynamic_cast<Engine::RectTransform*>(g->transform()))
        rect->setAnchoredPosition({place.position.x + Sample(track.m_X, t), place.position.y + Sample(track.m_Y, t)});
  }
}

LiveTimeline* LiveProductionPlayer::Timeline(Tarsk::AnimatorPlayerLite* player) {
  return player ? player->sceneObject()->GetComponent<LiveTimeline>() : nullptr;
}

void LiveProductionPlayer::Step(Tarsk::AnimatorPlayerLite* player, float deltaTime) {
  if (LiveTimeline* timeline = Timeline(player)) timeline->Advance(deltaTime);
}

void LiveProductionPlayer::Play(Tarsk::AnimatorPlayerLite* player, int index) {
  if (!player) return;
  LiveTimeline* timeline = Timeline(player);
  // The player's own states take precedence, and the timeline's names serve the indices beyond
  // them: a player listing none plays the timeline's second state for index 1. An index outside
  // both lists starts nothing.
  if (index < player->StateCount() || !timeline)
    player->Play(index);
  else if (const std::string name = timeline->StateName(index); !name.empty())
    player->Play(name, 0);
  // Without this the graphics would keep their former look until the next Step.
  if (timeline) timeline->Apply();
}

// --- the opening -------------------------------------------------------------------------------

void LiveStartControl::Init(LiveSoundController* sound) {
  m_LiveSoundController = sound;
  for (Tarsk::AnimatorPlayerLite* player : {m_FadeAnimatorPlayer.Get(), m_MonitorAnimPlayer.Get()}) {
    if (!player) continue;
    player->sceneObject()->SetActive(true);
    // The handler tests the sound controller at the moment of each request, so Init accepts null.
    // The opening plays the key its animation names; the closing and the count-down choose their
    // own.
    player->RequestPlaySoundKey = [this](const std::string& key) {
      if (m_LiveSoundController && !key.empty()) m_LiveSoundController->PlaySe(key, nullptr);
    };
  }
  LiveProductionPlayer::Play(m_FadeAnimatorPlayer.Get(), 0);
  if (m_FadeAnimatorPlayer) m_FadeAnimatorPlayer->Pause();
  if (m_MonitorAnimPlayer) {
    m_MonitorAnimPlayer->Play("VoltageLv1", 0);
    // Playing by name on the player itself bypasses LiveProductionPlayer::Play, so this zero step
    // puts the first frame on the graphics.
    LiveProductionPlayer::Step(m_MonitorAnimPlayer.Get(), 0.0f);
    m_MonitorAnimPlayer->Pause();
  }
}

void LiveStartControl::SetMusicTitle(const std::string& title) {
  if (m_MusicTitle) m_MusicTitle->SetText(title);
}

void LiveStartControl::Load(System::Action<> onComplete) {
  if (!m_LiveSoundController) return onComplete.Call();
  LoadLiveSes(*m_LiveSoundController, {m_SeKeyMonitorOn, m_SeKeyYell, m_SeKeyYellCurtain}, std::move(onComplete));
}

void LiveStartControl::Play(System::Action<> onComplete) {
  m_Playing = true;
  if (m_FadeAnimatorPlayer) m_FadeAnimatorPlayer->Resume();
  if (m_MonitorAnimPlayer) m_MonitorAnimPlayer->Resume();
  // The timer decides the end, not the animations. The flag is cleared before the callback, which
  // thus sees IsPlaying() as false.
  m_Timer.Begin(LIVE_START_TIME, [this, done = std::move(onComplete)] {
    m_Playing = false;
    done.Call();
  });
}

void LiveStartControl::Step(float deltaTime) {
  if (!m_Playing) return;
  LiveProductionPlayer::Step(m_FadeAnimatorPlayer.Get(), deltaTime);
  LiveProductionPlayer::Step(m_MonitorAnimPlayer.Get(), deltaTime);
  // The timer comes last, so the step that ends the opening still moves both animations before the
  // callback runs.
  m_Timer.Update(deltaTime);
}

// --- the closing -------------------------------------------------------------------------------

void LiveEndControl::Init(LiveSoundController* sound) {
  m_LiveSoundController = sound;
  // The monitor waits on its first frame, where nothing shows.
  LiveProductionPlayer::Play(m_MonitorAnimatorPlayer.Get(), 0);
  if (m_MonitorAnimatorPlayer) m_MonitorAnimatorPlayer->Pause();
  // The key is looked up when the sound is asked for, so a result given to SetFullCombo after Init
  // still counts.
  if (m_MonitorAnimatorPlayer)
    m_MonitorAnimatorPlayer->RequestPlaySoundKey = [this](const std::string&) {
      // The closing's sound comes only after a full combo.
      if (m_LiveSoundController && !ClosingSoundKey().empty()) m_LiveSoundController->PlaySe(ClosingSoundKey(), nullptr);
    };
}

void LiveEndControl::Load(bool isTutorial, System::Action<> onComplete) {
  if (isTutorial || !m_LiveSoundController) return onComplete.Call();
  LoadLiveSes(*m_LiveSoundController, {m_SeKeyFullCombo, m_SeKeyClimaxPerfect}, std::move(onComplete));
}

const std::string& LiveEndControl::ClosingSoundKey() const {
  // Static, because the function returns a reference that must outlive the call.
  static const std::string none;
  if (!m_IsFullCombo) return none;
  return m_IsAllPerfect ? m_SeKeyClimaxPerfect : m_SeKeyFullCombo;
}

void LiveEndControl::SetFullCombo(bool isFullCombo, bool isAllPerfect) {
  m_IsFullCombo = isFullCombo;
  // All-perfect counts only within a full combo: (false, true) is stored as false for both.
  m_IsAllPerfect = isFullCombo && isAllPerfect;
  if (m_Word)
    if (Engine::Sprite* s = isFullCombo ? m_FullComboSprite.Get() : m_ClearSprite.Get()) m_Word->setSprite(s);
}

void LiveEndControl::Play(System::Action<> onComplete) {
  // Nothing in this class clears the flag again, so Step goes on after the callback below;
  // StateTime then holds the final frame.
  m_Playing = true;
  for (Tarsk::AnimatorPlayerLite* player : {m_FadeAnimatorPlayer.Get(), m_MonitorAnimatorPlayer.Get()})
    if (player) player->sceneObject()->SetActive(true);
  LiveProductionPlayer::Play(m_MonitorAnimatorPlayer.Get(), 0);
  LiveProductionPlayer::Play(m_FadeAnimatorPlayer.Get(), 1);
  onComplete.Call();
}

void LiveEndControl::Step(float deltaTime) {
  if (!m_Playing) return;
  LiveProductionPlayer::Step(m_MonitorAnimatorPlayer.Get(), deltaTime);
  LiveProductionPlayer::Step(m_FadeAnimatorPlayer.Get(), deltaTime);
}

// --- the count-down ----------------------------------------------------------------------------

void LivePauseCountDown::Init(LiveSoundController* sound) {
  m_LiveSoundController = sound;
  if (m_CountDownAnimatorPlayer)
    m_CountDownAnimatorPlayer->RequestPlaySoundKey = [this](const std::string&) {
      if (m_LiveSoundController) m_LiveSoundController->PlaySe(m_SeKeyCountDown, nullptr);
    };
  // The count-down starts out hidden and appears only through Play.
  Hide();
}

void LivePauseCountDown::Load(System::Action<> onComplete) {
  if (!m_LiveSoundController) return onComplete.Call();
  LoadLiveSes(*m_LiveSoundController, {m_SeKeyPause, m_SeKeyPauseButton, m_SeKeyCountDown}, std::move(onComplete));
}

void LivePauseCountDown::Play(System::Action<> onEnd) {
  // With no animation there would be no end notification, so the caller is answered at once
  // instead of waiting forever.
  if (!m_CountDownAnimatorPlayer) return onEnd.Call();
  m_Counting = true;
  sceneObject()->SetActive(true);
  m_CountDownAnimatorPlayer->sceneObject()->SetActive(true);
  m_CountDownAnimatorPlayer->NotifyEndOnce = [this, end = std::move(onEnd)] {
    Hide();
    end.Call();
  };
  LiveProductionPlayer::Play(m_CountDownAnimatorPlayer.Get(), 0);
}

void LivePauseCountDown::Cancel() { Hide(); }

void LivePauseCountDown::Hide() {
  m_Counting = false;
  if (m_CountDownAnimatorPlayer) {
    // This is what makes Cancel silent; deactivating the object alone would leave the old end
    // action in place.
    m_CountDownAnimatorPlayer->NotifyEndOnce = nullptr;
    m_CountDownAnimatorPlayer->sceneObject()->SetActive(false);
  }
}

void LivePauseCountDown::Step(float deltaTime) {
  if (m_Counting) LiveProductionPlayer::Step(m_CountDownAnimatorPlayer.Get(), deltaTime);
}

// Only template-supplied fields are listed; state built at run time, such as m_Places, is left
// out.
LUMEVA_COMPONENT_DEFINE(LiveTimeline, "Lumeva.Scenes.Live.LiveTimeline", m_Animator, m_States);
LUMEVA_COMPONENT_DEFINE(LiveStartControl, "Lumeva.Scenes.Live.ProgressSystem.LiveStartControl", m_FadeAnimatorPlayer,
                        m_MonitorAnimPlayer, m_MusicTitle, m_SeKeyYell, m_SeKeyYellCurtain, m_SeKeyMonitorOn);
LUMEVA_COMPONENT_DEFINE(LiveEndControl, "Lumeva.Scenes.Live.ProgressSystem.LiveEndControl", m_FadeAnimatorPlayer,
                        m_MonitorAnimatorPlayer, m_Word, m_ClearSprite, m_FullComboSprite, m_SeKeyFullCombo, m_SeKeyClimaxPerfect);
LUMEVA_COMPONENT_DEFINE(LivePauseCountDown, "Lumeva.Scenes.Live.ProgressSystem.LivePauseCountDown", m_CountDownAnimatorPlayer,
                        m_SeKeyCountDown, m_SeKeyPause, m_SeKeyPauseButton);

}  // namespace Lumeva::Scenes::Live
