#include "lumeva/gacha/reveal/CardRevealReplay.h"

#include <utility>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/templates/SceneTemplate.h"
#include "fenlow/tasks/TaskSequence.h"
#include "lumeva/gacha/EffLotteryCalclator.h"
#include "tarsk/data/model/CardUtils.h"
#include "tarsk/ui/anim/Fade.h"
#include "tarsk/ui/bgmovie/CommonBgMovieScene.h"

namespace Lumeva::Scenes::Gacha {

CardFlipEffectSequence* CardRevealReplayView::Sequence(int index) const {
  return index >= 0 && static_cast<std::size_t>(index) < m_effectSequences.size() ? m_effectSequences[static_cast<std::size_t>(index)].Get()
                                                                                   : nullptr;
}

void CardRevealReplayView::RegisterSounds() {
  if (!m_soundContainer) return;
  for (const auto& flip : m_effectSequences)
    if (flip) m_soundContainer->RegisterReceiver(flip->Receiver());
}

namespace {

// What one replay holds while it runs; each step looks at it, the end runs once.
struct ReplayRun {
  Engine::Ref<CardRevealReplayView> view;
  std::shared_ptr<EffLotteryCalclator> calc;
  bool movieStarted = false;
  bool moviePopped = false;
  System::Action<> onPlayMovie;
  System::Action<> onComplete;
  std::shared_ptr<Fenlow::StepTask> chain;
};

void PopMovieOnce(ReplayRun& run) {
  if (std::exchange(run.moviePopped, true)) return;
  Lumeva::CommonBgMovieScene::PopCurrentMovie(nullptr);
}

}  // namespace

void GachaCardRevealReplay::Play(Engine::SceneObject* host, const CardPtr& card, bool isEvolveSequence, System::Action<> onPlayMovie,
                                 System::Action<> onComplete) {
  CardRevealReplayView* view = nullptr;
  try {
    if (Engine::SceneObject* made = Engine::SceneTemplate::Load(kTemplatePath)->Instantiate(host ? host->transform() : nullptr))
      view = made->GetComponent<CardRevealReplayView>();
  } catch (const std::exception& e) {
    Engine::Log::Warning(std::string("Card reveal replay: ") + e.what());
  }
  const int index = card ? Tarsk::CardUtils::GetEffectIndex(card->Rarity()) : -1;
  CardFlipEffectSequence* flip = view ? view->Sequence(index) : nullptr;
  if (!card || !flip) {
    if (view) Engine::Object::Destroy(view->sceneObject());
    onComplete.Call();
    return;
  }
  view->RegisterSounds();
  auto run = std::make_shared<ReplayRun>();
  run->view = view;
  run->calc = std::make_shared<EffLotteryCalclator>(isEvolveSequence);
  run->onPlayMovie = std::move(onPlayMovie);
  run->onComplete = std::move(onComplete);
  for (int i = 0; i < 3; ++i)
    if (CardFlipEffectSequence* other = view->Sequence(i)) other->sceneObject()->SetActive(i == index);
  Engine::Ref<CardFlipEffectSequence> seq(flip);
  using Task = Fenlow::TaskSequence::Task;
  run->chain = std::make_shared<Fenlow::StepTask>();
  run->chain->Push(Task([](System::Action<> next) {
    Lumeva::CommonBgMovieScene::PushCurrentMovie();
    Tarsk::Fade::FadeOut(Tarsk::Fade::FadeColor::White, std::move(next));
  }));
  const Tarsk::RARITY rarity = card->Rarity();
  run->chain->Push(Task([run, seq, rarity](System::Action<> next) {
    CardRevealReplayView* v = run->view.Get();
    if (!seq || !v) return next.Call();
    seq->Prepare(run->calc->GetStepMovieID(EFF_STEPS::PHASE_IRIS_IN, rarity), run->calc->GetStepMovieID(EFF_STEPS::PHASE_SERIF_BG, rarity),
                 std::move(next), v->BgMovie(), v->SerifMovie());
  }));
  // The reveal is drawn in the host's canvas: the signature's sprites go above it.
  const Engine::Canvas* canvas = view->sceneObject()->GetComponentInParent<Engine::Canvas>(true);
  const int sortingOrder = canvas ? canvas->sortingOrder() : 0;
  run->chain->Push(Task([run, seq, card, sortingOrder](System::Action<> next) {
    CardRevealReplayView* v = run->view.Get();
    if (!seq || !v) return next.Call();
    std::weak_ptr<ReplayRun> weak = run;
    seq->Setup(
        v, card, false, true, false, false, true, std::move(next),
        [weak] {
          const auto r = weak.lock();
          if (!r || std::exchange(r->movieStarted, true)) return;
          std::exchange(r->onPlayMovie, nullptr).Call();
          Tarsk::Fade::FadeIn(Tarsk::Fade::FadeColor::White, nullptr);
        },
        [weak](System::Action<> done) {
          if (const auto r = weak.lock()) PopMovieOnce(*r);
          done.Call();
        },
        sortingOrder);
  }));
  run->chain->Push(Task([seq](System::Action<> next) {
    if (!seq) return next.Call();
    seq->Play(std::move(next));
  }));
  run->chain->Process([run] {
    // A replay whose movie never started fades back in here; the background movie comes back once.
    if (!run->movieStarted) Tarsk::Fade::FadeIn(Tarsk::Fade::FadeColor::White, nullptr);
    PopMovieOnce(*run);
    if (run->calc) run->calc->Dispose();
    if (CardRevealReplayView* v = run->view.Get()) Engine::Object::Destroy(v->sceneObject());
    std::exchange(run->onComplete, nullptr).Call();
    run->chain.reset();
  });
}

void InstallCardRevealReplay() { Lumeva::CardRevealReplay::Install(std::make_shared<GachaCardRevealReplay>()); }

LUMEVA_COMPONENT_DEFINE(CardRevealReplayView, "Lumeva.Scenes.Gacha.CardRevealReplayView", m_effectSequences, m_bgMovie, m_serifMovie,
                        m_soundContainer);

}  // namespace Lumeva::Scenes::Gacha
