/*
 * Shows and hides the loading screens and feeds them their progress. Each LateUpdate advances the
 * current progress source, automatic or manual, then passes its state to the current NowLoadingUI.
 * That screen runs through in, loop and out phases on one of two animator variants, and a hide
 * waits until the loop is reached. Run counters make late callbacks from loads and animations
 * harmless once a newer phase or load has begun. The disable count and the installed sources are
 * static, so they can be set without an instance.
 */
#include "lumeva/loading/LoadingProgressUI.h"

#include <algorithm>
#include <memory>

#include "engine/Animator.h"
#include "engine/Log.h"
#include "engine/Renderers.h"
#include "engine/Time.h"
#include "engine/templates/SceneTemplate.h"
#include "system/Statics.h"
#include "tarsk/mst/cards/CharacterMstTable.h"
#include "tarsk/network/LoadingManager.h"
#include "tarsk/ui/progress/FakeProgressCalclator.h"

namespace Lumeva {

namespace {

// Hooks installed from outside. An empty picker falls back to PickFigureCharacter, and an empty
// tutorial source yields no entry.
struct Sources {
  NowLoadingUI::CharaPicker picker;
  LoadingProgressUI::TutorialProgressSource tutorial;
};
Sources& Src() {
  static Sources s;
  return s;
}
const System::StaticReset s_loadingProgressUIReset([] { Src() = Sources{}; });

// Whether state `index` of `player` sends the end notice, so that waiting for it ends.
bool SendsEnd(const Tarsk::AnimatorPlayerLite* player, int index) {
  // An inactive or disabled player or animator does not advance, so its end event would never
  // come.
  if (!Engine::IsAlive(player) || !player->isActiveAndEnabled()) return false;
  const auto* info = player->StateAt(index);
  const Engine::Animator* animator = player->animator();
  if (info == nullptr || animator == nullptr || !animator->isActiveAndEnabled() || !animator->controller()) return false;
  for (const auto& layer : animator->controller()->layers())
    for (const auto& state : layer.states)
      if (state.name == info->m_StateName)
        for (const auto& e : state.events)
          if (e.functionName == "AnimationEvent_NotifyEnd") return true;
  return false;
}

void SetActive(Tarsk::AnimatorPlayerLite* variant, bool active) {
  if (variant != nullptr) variant->sceneObject()->SetActive(active);
}

}  // namespace

// ---- NowLoadingUI ----

void NowLoadingUI::SetCharaPicker(CharaPicker picker) { Src().picker = std::move(picker); }

// Gives 0 when the table has no figure characters; the early return also keeps size() - 1 from
// wrapping round. The generator is seeded once and shared by later calls.
std::uint32_t NowLoadingUI::PickFigureCharacter() {
  const auto characters = Tarsk::CharacterMstTable::GetFigureCharacters();
  if (characters.empty()) return 0;
  static std::mt19937 random{std::random_device{}()};
  std::uniform_int_distribution<std::size_t> pick(0, characters.size() - 1);
  return characters[pick(random)]->Id();
}

// Safe to call with the same value every frame, as LateUpdate does. While a character loads, the
// object is still inactive and a repeated show gets as far as SetChara, where m_charaLoading stops
// it.
void NowLoadingUI::SetDisp(bool isDisp) {
  if (sceneObject()->activeSelf() == isDisp) return;
  if (isDisp) SetChara(System::Action<>([self = Engine::Ref<NowLoadingUI>(this)] {
    if (self) self->PlayIn();
  }));
  else PlayOut();
}

void NowLoadingUI::SetDispProgress(bool isDisp) {
  if (m_progressGaugeRoot && m_progressGaugeRoot->activeSelf() != isDisp) m_progressGaugeRoot->SetActive(isDisp);
}

void NowLoadingUI::SetProgress(float value) {
  if (!m_progressBarUI) return;
  // A filled image takes the fraction as it is. Other types are resized instead: with a gauge
  // width of 400, a value of 0.25 gives a bar 100 wide and keeps its height.
  if (m_progressBarUI->type() == Engine::Image::Type::Filled) {
    m_progressBarUI->setFillAmount(value);
    return;
  }
  auto* rt = m_progressBarUI->rectTransform();
  rt->setSizeDelta({m_gaugeWidth * value, rt->sizeDelta().y});
}

// Switching to invalid changes the variant at once. Switching back only clears the flag; the
// character variant can return with the next load in SetChara.
void NowLoadingUI::SetInvalidCharaDisp(bool invalid) {
  m_isInvalidCharaDisp = invalid;
  if (invalid && m_firstAnimatorPlayer) UseVariant(m_firstAnimatorPlayer.Get());
}

void NowLoadingUI::UseVariant(Tarsk::AnimatorPlayerLite* variant) {
  const bool changed = m_animatorPlayer.Get() != variant;
  m_animatorPlayer = variant;
  // The chosen variant is activated before its phase is played, because SendsEnd rejects an
  // inactive player and the phase would end at once.
  SetActive(m_firstAnimatorPlayer.Get(), variant == m_firstAnimatorPlayer.Get());
  SetActive(m_charaAnimatorPlayer.Get(), variant == m_charaAnimatorPlayer.Get());
  if (!changed || !variant) return;
  // The phase goes on in the new variant (the one put away sends no end any more).
  if (m_animState == AnimState::In) PlayInPhase();
  else if (m_animState == AnimState::Out) PlayOutPhase();
  else if (m_animState == AnimState::Loop) variant->Play(kLoopState);
}

void NowLoadingUI::SetChara(System::Action<> onComplete) {
  if (m_charaLoading) return;  // the load in progress finishes the show
  // A character is loaded only for a show that starts from None. In the other cases the present
  // variant stays and the caller goes on at once; without a character part, the first variant
  // fills in if none is set.
  if (!m_charaAnimatorPlayer || !m_firstAnimatorPlayer || m_animState != AnimState::None || m_isInvalidCharaDisp ||
      !m_sdCharacter) {
    if (!m_sdCharacter && m_firstAnimatorPlayer && !m_animatorPlayer) UseVariant(m_firstAnimatorPlayer.Get());
    return onComplete.Call();
  }
  const std::uint32_t charaId = Src().picker ? Src().picker() : PickFigureCharacter();
  // Set before Setup, so that a callback made from within Setup can clear it for good.
  m_charaLoading = true;
  const int run = ++m_loadRun;
  Engine::Ref<NowLoadingUI> self(this);
  m_sdCharacter->Setup(charaId, System::Action<bool>([self, run, onComplete](bool ok) {
    if (!self || self->m_loadRun != run) return;
    self->m_charaLoading = false;
    // A failed load still shows the screen, with the first variant.
    self->UseVariant(ok ? self->m_charaAnimatorPlayer.Get() : self->m_firstAnimatorPlayer.Get());
    onComplete.Call();
  }));
}

// Plays a state and calls onEnd when it ends, unless another phase has begun since. Each call
// takes a new run number, and an end that carries an older number is dropped.
void NowLoadingUI::PlayPhase(int state, System::Action<> onEnd) {
  const int run = ++m_phaseRun;
  Engine::Ref<NowLoadingUI> self(this);
  System::Action<> ended([self, run, onEnd] {
    if (self && self->m_phaseRun == run) onEnd.Call();
  });
  Tarsk::AnimatorPlayerLite* player = m_animatorPlayer.Get();
  // Without an end event there is nothing to wait for, so the phase ends right away. An in state
  // of this kind leads straight to the loop within the same call.
  if (!SendsEnd(player, state)) {
    if (player) player->Play(state);
    return ended.Call();
  }
  // Registered before Play, so that an end sent during Play is not missed.
  player->NotifyEndOnce = ended;
  player->Play(state);
}

void NowLoadingUI::PlayIn() {
  // The object must be active before the phase starts, since SendsEnd asks whether the player is
  // active and enabled.
  sceneObject()->SetActive(true);
  m_outWaiting = false;
  if (!m_animatorPlayer) {
    if (!m_firstAnimatorPlayer) return;
    UseVariant(m_firstAnimatorPlayer.Get());
  }
  // A show during in or loop lets the animation run on; one during out starts the in phase again.
  if (m_animState == AnimState::In || m_animState == AnimState::Loop) return;
  m_animState = AnimState::In;
  m_animatorPlayer->sceneObject()->SetActive(true);
  if (m_sdCharacter && m_sdCharacter->isActiveAndEnabled()) m_sdCharacter->PlayAnimeRandom();
  PlayInPhase();
}

void NowLoadingUI::PlayInPhase() {
  PlayPhase(kInState, System::Action<>([self = Engine::Ref<NowLoadingUI>(this)] {
    if (self && self->m_animState == AnimState::In) self->PlayLoop();
  }));
}

void NowLoadingUI::PlayOutPhase() {
  PlayPhase(kOutState, System::Action<>([self = Engine::Ref<NowLoadingUI>(this)] {
    if (self && self->m_animState == AnimState::Out) self->EndOut();
  }));
}

void NowLoadingUI::PlayLoop() {
  m_animState = AnimState::Loop;
  // Voids the end of any phase still pending, since the loop has no end to wait for.
  ++m_phaseRun;
  if (m_animatorPlayer) m_animatorPlayer->Play(kLoopState);
  // A hide asked for during the in phase goes on now.
  if (m_outWaiting) Update();
}

void NowLoadingUI::PlayOut() {
  if (!m_animatorPlayer && m_firstAnimatorPlayer) UseVariant(m_firstAnimatorPlayer.Get());
  m_outWaiting = false;
  // Nothing is playing, so there is no out animation to wait for and the object goes off directly.
  if (m_animState == AnimState::None || !m_animatorPlayer) {
    sceneObject()->SetActive(false);
    return;
  }
  m_animatorPlayer->sceneObject()->SetActive(true);
  m_outWaiting = true;  // waits for the loop, tested at once and then every frame
  // In the loop this starts the out phase now. During in, the flag stays set until PlayLoop;
  // during out, the state test in Update keeps the phase from restarting.
  Update();
}

void NowLoadingUI::EndOut() {
  // Back to None, the one state from which SetChara loads a character for the next show.
  m_animState = AnimState::None;
  m_outWaiting = false;
  ++m_phaseRun;
  sceneObject()->SetActive(false);
  if (m_sdCharacter) m_sdCharacter->ResetImage();
}

void NowLoadingUI::Update() {
  if (!m_outWaiting || m_animState != AnimState::Loop) return;
  m_outWaiting = false;
  // Set before the phase is played: if the out state has no end event, the callback runs inside
  // PlayOutPhase and acts only when it finds Out.
  m_animState = AnimState::Out;
  PlayOutPhase();
}

// ---- NowLoadingAnimation ----

void NowLoadingAnimation::Update() {
  std::uniform_real_distribution<float> squash(0.8f, 1.2f);
  const int letters = std::min<int>(kLetters, static_cast<int>(m_WordImages.size()));
  const int sets = std::min<int>(kSets, static_cast<int>(m_WordSpriteSet.size()));
  if (letters > 0 && sets > 0) {
    std::uniform_int_distribution<int> letter(0, letters - 1), set(0, sets - 1);
    // Three draws a frame, which may hit the same letter more than once; the last one then counts.
    for (int i = 0; i < 3; ++i) {
      const int index = letter(m_random);
      const auto& sprites = m_WordSpriteSet[static_cast<std::size_t>(set(m_random))].m_Sprites;
      auto& image = m_WordImages[static_cast<std::size_t>(index)];
      if (!image) continue;
      // A sprite's place in its set matches the letter's place in the word. A set too short for
      // this letter leaves the sprite as it is, and only the scale changes.
      if (static_cast<std::size_t>(index) < sprites.size()) image->setSprite(sprites[static_cast<std::size_t>(index)].Get());
      image->transform()->setLocalScale({squash(m_random), squash(m_random), 1});
    }
  }
  if (m_ThunderImage && !m_ThunderSprites.empty()) {
    std::uniform_int_distribution<std::size_t> pick(0, m_ThunderSprites.size() - 1);
    m_ThunderImage->setSprite(m_ThunderSprites[pick(m_random)].Get());
    m_ThunderImage->transform()->setLocalScale({squash(m_random), squash(m_random), 1});
  }
}

// ---- LoadingProgressUI ----

void LoadingProgressUI::SetTutorialProgressSource(TutorialProgressSource source) { Src().tutorial = std::move(source); }
bool LoadingProgressUI::IsTutorialProgressSourceInstalled() { return static_cast<bool>(Src().tutorial); }
std::optional<LoadingProgressUI::TutorialProgress> LoadingProgressUI::TutorialProgressOf(int progress) {
  if (!Src().tutorial) return std::nullopt;
  return Src().tutorial(progress);
}

void LoadingProgressUI::IsEnableLoading(bool enable) {
  // Disables are counted, so two of them need two enables before loading shows again. Surplus
  // enables stop at 0 and cannot outweigh a later disable.
  if (!enable) ++ms_disableCount;
  else if (ms_disableCount > 0) --ms_disableCount;
}

System::Action<> LoadingProgressUI::ShowWhileRequesting() {
  if (IsEnableLoading()) return System::Action<>([] {});
  // Takes back a single disable. With a count of 2 it leaves 1, and LateUpdate still keeps the
  // screen hidden.
  IsEnableLoading(true);
  // Shared by all copies of the returned action, so the disable is put back once however often
  // they are called.
  auto lifted = std::make_shared<bool>(true);
  return System::Action<>([lifted] {
    if (!*lifted) return;
    *lifted = false;
    IsEnableLoading(false);
  });
}

void LoadingProgressUI::Init() {
  ms_disableCount = 0;
  if (auto* self = Instance()) self->ReInit();
}

void LoadingProgressUI::SetAutoMode() {
  if (auto* self = Instance()) self->ApplyMode(ProgressMode::Auto);
}
void LoadingProgressUI::SetMaualMode() {
  if (auto* self = Instance()) self->ApplyMode(ProgressMode::Manual);
}
void LoadingProgressUI::SetTutorial(int progress) {
  if (auto* self = Instance()) self->SetManualProgress(progress);
}
void LoadingProgressUI::ValidCharaDisp() {
  if (auto* self = Instance())
    for (auto& ui : self->m_nowLoadingList)
      if (ui) ui->SetInvalidCharaDisp(false);
}
void LoadingProgressUI::InvalidCharaDisp() {
  if (auto* self = Instance())
    for (auto& ui : self->m_nowLoadingList)
      if (ui) ui->SetInvalidCharaDisp(true);
}
void LoadingProgressUI::IsEnablePortrait(bool enable) {
  m_isEnablePortrait = enable;
  if (auto* self = Instance()) self->SetCurrentNowLoadingUI();
}

void LoadingProgressUI::SetManualProgress(int progress) {
  if (!m_manualLoading) return;
  const std::optional<TutorialProgress> entry = TutorialProgressOf(progress);
  // The source gives percent and the bar takes a fraction, so 50 becomes 0.5. Without an entry the
  // progress is 0 and the manual loading is off.
  m_manualLoading->SetProgress(entry ? entry->Percent * 0.01f : 0.0f);
  m_manualLoading->SetEnable(entry && entry->Enabled);
}

void LoadingProgressUI::Create() {
  if (Instance()) return;
  try {
    Engine::SceneObject* canvas = Engine::SceneTemplate::Load(kTemplate)->Instantiate(nullptr);
    // Keeps the canvas, and with it the instance, across scene changes.
    Engine::Object::DontDestroyOnLoad(canvas);
  } catch (const std::exception& e) {
    Engine::Log::Error(std::string("LoadingProgressUI: ") + e.what());
  }
}

void LoadingProgressUI::Awake() {
  // A second instance removes its whole object and leaves the first in place. It returns before
  // making progress sources, and Start and LateUpdate skip it too.
  if (ms_Instance && ms_Instance.Get() != this) {
    Engine::Object::Destroy(sceneObject());
    return;
  }
  ms_Instance = this;
  m_autoLoading = std::make_shared<Loading::AutoLoadingProgress>(
      System::Func<Loading::AutoLoadingProgress::Counters>([] {
        // The two on/off flags are handed over as counts of 1 or 0.
        return Loading::AutoLoadingProgress::Counters{Tarsk::LoadingManager::IsLoadingOn() ? 1 : 0,
                                                      Tarsk::LoadingManager::IsProgressOn() ? 1 : 0};
      }),
      std::make_unique<FakeProgressCalclator>(0.05f, 0.2f, 0.9f));
  m_manualLoading = std::make_shared<Loading::ManualLoadingProgress>();
}

void LoadingProgressUI::Start() {
  if (ms_Instance.Get() == this) ReInit();
}

void LoadingProgressUI::OnDestroy() {
  if (ms_Instance.Get() == this) ms_Instance = nullptr;
  Fenlow::FenlowBehaviour::OnDestroy();
}

void LoadingProgressUI::ReInit() {
  m_currentProgressMode = ProgressMode::Auto;
  for (auto& ui : m_nowLoadingList) {
    if (!ui) continue;
    ui->SetDisp(false);
    ui->SetDispProgress(false);
  }
  m_currentProgress = m_autoLoading.get();
  ApplyMode(m_currentProgressMode);
}

void LoadingProgressUI::ApplyMode(ProgressMode mode) {
  // All screens are told to hide, because LateUpdate drives only the current one and a screen no
  // longer chosen would otherwise stay up.
  for (auto& ui : m_nowLoadingList)
    if (ui) ui->SetDisp(false);
  const std::size_t index = m_isEnablePortrait ? 1 : 0;
  // Entry 1 is the portrait screen and entry 0 the other. If the list is too short there is no
  // current screen, and LateUpdate only advances the progress.
  m_currentLoadingUI = index < m_nowLoadingList.size() ? m_nowLoadingList[index].Get() : nullptr;
  // The casts give both branches the same pointer type, which the conditional operator needs here.
  m_currentProgress = mode == ProgressMode::Manual ? static_cast<Loading::ILoadingProgress*>(m_manualLoading.get())
                                                   : static_cast<Loading::ILoadingProgress*>(m_autoLoading.get());
  m_currentProgressMode = mode;
}

void LoadingProgressUI::LateUpdate() {
  if (ms_Instance.Get() != this || m_currentProgress == nullptr) return;
  // Advanced before the values are read, so the screen shows this frame's progress; it also runs
  // on while loading is disabled.
  m_currentProgress->DoUpdate(Engine::Time::deltaTime());
  if (!m_currentLoadingUI) return;
  m_currentLoadingUI->SetDisp(m_currentProgress->IsLoadingEnable() && ms_disableCount < 1);
  m_currentLoadingUI->SetDispProgress(m_currentProgress->IsProgressEnable());
  m_currentLoadingUI->SetProgress(m_currentProgress->Progress());
}

// Only the parts and settings a template supplies are listed; phase, run counters and waiting
// flags belong to the running screen.
LUMEVA_COMPONENT_DEFINE(NowLoadingUI, "Lumeva.NowLoadingUI", m_progressBarUI, m_progressGaugeRoot, m_gaugeWidth, m_sdCharacter, m_charaAnimatorPlayer, m_firstAnimatorPlayer);
LUMEVA_COMPONENT_DEFINE(NowLoadingAnimation, "Lumeva.NowLoadingAnimation", m_WordSpriteSet, m_WordImages, m_ThunderImage, m_ThunderSprites);
LUMEVA_COMPONENT_DEFINE(LoadingProgressUI, "Lumeva.LoadingProgressUI", m_nowLoadingList);

}  // namespace Lumeva
