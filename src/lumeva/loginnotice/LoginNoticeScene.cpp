/*
 * Plays a login notice as a run of rows, one after another, and then leaves the screen. The scene
 * input carries the rows and a mode; RollbackScene turns each row into a step, and PlayNotice
 * picks a strategy by the row's type: movie, animation template or story. A strategy receives a
 * completion callback, and the next row starts only when it is called, so a movie, template or
 * story that fails to load completes as well. The scene keeps the running strategy in m_Current
 * because the end actions of the movie and template strategies refer to their strategy only
 * weakly.
 */
#include "lumeva/loginnotice/LoginNoticeScene.h"

#include <charconv>

#include "engine/Enumerator.h"
#include "engine/Log.h"
#include "engine/templates/SceneTemplate.h"
#include "engine/ui/Canvas.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/tasks/TaskSequence.h"
#include "lumeva/adventure/AdventureScene.h"
#include "skeletal/SkeletonGraphic.h"
#include "lumeva/boot/MainUIScene.h"
#include "lumeva/loading/LoadingProgressUI.h"
#include "lumeva/loginbonus/LoginBonusItem.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/anim/AnimatorPlayer.h"
#include "tarsk/ui/anim/Fade.h"
#include "tarsk/ui/bgmovie/CommonBgMovieScene.h"
#include "tarsk/ui/dialog/TextDialog.h"
#include "tarsk/ui/nodes/AssetPathLoaders.h"
#include "tarsk/ui/nodes/SpriteLoader.h"
#include "tarsk/ui/shell/MainHeader.h"

