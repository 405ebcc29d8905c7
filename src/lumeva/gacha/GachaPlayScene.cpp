/*
 * Stages a finished draw as one chain of asynchronous steps. ReloadScene copies and filters the
 * input, prepares the effect sequences in parallel, then plays the introduction, the card list and
 * one flip per card, while m_Step and m_RevealIndex record the progress. The skip button and the
 * back key both lead to OnSkip, which does not end the chain but asks the sequences to cut
 * themselves short. The chain's end is what calls DoCompleteGachaPlay, which leaves the scene, so
 * each step must call its continuation even when its sequence is absent.
 */
#include "lumeva/gacha/GachaPlayScene.h"

#include <random>

#include "engine/Log.h"
#include "fenlow/tasks/TaskSequence.h"
#include "fenlow/time/GameTime.h"
#include "lumeva/tutorial/TutorialController.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/mst/cards/CardMstTable.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/sound/SoundKey.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/system/BackKeyManager.h"
#include "tarsk/ui/anim/Fade.h"
#include "tarsk/ui/bgmovie/CommonBgMovieScene.h"
#include "tarsk/ui/shell/MainHeader.h"

namespace Lumeva {

using Scenes::Gacha::EFF_STEPS;
using Scenes::Gacha::EffLotteryCalclator;
using Tarsk::RARITY;

namespace {
// The sample staged when the scene is opened without input: 3 or 4 random cards.
GachaSceneData::GachaPlaySceneData GachaPlaySampleDraw() {
  // Seeded once per run of the program; later samples continue the same random sequence.
  static std::mt19937 generator(static_cast<std::uint32_t>(Fenlow::GameTime::NowUnixTime()));
  std::vector<std::uint32_t> ids;
  const auto rows = Tarsk::CardMstTable::Items();
  // Without this check an empty table would make rows.size() - 1 wrap around to a huge index. The
  // picks are independent, so a sample can hold the same card twice.
  if (!rows.empty()) {
    const int count = std::uniform_int_distribution<int>(3, 4)(generator);
    for (int i = 0; i < count; ++i)
      ids.push_back(rows[std::uniform_int_distribution<std::size_t>(0, rows.size() - 1)(generator)]->Id());
  }
  return GachaSceneData::CreateCardOnly(ids, Tarsk::SceneType::GachaScene, false);
}
}  // namespace

void GachaPlayScene::DoOnDestroy() {
  // Another instance may have registered itself in DoAwake before this one is destroyed; its entry
  // must stay.
  if (ms_Instance.Get() == this) ms_Instance = nullptr;
  if (m_effCalclator) m_effCalclator->Dispose();
  m_effCalclator.reset();
}

// The result is a position in m_4thEffectSequences, so that list has to be ordered R, SR, UR, the
// order in which ReloadScene prepares it.
int GachaPlayScene::GetEffectIndex(RARITY rarity) {
  switch (rarity) {
    case RARITY::UR: return 2;
    case RARITY::SR: return 1;
    default: return 0;
  }
}

GachaPlayScene::CardFlip* GachaPlayScene::Flip(int index) const {
  return index >= 0 && static_cast<std::size_t>(index) < m_4thEffectSequences.size() ? m_4thEffectSequences[index].Get() : nullptr;
}

GachaPlayScene::CardFlip* GachaPlayScene::CurrentFlip() const {
  // Outside the reveals the index is -1, which gives null here.
  if (m_RevealIndex < 0 || static_cast<std::size_t>(m_RevealIndex) >= m_Data.List.size()) return nullptr;
  const auto& result = m_Data.List[m_RevealIndex];
  const auto card = result ? result->CardData() : nullptr;
  return card ? Flip(GetEffectIndex(card->Rarity())) : nullptr;
}

void GachaPlayScene::SetMainHeader() {
  Tarsk::MainHeader::SetupByTitleId(false, "", false, false, false, false, Tarsk::SceneType::SizeOf, {});
}

void GachaPlayScene::ReloadScene(bool, Action onComplete) {
  Tarsk::SoundManager::StopAll();
  // The card fronts raise their sounds by key (a second registration is ignored).
  if (m_soundContainer)
    for (int i = 0; i < 3; ++i)
      if (CardFlip* flip = Flip(i)) m_soundContainer->RegisterReceiver(flip->Receiver());
  // The pointer form of any_cast gives null when the input is empty or holds another type, and the
  // sample then takes its place. The data is copied because the steps read it long after this
  // call.
  if (const auto* input = std::any_cast<GachaPlaySceneData>(&InputData())) m_Data = *input;
  else m_Data = GachaPlaySampleDraw();
  // A result that holds no card (a card this client's master does not know) is not staged.
  GachaSceneData::ResultList cards;
  // This has to come before the steps are built, since the reveal step uses the result and its
  // card without testing them. Five results with one unknown card leave four reveals, with indices
  // 0 to 3, and the result screen is given the same four.
  for (const auto& result : m_Data.List) {
    if (result && result->CardData()) cards.push_back(result);
    else Engine::Log::Warning("GachaPlayScene: a drawn result without a known card is not staged");
  }
  m_Data.List = std::move(cards);
  m_RevealIndex = -1;
  m_Step = 0;
  // DoCompleteGachaPlay returns at once while this is true, so a reloaded scene could not leave
  // without the reset.
  m_Completed = false;

  const std::vector<std::shared_ptr<const Tarsk::IPhotoResultData>> photos(m_Data.List.begin(), m_Data.List.end());
  if (m_effCalclator) m_effCalclator->Dispose();
  m_effCalclator = std::make_unique<EffLotteryCalclator>(m_Data.PlayGachaData.get(), EffLotteryCalclator::PhotoList(photos));
  const auto& calc = *m_effCalclator;

  Engine::Ref<GachaPlayScene> self(this);
  // Held through a shared pointer so that the step which reports the load can also empty it.
  auto loaded = std::make_shared<Action>(std::move(onComplete));

  Fenlow::ParallelTask prepare;
  // The movie is looked up now, while the task is built, so the task does not depend on
  // m_effCalclator when it runs.
  prepare.Push(Fenlow::TaskSequence::Task([self, movie = calc.GetStepMovieID(EFF_STEPS::PHASE_INTRODUCTION, RARITY::NONE)](Action done) {
    if (!self || !self->m_1stEffectSequence) return done.Call();
    self->m_1stEffectSequence->Prepare(movie, std::move(done), self->m_sharedAnimation.Get());
  }));
  prepare.Push(Fenlow::TaskSequence::Task([self, group = calc.GroupCategory()](Action done) {
    if (!self || !self->m_2ndEffectSequence) return done.Call();
    self->m_2ndEffectSequence->Prepare(self->m_Data, group, [self, done = std::move(done)]() mutable {
      if (self && self->m_2ndEffectSequence) self->m_2ndEffectSequence->sceneObject()->SetActive(false);
      done.Call();
    });
  }));
  for (int i = 0; i < 3; ++i) {
    // Index 0 is R, 1 is SR and 2 is UR, matching GetEffectIndex. All three are prepared,
    // whichever rarities were drawn.
    const RARITY rarity = i == 0 ? RARITY::R : i == 1 ? RARITY::SR : RARITY::UR;
    prepare.Push(Fenlow::TaskSequence::Task([self, i, main = calc.GetStepMovieID(EFF_STEPS::PHASE_IRIS_IN, rarity),
                                             serif = calc.GetStepMovieID(EFF_STEPS::PHASE_SERIF_BG, rarity)](Action done) {
      auto* flip = self ? self->Flip(i) : nullptr;
      if (!flip) return done.Call();
      flip->Prepare(main, serif, std::move(done), self->m_sharedAnimation.Get(), self->m_serifMovieAnimation.Get());
    }));
  }

  auto chain = std::make_shared<Fenlow::StepTask>();
  chain->Push(Fenlow::TaskSequence::Task([prepare](Action next) mutable { prepare.Process(std::move(next)); }));
  // The common background movie is stopped only after the preparation has finished, and before the
  // load is reported complete.
  chain->Push(Fenlow::TaskSequence::Task([](Action next) { Lumeva::CommonBgMovieScene::Stop(std::move(next)); }));
  chain->Push(Fenlow::TaskSequence::Task([self, loaded](Action next) {
    if (!self) return next.Call();
    if (self->m_skipEvent) self->m_skipEvent->sceneObject()->SetActive(true);
    self->m_Step = 1;
    // The load is reported here and not at the chain's end, or the caller would wait for the whole
    // show. Swapping in null first means the callback cannot run twice.
    std::exchange(*loaded, nullptr).Call();
    if (!self->m_1stEffectSequence) return next.Call();
    self->m_1stEffectSequence->Play(std::move(next));
  }));
  chain->Push(Fenlow::TaskSequence::Task([self](Action next) {
    if (!self) return next.Call();
    self->m_Step = 2;
    // Read before the introduction is switched off and handed to the card list, so that a skip
    // during the introduction carries over.
    const bool skipped = self->m_1stEffectSequence && self->m_1stEffectSequence->IsSkiped;
    if (self->m_1stEffectSequence) self->m_1stEffectSequence->sceneObject()->SetActive(false);
    if (self->m_whiteBgImage) self->m_whiteBgImage->SetActive(true);
    Tarsk::SoundManager::PlayBgm(std::string(Tarsk::SoundKey::GachaPlayScene::Bgm::Bgm01));
    if (!self->m_2ndEffectSequence) return next.Call();
    self->m_2ndEffectSequence->Play(skipped, std::move(next));
  }));
  for (std::size_t index = 0; index < m_Data.List.size(); ++index) {
    chain->Push(Fenlow::TaskSequence::Task([self, index](Action next) {
      if (!self) return next.Call();
      self->m_Step = 3;
      self->m_RevealIndex = static_cast<int>(index);
      const auto& result = self->m_Data.List[index];
      const auto card = result->CardData();
      CardFlip* flip = self->Flip(GetEffectIndex(card->Rarity()));
      // A missing flip sequence passes over its card instead of stalling the chain.
      if (!flip) return next.Call();
      const bool isNew = result->IsNew();
      Engine::Ref<CardFlip> ref(flip);
      // The continuation travels from Setup's first callback into Play, so the next card waits
      // until this flip reports its end. The second callback hides the card list, at a moment the
      // flip sequence chooses.
      flip->Setup(
          self.Get(), card, isNew, true, false, false, false,
          [ref, next = std::move(next)]() mutable {
            if (!ref) return next.Call();
            ref->Play(std::move(next));
          },
          [self] {
            if (self && self->m_2ndEffectSequence) self->m_2ndEffectSequence->sceneObject()->SetActive(false);
          },
          nullptr, 0);
    }));
  }
  if (m_skipEvent)
    m_skipEvent->SetOnClick([self] {
      if (self) self->OnSkip();
    });
  // The scene holds its chain (not the chain's own end): a reveal cut short with its scene
  // leaves no cycle behind.
  m_RevealChain = chain;
  chain->Process([self] {
    if (!self) return;
    self->m_Step = 4;
    self->m_RevealIndex = -1;
    self->DoCompleteGachaPlay();
  });
}

void GachaPlayScene::PostEnterScene(bool, Action onComplete) {
  SetMainHeader();
  // Until the tutorial is done no action is pushed; m_BackKeyAction stays empty and ExitScene then
  // has nothing to pop.
  if (Tarsk::TutorialController::IsTutorialDone()) {
    Engine::Ref<GachaPlayScene> self(this);
    // Kept in a member because ExitScene must pop the same action that is pushed here.
    m_BackKeyAction = [self] {
      if (self) self->OnSkip();
    };
    Tarsk::BackKeyManager::PushAction(m_BackKeyAction, false);
  }
  Tarsk::Fade::FadeIn(std::move(onComplete));
}

void GachaPlayScene::ExitScene(bool, Action onComplete) {
  if (m_BackKeyAction) Tarsk::BackKeyManager::PopAction(m_BackKeyAction);
  m_BackKeyAction = nullptr;
  onComplete.Call();
}

// The request goes to the sequences whether or not they are playing at the moment. The chain still
// runs through its remaining steps and finishes in the usual way.
void GachaPlayScene::OnSkip() {
  if (m_skipEvent) m_skipEvent->sceneObject()->SetActive(false);
  if (m_1stEffectSequence) m_1stEffectSequence->DoSkip();
  if (m_2ndEffectSequence) m_2ndEffectSequence->DoSkip();
  if (auto* r = Flip(0)) r->DoSkip();
  if (auto* sr = Flip(1)) sr->DoSkip();
  // With the option on, the UR flip is not asked to skip: for the cards R, UR, R the two R flips
  // get the request and the UR reveal plays on.
  if (!Tarsk::MngSaveData::OptionSaveData().OptionData().IgnoreSkipUrGachaEffect())
    if (auto* ur = Flip(2)) ur->DoSkip();
}

void GachaPlayScene::DoCompleteGachaPlay() {
  // exchange returns the old value, so the first call sees false and goes on, while a repeated one
  // returns before it can change the scene a second time.
  if (std::exchange(m_Completed, true)) return;
  if (m_Data.IsSkipResult) {
    PopToLastSceneAdditive(m_Data.PopToSceneType);
    return;
  }
  PushSceneSingle(Tarsk::SceneType::GachaResultScene,
                  GachaSceneData::CreateResultData(m_Data.PlayGachaData, m_Data.PriceData, m_Data.List, m_Data.PopToSceneType,
                                                   m_Data.BonusItemData, m_Data.IsTutorialDoing));
}

LUMEVA_COMPONENT_DEFINE(GachaPlayScene, "Lumeva.GachaPlayScene", m_1stEffectSequence, m_2ndEffectSequence, m_4thEffectSequences,
                        m_sharedAnimation, m_serifMovieAnimation, m_skipEvent, m_whiteBgImage,
                        m_soundContainer);

}  // namespace Lumeva
