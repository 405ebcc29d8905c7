/*
 * Replays the reveal of a single card on parts made from a template under a host object.
 * PlaceReveal makes the parts and leaves active just the flip that matches the card's rarity; both
 * entry points start from it. Play runs the whole replay as one step chain: fade to white,
 * prepare, set up, play, then clean up and complete. CreateEvolveReveal instead hands back an
 * object whose steps the caller runs in the order PrepareMovies, Setup, Play, and which removes
 * the parts when hidden or destroyed.
 */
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

// An index outside the list, negative ones included, gives null, which PlaceReveal treats as
// having no flip for the rarity.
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
  // Does not keep the view alive: it can go while a step waits, so each step that uses it checks
  // it again.
  Engine::Ref<CardRevealReplayView> view;
  std::shared_ptr<EffLotteryCalclator> calc;
  // Set by the first movie start. If still false at the end, the screen is still white and the end
  // has to fade it in.
  bool movieStarted = false;
  bool moviePopped = false;
  System::Action<> onPlayMovie;
  System::Action<> onComplete;
  // The steps hold the run and the run holds the chain, a cycle that keeps both alive until the
  // end resets this field.
  std::shared_ptr<Fenlow::StepTask> chain;
};

void PopMovieOnce(ReplayRun& run) {
  // The end of the movie and the end of the replay both come here. The flag is set before the pop,
  // so the one push of the replay is matched by one pop.
  if (std::exchange(run.moviePopped, true)) return;
  Lumeva::CommonBgMovieScene::PopCurrentMovie(nullptr);
}

// The reveal's parts over `host` with the flip of the card's rarity alone shown and the sounds
// registered; none (and nothing left over) without a card or a flip for it.
CardRevealReplayView* PlaceReveal(Engine::SceneObject* host, const CardFlipEffectSequence::CardPtr& card,
                                  CardFlipEffectSequence*& flip) {
  flip = nullptr;
  if (!card) return nullptr;
  CardRevealReplayView* view = nullptr;
  try {
    if (Engine::SceneObject* made =
            Engine::SceneTemplate::Load(GachaCardRevealReplay::kTemplatePath)->Instantiate(host ? host->transform() : nullptr))
      view = made->GetComponent<CardRevealReplayView>();
  } catch (const std::exception& e) {
    // A template that cannot be loaded is logged and then handled like a missing flip: the caller
    // gets null.
    Engine::Log::Warning(std::string("Card reveal replay: ") + e.what());
  }
  const int index = Tarsk::CardUtils::GetEffectIndex(card->Rarity());
  flip = view ? view->Sequence(index) : nullptr;
  if (!flip) {
    // The parts may have been made although no flip fits the rarity; they are removed here so that
    // nothing stays under the host.
    if (view) Engine::Object::Destroy(view->sceneObject());
    return nullptr;
  }
  view->RegisterSounds();
  // Exactly one flip stays active: for index 2, flips 0 and 1 are switched off and 2 is switched
  // on.
  for (int i = 0; i < 3; ++i)
    if (CardFlipEffectSequence* other = view->Sequence(i)) other->sceneObject()->SetActive(i == index);
  return view;
}

// The evolution of one card on the placed parts.
class EvolveReveal final : public ICardEvolveReveal {
 public:
  // The card must not be null, as the methods read it unchecked; PlaceReveal has already refused a
  // null one.
  EvolveReveal(CardRevealReplayView* view, CardFlipEffectSequence* flip, CardFlipEffectSequence::CardPtr card)
      : m_View(view), m_Flip(flip), m_Card(std::move(card)) {}
  ~EvolveReveal() override {
    m_Calc.Dispose();
    // Harmless after an earlier Hide, which leaves m_View empty.
    Hide();
  }
  bool IsValidMovie() const override { return m_Flip && m_Flip->IsValidMovie(*m_Card, true); }
  void PrepareMovies(System::Action<> onComplete) override {
    CardRevealReplayView* view = m_View.Get();
    // Once the parts are gone, this and the later steps complete at once, so a caller's chain goes
    // on instead of waiting forever.
    if (!m_Flip || !view) return onComplete.Call();
    GachaMovieAnimation* movie = view->BgMovie();
    if (movie) movie->sceneObject()->SetActive(true);
    const Tarsk::RARITY rarity = m_Card->Rarity();
    // No player is given for the main movie; the view's background player goes in as the
    // spoken-line player instead.
    m_Flip->Prepare(m_Calc.GetStepMovieID(EFF_STEPS::PHASE_IRIS_IN, rarity), m_Calc.GetStepMovieID(EFF_STEPS::PHASE_SERIF_BG, rarity),
                    std::move(onComplete), nullptr, movie);
  }
  void Setup(bool isMovie, System::Action<> onPlayMovie, System::Action<> onEndMovie, System::Action<> onComplete) override {
    if (!m_Flip || !m_View) return onComplete.Call();
    m_Flip->Setup(m_View.Get(), m_Card, false, isMovie, true, true, false, std::move(onComplete), std::move(onPlayMovie),
                  [onEndMovie](System::Action<> done) {
                    onEndMovie.Call();
                    done.Call();
                  },
                  0);
  }
  void Play(System::Action<> onComplete) override {
    if (!m_Flip) return onComplete.Call();
    m_Flip->Play(std::move(onComplete));
  }
  void Hide() override {
    if (CardRevealReplayView* view = m_View.Get()) Engine::Object::Destroy(view->sceneObject());
    m_View = nullptr;
    m_Flip = nullptr;
  }