namespace Lumeva {

namespace {

using Action = System::Action<>;
using Row = Tarsk::NoticeGeneralSequenceMst;

// Hiding also drops the tap handler, so an action left by an earlier row cannot run, and a button
// shown again does nothing until a new action is set.
void LoginNoticeSceneHide(Tarsk::ButtonEvent* button) {
  if (!button) return;
  button->SetOnClick(nullptr);
  button->sceneObject()->SetActive(false);
}

// Shows a button whose next tap runs `action` once.
void LoginNoticeSceneOnTap(Tarsk::ButtonEvent* button, Action action) {
  if (!button) return;
  Engine::Ref<Tarsk::ButtonEvent> held(button);
  // The action sits in a shared slot that is emptied before it runs, so copies of the handler
  // cannot run it a second time. The action may therefore set up a new tap on the same button.
  auto once = std::make_shared<Action>(std::move(action));
  button->sceneObject()->SetActive(true);
  button->SetOnClick(Action([held, once] {
    if (held) held->SetOnClick(nullptr);
    auto run = std::exchange(*once, nullptr);
    run.Call();
  }));
}

// In Normal mode a row counts as skippable only with a nonzero SkippableFlag; in Replay every row
// does, whatever its flag says.
bool LoginNoticeSceneSkippable(const LoginNoticeScene& scene, const Row& row) {
  return row.SkippableFlag() != 0 || scene.CurrentMode() == LoginNoticeScene::Mode::Replay;
}

// The fade at a row's end: white for WHITE_OUT, black for the others; none for NONE.
void LoginNoticeSceneTransition(const Row& row, Action onComplete) {
  // NONE completes inside this call, while a fade completes later, so callers must be ready for
  // both. A fade leaves the screen covered; the movie and template strategies fade in again once
  // they have something to show.
  switch (row.EndTransition()) {
    case Tarsk::LOGIN_NOTICE_TRANSITION::NONE: return onComplete.Call();
    case Tarsk::LOGIN_NOTICE_TRANSITION::WHITE_OUT: return Tarsk::Fade::FadeOut(Tarsk::Fade::FadeColor::White, std::move(onComplete));
    default: return Tarsk::Fade::FadeOut(Tarsk::Fade::FadeColor::Black, std::move(onComplete));
  }
}

// The whole string must be one unsigned decimal number that fits 32 bits. "12" gives 12; "12a"
// stops before the end, "-1" does not parse and "4294967296" is out of range, so these give
// nullopt, as does an empty string.
std::optional<std::uint32_t> LoginNoticeSceneMovieId(const std::string& value) {
  std::uint32_t id = 0;
  const auto* end = value.data() + value.size();
  const auto [ptr, ec] = std::from_chars(value.data(), end, id);
  if (value.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return id;
}

// A one-shot action: the first call takes it.
struct LoginNoticeSceneOnce {
  // Copies share this slot, so several callbacks can each hold a copy and still run the action
  // only once between them. Set must come before the first call, since a call takes whatever the
  // slot holds at that moment.
  std::shared_ptr<Action> action = std::make_shared<Action>();
  void Set(Action a) { *action = std::move(a); }
  void operator()() const {
    auto run = std::exchange(*action, nullptr);
    run.Call();
  }
};

// ---- movie ----

class LoginNoticeMovieStrategy final : public LoginNoticeScene::StrategyBase, public std::enable_shared_from_this<LoginNoticeMovieStrategy> {
 public:
  using StrategyBase::StrategyBase;
  // The player and the id are checked before any lock is taken, so the early exit has nothing to
  // give back. A movie that prepares well fades in, plays and reaches its end through OnPlayEnd; a
  // failed Prepare goes to the same end action.
  void Play(const Row& row, Action onComplete) override {
    Engine::Ref<Tarsk::MoviePlayer> player(Context ? Context->MoviePlayer() : nullptr);
    const auto id = LoginNoticeSceneMovieId(row.Value());
    if (!player || !id) {
      Engine::Log::Error("login notice: the movie step \"" + row.Value() + "\" cannot be played");
      return onComplete.Call();
    }
    // The enter lock and the loading indicator's hold are each given back once, whichever
    // ends first: the movie's start, its end or a skip.
    auto lock = std::make_shared<Tarsk::InputManager::LockPtr>(Tarsk::InputManager::Lock(Context.Get()));
    // The copies of this lambda share one lock holder. The first call empties it, so the unlock
    // after the fade-in and the one in the end action can both run without releasing twice.
    const auto unlock = [lock] {
      if (auto held = std::exchange(*lock, nullptr)) Tarsk::InputManager::Unlock(held);
    };
    auto loadingHeld = std::make_shared<bool>(false);
    auto self = shared_from_this();
    const bool transition = row.EndTransition() != Tarsk::LOGIN_NOTICE_TRANSITION::NONE;
    auto rowCopy = std::make_shared<Row>(row);
    // The end the step keeps holds its strategy only weakly: a step cut short with its screen
    // leaves no cycle behind, and its lock and indicator still go back.
    m_End.Set(Action([weak = std::weak_ptr(self), player, transition, rowCopy, onComplete, unlock, loadingHeld] {
      const auto self = weak.lock();
      unlock();
      if (std::exchange(*loadingHeld, false)) LoadingProgressUI::IsEnableLoading(true);
      if (player) player->RemoveEvent();
      if (self && self->Context) LoginNoticeSceneHide(self->Context->MovieSkipButton()), LoginNoticeSceneHide(self->Context->SkipPrepareButton());
      // Without a fade the player is hidden at once. With one it stays visible until the screen is
      // covered, so the picture does not vanish before the fade, and a second lock blocks input
      // meanwhile.
      if (!transition) {
        if (player) player->sceneObject()->SetActive(false);
        return onComplete.Call();
      }
      auto exitLock = Tarsk::InputManager::Lock();
      LoginNoticeSceneTransition(*rowCopy, Action([player, exitLock, onComplete] {
        if (player) player->sceneObject()->SetActive(false);
        Tarsk::InputManager::Unlock(exitLock);
        onComplete.Call();
      }));
    }));
    const auto end = m_End;
    player->sceneObject()->SetActive(true);
    player->Initialize();
    // The flag records that the indicator was really turned off. A movie that fails before it
    // starts leaves it false, and the end action then does not turn on something this step never
    // turned off.
    player->OnPlayStart = Action([loadingHeld] {
      if (!std::exchange(*loadingHeld, true)) LoadingProgressUI::IsEnableLoading(false);
    });
    player->OnPlayEnd = Action([end] { end(); });
    if (Context) {
      Tarsk::ButtonEvent* skip = Context->MovieSkipButton();
      Engine::Ref<Tarsk::ButtonEvent> skipRef(skip);
      if (skip)
        skip->SetOnClick(Action([player, end, skipRef] {
          if (player) player->Pause();
          Tarsk::TextDialog::Open(nullptr, "Notice_Movie_Skip", {});
          Tarsk::TextDialog::SetOnClosedOnce(Tarsk::DialogBase::ResultAction([player, end, skipRef](Tarsk::DialogResultCode code) {
            if (player) player->Resume();
            if (code == Tarsk::DialogResultCode::Escape) return;
            LoginNoticeSceneHide(skipRef.Get());
            end();
          }));
        }));
      LoginNoticeSceneHide(skip);
      if (LoginNoticeSceneSkippable(*Context, row)) {
        Engine::Ref<LoginNoticeScene> scene = Context;
        LoginNoticeSceneOnTap(Context->SkipPrepareButton(), Action([scene, skipRef] {
          if (scene) scene->SkipPrepareButton()->sceneObject()->SetActive(false);
          if (skipRef) skipRef->sceneObject()->SetActive(true);
        }));
      }
    }
    // Playback waits for both the preparation and the fade-in, so the opening of the movie does
    // not run behind a covered screen. Input opens just before Play, and a player lost during the
    // fade still ends the step.
    player->Prepare(*id, true, Action([player, unlock, end] {
      if (!player || player->IsError()) return end();
      Tarsk::Fade::FadeIn(Action([player, unlock, end] {
        unlock();
        if (!player) return end();
        player->Play(0, false);
      }));
    }));
  }

 private:
  LoginNoticeSceneOnce m_End;
};

// ---- animation and skeletal animation ----

// Waits until the skeletal track completes (its completion listener sets `done`), or until the
// entry is no longer on its track or the graphic is gone: the step ends either way.
Engine::Coroutine LoginNoticeSceneWaitTrack(Engine::Ref<Skeletal::SkeletonGraphic> graphic, std::weak_ptr<Skeletal::TrackEntry> entry,
                                            std::shared_ptr<bool> done, Action onEnd) {
  // Yielding once before the first test means the step cannot end in the same pass that starts the
  // wait, even if the entry is already gone.
  co_yield nullptr;
  while (!*done && graphic && !entry.expired()) co_yield nullptr;
  onEnd.Call();
}

// Both animation kinds share loading, placement, fading and clean-up; m_Skeleton chooses the
// parent and how playback is started and its end noticed. The order is Play, Begin once the
// template has loaded, Ending through m_End, then Finish. A failed load goes straight to Finish,
// with no fade, because there is no instance to remove.
class LoginNoticeTemplateStrategy final : public LoginNoticeScene::StrategyBase,
                                          public std::enable_shared_from_this<LoginNoticeTemplateStrategy> {
 public:
  LoginNoticeTemplateStrategy(LoginNoticeScene* context, bool skeleton) : StrategyBase(context), m_Skeleton(skeleton) {}
  ~LoginNoticeTemplateStrategy() override { m_Routine.Dispose(); }

  void Play(const Row& row, Action onComplete) override {
    const std::string path = LoginNoticeScene::PrefabPath(row.Value());
    Engine::Transform* parent = Context ? (m_Skeleton ? Context->SkeletonParent() : Context->AnimationParent()) : nullptr;
    if (path.empty() || !parent) {
      Engine::Log::Error("login notice: the animation \"" + row.Value() + "\" cannot be shown");
      return onComplete.Call();
    }
    // The row is copied because loading and playback outlast this call, while the parameter is
    // only a reference.
    m_Row = std::make_shared<Row>(row);
    m_OnComplete = std::move(onComplete);
    auto lock = Tarsk::InputManager::Lock(Context.Get());
    auto self = shared_from_this();
    Engine::Ref<Engine::Transform> under(parent);
    // The callback holds the strategy strongly, so it survives until the load answers. The parent
    // and the scene may be gone by then, and both are tested before anything is instantiated.
    Tarsk::PrefabLoader::TryLoadPrefab(Context.Get(), path, Tarsk::TemplateCallback([self, lock, under](Engine::SceneTemplate* t) {
      Tarsk::InputManager::Unlock(lock);
      if (!t || !under || !self->Context) {
        Engine::Log::Error("login notice: the animation template \"" + self->m_Row->Value() + "\" did not load");
        return self->Finish();
      }
      self->Begin(t->Instantiate(under.Get()));
    }));
  }

 private:
  void Begin(Engine::SceneObject* instance) {
    m_Instance = instance;
    instance->SetActive(true);
    instance->transform()->setLocalPosition({0, 0, 0});
    instance->transform()->setLocalRotation(Engine::Quaternion::identity());
    instance->transform()->setLocalScale({1, 1, 1});
    // The production is drawn on its parent's layer.
    const int layer = instance->transform()->parent() ? instance->transform()->parent()->sceneObject()->layer() : instance->layer();
    for (Engine::Transform* t : instance->GetComponentsInChildren<Engine::Transform>(true)) t->sceneObject()->setLayer(layer);
    auto self = shared_from_this();
    // m_End is a member of this strategy, so a strong reference inside its action would make the
    // strategy keep itself alive.
    m_End.Set(Action([weak = std::weak_ptr(self)] {
      if (const auto held = weak.lock()) held->Ending();
    }));
    const auto end = m_End;
    if (m_Row->MasterBgmId() != 0) {
      Tarsk::SoundManager::PlayOption option;
      option.isLoop = true;
      option.isCrossFade = true;
      m_Bgm = Tarsk::SoundManager::PlayBgm(Tarsk::SoundManager::SoundId::Create(m_Row->MasterBgmId()), option);
    }
    Tarsk::Fade::FadeIn(nullptr);
    Engine::Ref<LoginNoticeScene> scene = Context;
    const bool skippable = LoginNoticeSceneSkippable(*Context, *m_Row);
    if (m_Skeleton) {
      // The skeletal animation: the named animation on track 0 of the template's skeleton,
      // once; the step ends when the track completes. A skip ends the step at once.
      if (skippable) {
        LoginNoticeSceneOnTap(Context->SkipButton(), Action([end] { end(); }));
        Context->SkipButton()->sceneObject()->SetActive(false);
        LoginNoticeSceneOnTap(Context->SkipPrepareButton(), Action([scene] {
          if (scene) scene->SkipPrepareButton()->sceneObject()->SetActive(false), scene->SkipButton()->sceneObject()->SetActive(true);
        }));
      }
      auto* graphic = instance->GetComponentInChildren<Skeletal::SkeletonGraphic>(true);
      // The graphic must be initialized before its animation state is read. A missing graphic,
      // state or animation gives no entry, and the step then ends at once instead of waiting for a
      // track that never runs.
      if (graphic && !graphic->IsValid()) graphic->Initialize();
      Skeletal::AnimationState* state = graphic ? graphic->animationState() : nullptr;
      Skeletal::TrackEntry* entry = state ? state->SetAnimation(0, Context->SkeletonAnimationName(), false) : nullptr;
      if (!entry) return StopBgmAndEnd();
      auto done = std::make_shared<bool>(false);
      // The listener only sets a flag. The ending, which destroys the instance, is then started by
      // the waiting coroutine and not from inside the skeleton's own callback.
      entry->AddOnComplete([done](Skeletal::TrackEntry&) { *done = true; });
      m_Routine = Fenlow::CoroutineManager::Process(LoginNoticeSceneWaitTrack(
          Engine::Ref<Skeletal::SkeletonGraphic>(graphic), entry->weak_from_this(), done, Action([self] { self->StopBgmAndEnd(); })));
      return;
    }
    auto* player = instance->GetComponentInChildren<Tarsk::AnimatorPlayerLite>(true);
    if (!player) return StopBgmAndEnd();
    Engine::Ref<Tarsk::AnimatorPlayerLite> playerRef(player);
    // Set before Play below, so an animation that finishes immediately still reports its end.
    player->NotifyEndOnce = Action([self] { self->StopBgmAndEnd(); });
    if (skippable) {
      Tarsk::ButtonEvent* skip = Context->SkipButton();
      LoginNoticeSceneHide(skip);
      LoginNoticeSceneOnTap(Context->SkipPrepareButton(), Action([scene, playerRef, end] {
        if (!scene) return;
        scene->SkipPrepareButton()->sceneObject()->SetActive(false);
        // The skip holds the last frame; one more tap ends the step.
        LoginNoticeSceneOnTap(scene->SkipButton(), Action([scene, playerRef, end] {
          if (!scene) return;
          scene->SkipButton()->sceneObject()->SetActive(false);
          if (playerRef) {
            // The end notification is removed before the jump, so reaching the end by skipping
            // cannot finish the step ahead of the final tap.
            playerRef->NotifyEndOnce = nullptr;
            playerRef->Skip();
          }
          LoginNoticeSceneOnTap(scene->SkipPrepareButton(), Action([end] { end(); }));
        }));
      }));
    }
    if (player->StateCount() > 0) player->Play(0);
  }

  void StopBgmAndEnd() {
    if (m_Bgm) m_Bgm->Dispose();
    m_Bgm = nullptr;
    m_End();
  }

  // Reached at most once per step, because m_End gives up its action on the first call. The
  // instance is destroyed only after the fade, so it stays visible until covered, and the fade
  // callback holds the strategy strongly so that Finish can still run.
  void Ending() {
    m_Routine.Dispose();
    if (Context) {
      LoginNoticeSceneHide(Context->SkipPrepareButton());
      LoginNoticeSceneHide(Context->SkipButton());
    }
    auto self = shared_from_this();
    auto lock = Tarsk::InputManager::Lock();
    LoginNoticeSceneTransition(*m_Row, Action([self, lock] {
      if (self->m_Instance) Engine::Object::Destroy(self->m_Instance.Get());
      Tarsk::InputManager::Unlock(lock);
      self->Finish();
    }));
  }

  void Finish() {
    // The callback is moved out first, since completing may start the next row and replace
    // m_Current, which can release this strategy's last long-lived owner. It also makes a repeated
    // Finish harmless to the sequence.
    auto done = std::exchange(m_OnComplete, nullptr);
    done.Call();
  }

  bool m_Skeleton;
  std::shared_ptr<Row> m_Row;
  Action m_OnComplete;
  LoginNoticeSceneOnce m_End;
  Engine::Ref<Engine::SceneObject> m_Instance;
  Tarsk::SoundManager::Disposable m_Bgm;
  Fenlow::CoroutineShell m_Routine;
};

// ---- adventure ----

class LoginNoticeAdventureStrategy final : public LoginNoticeScene::StrategyBase {
 public:
  using StrategyBase::StrategyBase;
  // The input lock covers loading and the whole entry of the story, and is released after
  // PostEnterScene or as soon as the scene or story proves to be gone. The row is copied because
  // the load callback outlasts the reference.
  void Play(const Row& row, Action onComplete) override {
    auto lock = Tarsk::InputManager::Lock(Context.Get());
    Engine::Ref<LoginNoticeScene> scene = Context;
    auto rowCopy = std::make_shared<Row>(row);
    Tarsk::SceneController::LoadMicroScene<AdventureScene>(
        Tarsk::SceneType::AdventureScene, System::Action<AdventureScene*>([scene, lock, rowCopy, onComplete](AdventureScene* adventure) {
          if (!adventure || !scene) {
            Tarsk::InputManager::Unlock(lock);
            Engine::Log::Error("login notice: the story scene for \"" + rowCopy->Value() + "\" could not be loaded");
            return onComplete.Call();
          }
          Engine::Ref<AdventureScene> held(adventure);
          LoginNoticeSceneOnce end;
          end.Set(Action([held, rowCopy, onComplete] {
            auto exitLock = Tarsk::InputManager::Lock();
            LoginNoticeSceneTransition(*rowCopy, Action([held, exitLock, onComplete] {
              if (!held) {
                Tarsk::InputManager::Unlock(exitLock);
                return onComplete.Call();
              }
              // The story leaves in a fixed order: fade, PreExitScene, ExitScene, destruction,
              // unloading. It can disappear during any of these waits, so it is tested after each
              // one, and every branch releases the exit lock and completes the row.
              held->PreExitScene(false, Action([held, exitLock, onComplete] {
                if (!held) {
                  Tarsk::InputManager::Unlock(exitLock);
                  return onComplete.Call();
                }
                held->ExitScene(false, Action([held, exitLock, onComplete] {
                  if (held) Engine::Object::Destroy(held->sceneObject());
                  Tarsk::SceneController::UnloadScene(Tarsk::SceneType::AdventureScene);
                  Tarsk::InputManager::Unlock(exitLock);
                  onComplete.Call();
                }));
              }));
            }));
          }));
          adventure->RequestPopScene = Action([end] { end(); });
          // The story stays on screen through the row's fade and leaves by its exit hooks;
          // this step unloads it afterwards.
          adventure->LeaveUnloadToHost();
          // The story is drawn, and takes its taps, over this screen's backdrop.
          auto* storyCanvas = adventure->sceneObject()->GetComponent<Engine::Canvas>();
          const auto* ownCanvas = scene->sceneObject()->GetComponent<Engine::Canvas>();
          // Equal orders are raised too. With this screen at 10, a story at 10 or below moves to
          // 11, while one at 12 keeps its order.
          if (storyCanvas && ownCanvas && storyCanvas->sortingOrder() <= ownCanvas->sortingOrder())
            storyCanvas->setSortingOrder(ownCanvas->sortingOrder() + 1);
          adventure->sceneObject()->SetActive(true);
          adventure->SetSceneDataForward(scene->Depth() + 1, Tarsk::SceneType::HomeScene, AdventureScene::CreateNoticeInput(rowCopy->Value()));
          // This step drives the story's entry hooks itself, each started from the callback of the
          // one before. The scene data and the pop handler are set earlier, so they are in place
          // when the hooks run.
          static_cast<Tarsk::SceneBase*>(adventure)->Setup(true, Action([held, lock] {
            if (!held) return Tarsk::InputManager::Unlock(lock);
            held->EnterScene(true, Action([held, lock] {
              if (!held) return Tarsk::InputManager::Unlock(lock);
              held->PostEnterScene(true, Action([lock] { Tarsk::InputManager::Unlock(lock); }));
            }));
          }));
        }));
  }
};

// The rows are copied in table order, which is the order they play in. An id without rows gives an
// empty list, and RollbackScene answers that by going to the home screen.
std::any LoginNoticeSceneInput(LoginNoticeScene::Mode mode, std::uint32_t id) {
  LoginNoticeScene::MyInput input;
  input.mode = mode;
  for (const auto& row : Tarsk::NoticeGeneralSequenceMstTable::GetNoticeGeneralSequenceMstList(id)) input.NoticeGeneralSequenceMstList.push_back(row);
  return input;
}

}  // namespace

std::any LoginNoticeScene::CreateNormalInput(std::uint32_t noticeGeneralId) { return LoginNoticeSceneInput(Mode::Normal, noticeGeneralId); }
std::any LoginNoticeScene::CreateReplayInput(std::uint32_t noticeGeneralId) { return LoginNoticeSceneInput(Mode::Replay, noticeGeneralId); }

// The template strategy treats an empty result as an animation that cannot be shown and moves on
// to the next row.
std::string LoginNoticeScene::PrefabPath(const std::string& value) {
  return Tarsk::AssetNames::FormatPath(PrefabPathFormat, value);
}

void LoginNoticeScene::LoadScene(bool isForward, Action onComplete) {
  Engine::Ref<LoginNoticeScene> self(this);
  Fenlow::ParallelTask tasks;
  tasks.Push(Fenlow::TaskSequence::Task([](Action done) { MainUIScene::Create(done); }));
  tasks.Push(Fenlow::TaskSequence::Task([](Action done) { CommonBgMovieScene::Create(done); }));
  tasks.Process(Action([self, isForward, onComplete] {
    // Completion is reported even if the scene vanished while the two shared scenes were being
    // created, so the caller is not left waiting.
    if (!self) return onComplete.Call();
    self->ReloadScene(isForward, onComplete);
  }));
}

void LoginNoticeScene::RollbackScene(Action onComplete) {
  // Completion is reported before the first row starts, so the scene change does not stay open for
  // the length of the notice.
  onComplete.Call();
  const auto* input = std::any_cast<MyInput>(&InputData());
  if (!input || input->NoticeGeneralSequenceMstList.empty()) return CleanPushSceneSingle(Tarsk::SceneType::HomeScene);
  // Set before the steps run, because the last step reads it to choose how to leave.
  m_Mode = input->mode;
  Engine::Ref<LoginNoticeScene> self(this);
  const std::weak_ptr<bool> alive = m_Alive;
  Fenlow::StepTask steps;
  for (const auto& row : input->NoticeGeneralSequenceMstList)
    steps.Push(Fenlow::TaskSequence::Task([self, row](Action next) {
      // If the scene is gone, next is deliberately not called: the remaining rows and the closing
      // step must not run without it.
      if (!self) return;
      self->PlayNotice(row, next);
    }));
  steps.Push(Fenlow::TaskSequence::Task([self, alive](Action next) {
    if (!self || alive.expired()) return;
    // Releases the last strategy before the screen is left. A replay then returns to the screen
    // below it, while a normal run replaces the stack with the home screen.
    self->m_Current = nullptr;
    self->OnSequenceEnded.Call();
    if (self->m_Mode == Mode::Replay) self->PopScene();
    else self->CleanPushSceneSingle(Tarsk::SceneType::HomeScene);
    next.Call();
  }));
  steps.Process();
}

void LoginNoticeScene::PlayNotice(const Tarsk::MstPtr<Tarsk::NoticeGeneralSequenceMst>& row, Action onComplete) {
  LoginNoticeSceneHide(m_SkipButton.Get());
  LoginNoticeSceneHide(m_MovieSkipButton.Get());
  LoginNoticeSceneHide(m_SkipPrepareButton.Get());
  if (!row) return onComplete.Call();
  // The previous music stops before the strategy starts, since an animation row may begin its own.
  // A null row has already returned above and leaves the music alone.
  Tarsk::SoundManager::StopBgm();
  std::shared_ptr<StrategyBase> strategy;
  switch (row->Type()) {
    case Tarsk::LOGIN_NOTICE_TYPE::MOVIE: strategy = std::make_shared<LoginNoticeMovieStrategy>(this); break;
    case Tarsk::LOGIN_NOTICE_TYPE::ADV: strategy = std::make_shared<LoginNoticeAdventureStrategy>(this); break;
    case Tarsk::LOGIN_NOTICE_TYPE::SKELETON: strategy = std::make_shared<LoginNoticeTemplateStrategy>(this, true); break;
    case Tarsk::LOGIN_NOTICE_TYPE::ANIMATION: strategy = std::make_shared<LoginNoticeTemplateStrategy>(this, false); break;
    default: return onComplete.Call();
  }
  Tarsk::MainHeader::SetUserStatusActive(false);
  // Stored before Play, because a row that cannot be shown completes inside that call and may
  // start the next one; assigning afterwards could overwrite the newer strategy. The local pointer
  // keeps this one alive until Play returns. The header status is hidden earlier for the same
  // reason, so the completion can restore it last.
  m_Current = strategy;
  strategy->Play(*row, Action([onComplete] {
    Tarsk::MainHeader::SetUserStatusActive(true);
    onComplete.Call();
  }));
}

LUMEVA_COMPONENT_DEFINE(LoginNoticeScene, "Lumeva.LoginNoticeScene", m_MoviePlayer, m_SkeletonParent, m_SkeletonAnimationName,
                        m_AnimationParent, m_SkipPrepareButton, m_SkipButton, m_MovieSkipButton);

}  // namespace Lumeva