 private:
  Engine::Ref<CardRevealReplayView> m_View;
  Engine::Ref<CardFlipEffectSequence> m_Flip;
  CardFlipEffectSequence::CardPtr m_Card;
  EffLotteryCalclator m_Calc{true};
};

}  // namespace

std::shared_ptr<ICardEvolveReveal> GachaCardRevealReplay::CreateEvolveReveal(Engine::SceneObject* host, const CardPtr& card) {
  CardFlipEffectSequence* flip = nullptr;
  CardRevealReplayView* view = PlaceReveal(host, card, flip);
  if (!view) return nullptr;
  return std::make_shared<EvolveReveal>(view, flip, card);
}

void GachaCardRevealReplay::Play(Engine::SceneObject* host, const CardPtr& card, bool isEvolveSequence, System::Action<> onPlayMovie,
                                 System::Action<> onComplete) {
  CardFlipEffectSequence* flip = nullptr;
  CardRevealReplayView* view = PlaceReveal(host, card, flip);
  if (!view) {
    // Nothing has been pushed or faded yet, so there is nothing to undo before completing.
    onComplete.Call();
    return;
  }
  auto run = std::make_shared<ReplayRun>();
  run->view = view;
  run->calc = std::make_shared<EffLotteryCalclator>(isEvolveSequence);
  run->onPlayMovie = std::move(onPlayMovie);
  run->onComplete = std::move(onComplete);
  Engine::Ref<CardFlipEffectSequence> seq(flip);
  using Task = Fenlow::TaskSequence::Task;
  run->chain = std::make_shared<Fenlow::StepTask>();
  run->chain->Push(Task([](System::Action<> next) {
    // The current movie is put aside before the fade; PopMovieOnce brings it back. The next step
    // waits for the fade-out to finish, so the players are prepared behind white.
    Lumeva::CommonBgMovieScene::PushCurrentMovie();
    Tarsk::Fade::FadeOut(Tarsk::Fade::FadeColor::White, std::move(next));
  }));
  const Tarsk::RARITY rarity = card->Rarity();
  run->chain->Push(Task([run, seq, rarity](System::Action<> next) {
    CardRevealReplayView* v = run->view.Get();
    // With the parts gone the steps pass straight through, so the chain still reaches its end,
    // where the movie is restored and onComplete is called.
    if (!seq || !v) return next.Call();
    seq->Prepare(run->calc->GetStepMovieID(EFF_STEPS::PHASE_IRIS_IN, rarity), run->calc->GetStepMovieID(EFF_STEPS::PHASE_SERIF_BG, rarity),
                 std::move(next), v->BgMovie(), v->SerifMovie());
  }));
  // The reveal is drawn in the host's canvas: the signature's sprites go above it.
  const Engine::Canvas* canvas = view->sceneObject()->GetComponentInParent<Engine::Canvas>(true);
  // Without a canvas above the parts the order is 0.
  const int sortingOrder = canvas ? canvas->sortingOrder() : 0;
  run->chain->Push(Task([run, seq, card, sortingOrder](System::Action<> next) {
    CardRevealReplayView* v = run->view.Get();
    if (!seq || !v) return next.Call();
    // The sequence is handed these callbacks, so they hold the run weakly and cannot keep a
    // finished replay alive.
    std::weak_ptr<ReplayRun> weak = run;
    seq->Setup(
        v, card, false, true, false, false, true, std::move(next),
        [weak] {
          const auto r = weak.lock();
          // Only the first movie start counts: it tells the caller and lifts the white, and later
          // starts do nothing.
          if (!r || std::exchange(r->movieStarted, true)) return;
          std::exchange(r->onPlayMovie, nullptr).Call();
          Tarsk::Fade::FadeIn(Tarsk::Fade::FadeColor::White, nullptr);
        },
        [weak](System::Action<> done) {
          if (const auto r = weak.lock()) PopMovieOnce(*r);
          // Called even when the run is gone, as the sequence waits for it to go on.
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
    // Does nothing if the movie's end has already popped; otherwise, as when no movie played, the
    // pop happens here.
    PopMovieOnce(*run);
    if (run->calc) run->calc->Dispose();
    if (CardRevealReplayView* v = run->view.Get()) Engine::Object::Destroy(v->sceneObject());
    // The caller is told last, after the movie is restored and the parts are given up for
    // destruction, so it can start another replay from here.
    std::exchange(run->onComplete, nullptr).Call();
    // Breaks the cycle between run and chain; without it neither would be freed.
    run->chain.reset();
  });
}

void InstallCardRevealReplay() { Lumeva::CardRevealReplay::Install(std::make_shared<GachaCardRevealReplay>()); }

LUMEVA_COMPONENT_DEFINE(CardRevealReplayView, "Lumeva.Scenes.Gacha.CardRevealReplayView", m_effectSequences, m_bgMovie, m_serifMovie,
                        m_soundContainer);

}  // namespace Lumeva::Scenes::Gacha
