/*
 * Switches the album between its group, list and information views and supplies the helpers they
 * share for animations, input locks, backgrounds and tabs. Views ask for a change or a page turn
 * through callbacks wired in Initialize; SwitchView merges the parameters, sets the back action,
 * lets the target prepare itself and only then shows it. Almost every step reports through a
 * completion action, and those actions often release an input lock, so a path that cannot play or
 * find something still has to call its action.
 */
#include "lumeva/album/AlbumController.h"

#include "extension/AnimatorExtension.h"
#include "lumeva/album/AlbumCardGroup.h"
#include "lumeva/album/AlbumDownloader.h"
#include "system/Statics.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/anim/WipeSystem.h"
#include "tarsk/ui/input/InputGesture.h"

namespace Lumeva::Scripts::Album {

namespace {

// The controller the static functions work on: set in Awake and cleared in OnDestroy. Without one,
// CardType answers NORMAL and SetCardType does nothing.
Engine::Ref<AlbumController> s_albumController;
const System::StaticReset s_albumControllerReset([] { s_albumController = nullptr; });

void AlbumClearCaches() {
  if (auto* downloader = AlbumDownloader::Instance()) downloader->ClearMemoryCache();
}

}  // namespace

// Takes over only the fields that are set, so a request naming just a unit and a series keeps the
// current category.
void ViewParam::Update(const ViewParam* other) {
  if (other == nullptr) return;
  if (other->category != Tarsk::BAND_CATEGORY::NONE) category = other->category;
  if (other->series != 0) series = other->series;
  if (other->seriesMst) seriesMst = other->seriesMst;
  if (other->unitMst) unitMst = other->unitMst;
}

// When the state cannot play, because the owner is inactive or layer 0 does not have it, the
// action runs at once. Callers that hold a lock or count finished parts depend on that.
void AlbumPlayState(Engine::Animator* animator, Engine::Behaviour* owner, const std::string& state, Action onComplete) {
  if (animator == nullptr || owner == nullptr || !owner->isActiveAndEnabled() || !animator->HasState(0, state)) return onComplete.Call();
  Extension::AnimatorExtension::PlayState(animator, owner, state, {}, std::move(onComplete));
}

void AlbumPlayStateLocked(Engine::Animator* animator, Engine::Behaviour* owner, const std::string& state, Action onComplete) {
  Engine::Ref<Engine::Animator> anim(animator);
  Engine::Ref<Engine::Behaviour> self(owner);
  AlbumWithInputLock([anim, self, state, onComplete](Action release) {
    AlbumPlayState(anim.Get(), self.Get(), state, Action([release, onComplete] {
                     // Input is unlocked before the caller's action runs, so that action starts
                     // without this lock still held.
                     release.Call();
                     onComplete.Call();
                   }));
  });
}

// Hands the work a release action that must be called in the end, or input stays locked. Copies of
// it share one flag, so a second call from another path does nothing and the lock is given back
// once.
void AlbumWithInputLock(System::Action<Action> work) {
  auto lock = Tarsk::InputManager::Lock();
  auto released = std::make_shared<bool>(false);
  work.Call(Action([lock, released] {
    if (*released) return;
    *released = true;
    Tarsk::InputManager::Unlock(lock);
  }));
}

// The first entry for the group decides. A group without an entry, or an entry without a sprite,
// leaves the present picture in place.
void AlbumBgImage::Setup(Tarsk::BAND_CATEGORY group) {
  for (const auto& pattern : m_PatternList)
    if (pattern.category == group) {
      if (m_Image && pattern.sprite) m_Image->setSprite(pattern.sprite.Get());
      return;
    }
}

void AlbumBgManager::Setup(Tarsk::BAND_CATEGORY group, Action onComplete) {
  for (auto& image : m_Images)
    if (image) image->Setup(group);
  onComplete.Call();
}

// Replaces the action on each flick area, so after a view change the flicks go to the new view
// alone.
void AlbumBgManager::SetOnFlick(System::Action<Engine::Vector2> onFlick) {
  for (auto& area : m_FlickList)
    if (area) area->FlickAction = onFlick;
}

// Leaves both the on and off images of the chosen pattern visible; SetSelect must follow to pick
// one, as AlbumTabButton::Setup does. m_CurrentBg points into m_BgList, so the list must not be
// resized while it is in use.
void AlbumTabBg::Setup(Pattern pattern) {
  m_CurrentBg = nullptr;
  for (const auto& bg : m_BgList) {
    if (bg.OnBg) bg.OnBg->SetActive(false);
    if (bg.OffBg) bg.OffBg->SetActive(false);
    if (m_CurrentBg == nullptr && bg.pattern == pattern) m_CurrentBg = &bg;
  }
  if (m_CurrentBg == nullptr) return;
  if (m_CurrentBg->OnBg) m_CurrentBg->OnBg->SetActive(true);
  if (m_CurrentBg->OffBg) m_CurrentBg->OffBg->SetActive(true);
}

void AlbumTabBg::SetSelect(bool selected) {
  if (m_CurrentBg == nullptr) return;
  if (m_CurrentBg->OnBg) m_CurrentBg->OnBg->SetActive(selected);
  if (m_CurrentBg->OffBg) m_CurrentBg->OffBg->SetActive(!selected);
}

void AlbumTabButton::Setup(AlbumTabBg::Pattern pattern) {
  if (!m_Bg) return;
  m_Bg->Setup(pattern);
  // Applies the remembered selection again, so SetSelect may be called before or after Setup.
  m_Bg->SetSelect(m_Selected);
}

void AlbumTabButton::SetSelect(bool selected) {
  m_Selected = selected;
  if (m_Bg) m_Bg->SetSelect(selected);
  const Engine::Color color = selected ? m_SelectTextColor : m_UnSelectTextColor;
  if (m_Text) m_Text->setColor(color);
  if (m_Image) m_Image->setColor(color);
  // A tab can be tapped only while it is enabled and not selected. SetEnable applies the same
  // rule, so the two may be called in either order.
  if (m_Event) m_Event->SetEnable(!selected && m_Enabled);
}

void AlbumTabButton::SetEnable(bool enabled) {
  m_Enabled = enabled;
  if (m_Grayout) m_Grayout->SetGrayout(!enabled);
  if (m_Event) m_Event->SetEnable(enabled && !m_Selected);
}

void AlbumSetupTabRow(const std::vector<Engine::Ref<AlbumTabButton>>& row, bool twoEnds) {
  using Pattern = AlbumTabBg::Pattern;
  for (std::size_t i = 0; i < row.size(); ++i) {
    if (!row[i]) continue;
    // Three tabs become LEFT, CENTER, RIGHT; with twoEnds they become LEFT, RIGHT, RIGHT. A single
    // tab is LEFT, since the first test wins.
    const Pattern pattern = i == 0 ? Pattern::LEFT : twoEnds || i + 1 == row.size() ? Pattern::RIGHT : Pattern::CENTER;
    row[i]->Setup(pattern);
  }
}

void AlbumTabButton::SetOnClick(Action onClick) {
  if (m_Event) m_Event->SetOnClick(std::move(onClick));
}

void AlbumTabButton::SetLabel(const std::string& text) {
  if (m_Text) m_Text->setText(text);
}

AlbumController* AlbumController::Controller() { return s_albumController.Get(); }

AlbumConst::CardType AlbumController::CardType() {
  return s_albumController ? s_albumController->m_CardType : AlbumConst::CardType::NORMAL;
}

void AlbumController::SetCardType(AlbumConst::CardType type) {
  if (s_albumController) s_albumController->m_CardType = type;
}

// Hides the views until SwitchView shows one; the first view will be the group view.
void AlbumController::Awake() {
  s_albumController = Engine::Ref<AlbumController>(this);
  for (auto* content : ContentList())
    if (content && content->ContentObject()) content->ContentObject()->SetActive(false);
  m_CurrentView = AlbumConst::ViewType::GROUP;
}

void AlbumController::OnDestroy() {
  // A newer controller may already have registered itself, so only this one's own entry is
  // cleared.
  if (s_albumController.Get() == this) s_albumController = nullptr;
  // Ends an open wait so that its caller is not left hanging. The field is emptied before the
  // call, so the action cannot run a second time from here.
  std::exchange(m_PendingAnimationEnd, Action()).Call();
}

// The order is fixed, as Content picks by position. Entries can be null, so users test each one.
std::vector<IAlbumContent*> AlbumController::ContentList() const {
  return {dynamic_cast<IAlbumContent*>(m_Group.Get()), dynamic_cast<IAlbumContent*>(m_List.Get()),
          dynamic_cast<IAlbumContent*>(m_Info.Get())};
}

IAlbumContent* AlbumController::Content(AlbumConst::ViewType view) const {
  const auto list = ContentList();
  switch (view) {
    case AlbumConst::ViewType::GROUP: return list[0];
    case AlbumConst::ViewType::LIST: return list[1];
    case AlbumConst::ViewType::INFO: return list[2];
    default: return nullptr;
  }
}

void AlbumController::Initialize(Action onComplete) {
  m_CurrentViewParam.category = m_CurrentGroup;
  m_CurrentViewParam.series = AlbumConst::SERIES_NORMAL;
  Engine::Ref<AlbumController> self(this);
  for (auto* content : ContentList()) {
    if (content == nullptr) continue;
    // The callbacks are set before the view's own Initialize, which may then use them. Each still
    // reports completion when the controller is gone.
    content->OnPageTurning = [self](bool isNext, Action done) {
      if (self) self->PlayPageTurning(isNext, std::move(done));
      else done.Call();
    };
    content->OnChangeView = [self](AlbumConst::ViewType view, const ViewParam* param, Action done) {
      if (self) self->SwitchView(view, param, std::move(done));
      else done.Call();
    };
    content->Initialize();
  }
  if (auto* group = dynamic_cast<CardGroup::AlbumCardGroupManager*>(Content(AlbumConst::ViewType::GROUP)))
    group->OnChangeBg = [self](Tarsk::BAND_CATEGORY category, Action done) {
      if (self) self->ChangeGroupBg(category, std::move(done));
      else done.Call();
    };
  // The background comes first and the opening view follows from its completion.
  ChangeGroupBg(m_CurrentGroup, Action([self, onComplete] {
    if (!self) return onComplete.Call();
    const ViewParam param = self->m_CurrentViewParam;
    self->SwitchView(self->m_CurrentView, &param, onComplete);
  }));
}

void AlbumController::ChangeGroupBg(Tarsk::BAND_CATEGORY group, Action onComplete) {
  m_CurrentGroup = group;
  if (m_Bg) m_Bg->Setup(group, std::move(onComplete));
  else onComplete.Call();
}

void AlbumController::PlayAnimation(int index, Action onComplete) {
  // A wait still open (a turn over a turn, an opening never resumed) ends first.
  m_OpeningHeld = false;
  std::exchange(m_PendingAnimationEnd, Action()).Call();
  auto* player = m_Animator.Get();
  if (!player || !player->isActiveAndEnabled() || !player->StateAt(index) || !player->animator()) return onComplete.Call();
  // The action is stored before playing begins. The end callback takes it out of the field, so it
  // runs once, whether the animation ends, another one replaces it or the controller is destroyed.
  m_PendingAnimationEnd = std::move(onComplete);
  Engine::Ref<AlbumController> self(this);
  player->NotifyEndOnce = [self] {
    if (self) std::exchange(self->m_PendingAnimationEnd, Action()).Call();
  };
  player->Play(index);
}

// Asks both card views, although one is hidden; for the list, a fade on an inactive page ends at
// once in AlbumPlayState.
void AlbumController::CardFadeIns() {
  for (auto view : {AlbumConst::ViewType::GROUP, AlbumConst::ViewType::LIST})
    if (auto* content = Content(view)) content->CardFadeInAnim(nullptr);
}

// State 0 turns forward and state 1 back. During a real turn the cards fade in when the clip
// raises its event, handled in ReceiveAnimationEvent; with no turn there is no event, so the fade
// is started here.
void AlbumController::PlayPageTurning(bool isNext, Action onComplete) {
  auto* player = m_Animator.Get();
  if (!player || !player->isActiveAndEnabled() || !player->StateAt(isNext ? 0 : 1)) {
    // Nothing turns: the cards come in at once.
    CardFadeIns();
    return onComplete.Call();
  }
  PlayAnimation(isNext ? 0 : 1, std::move(onComplete));
}

bool AlbumController::ReceiveAnimationEvent(std::string_view functionName, const Engine::AnimationEvent&) {
  if (functionName != "AnimationEvent_PageTurnCardFadeIn") return false;
  CardFadeIns();
  return true;
}

// Holds the opening, state 2, at its start until StartAnimation resumes it. The old end callback
// is removed first, so it cannot answer for the new animation.
void AlbumController::SetAnimation() {
  auto* player = m_Animator.Get();
  if (!player || !player->isActiveAndEnabled() || !player->StateAt(2)) return;
  std::exchange(m_PendingAnimationEnd, Action()).Call();
  player->NotifyEndOnce = nullptr;
  player->Play(2);
  player->Pause();
  m_OpeningHeld = true;
}

void AlbumController::StartAnimation(Action onComplete) {
  auto* player = m_Animator.Get();
  auto* group = m_CurrentView == AlbumConst::ViewType::GROUP ? Content(AlbumConst::ViewType::GROUP) : nullptr;
  // Read and cleared together, so a held opening is resumed at most once.
  const bool held = std::exchange(m_OpeningHeld, false);
  // If nothing is held or another state has taken over the player, the opening is skipped: the
  // group view fades in and reports completion, or the action runs directly.
  if (!held || !player || !player->isActiveAndEnabled() || !player->IsSamePlayingStateIndex(2)) {
    if (group) return group->CardFadeInAnim(onComplete);
    return onComplete.Call();
  }
  std::exchange(m_PendingAnimationEnd, Action()).Call();
  m_PendingAnimationEnd = std::move(onComplete);
  Engine::Ref<AlbumController> self(this);
  player->NotifyEndOnce = [self] {
    if (self) std::exchange(self->m_PendingAnimationEnd, Action()).Call();
  };
  player->Resume();
  // The fade runs beside the opening and is not waited for; completion belongs to the end of the
  // opening.
  if (group) group->CardFadeInAnim(nullptr);
}

void AlbumController::Back() { m_OnBackEvent.Call(); }

// Moves to a view in a fixed order: parameters, back action, flicks, caches, then the target's
// Setup. The old view stays visible until that Setup reports back.
void AlbumController::SwitchView(AlbumConst::ViewType view, const ViewParam* param, Action onComplete) {
  m_CurrentView = view;
  m_CurrentViewParam.Update(param);
  const auto contents = ContentList();
  if (view == AlbumConst::ViewType::NONE) {
    for (auto* content : contents)
      if (content && content->ContentObject()) content->ContentObject()->SetActive(false);
    return onComplete.Call();
  }
  IAlbumContent* target = Content(view);
  if (target == nullptr) return onComplete.Call();
  Engine::Ref<AlbumController> self(this);
  switch (view) {
    case AlbumConst::ViewType::GROUP:
      m_OnBackEvent = [self] {
        AlbumClearCaches();
        // Going back from the group view leaves the album, through m_Leave if one is set,
        // otherwise by popping the scene. Input stays locked until the wipe is ready and is
        // released just before leaving.
        const Action leave = self && self->m_Leave ? self->m_Leave : Action([] { Tarsk::SceneController::PopScene(); });
        AlbumWithInputLock([leave](Action release) {
          Lumeva::WipeSystem::PreparePlay(Action([release, leave] {
            release.Call();
            leave.Call();
          }));
        });
      };
      break;
    case AlbumConst::ViewType::LIST:
    case AlbumConst::ViewType::INFO: {
      // Back climbs one level: information to list, list to group.
      const auto back = view == AlbumConst::ViewType::LIST ? AlbumConst::ViewType::GROUP : AlbumConst::ViewType::LIST;
      m_OnBackEvent = [self, back] {
        if (!self) return;
        AlbumClearCaches();
        self->ChangeGroupBg(self->m_CurrentGroup, Action([self, back] {
          AlbumWithInputLock([self, back](Action release) {
            if (!self) return release.Call();
            const ViewParam current = self->m_CurrentViewParam;
            self->SwitchView(back, &current, release);
          });
        }));
      };
      break;
    }
    default: break;
  }
  if (m_Bg) m_Bg->SetOnFlick([target](Engine::Vector2 delta) { target->OnFlickEvent(delta); });
  // Cleared before Setup, so the pictures it asks for are not thrown away again.
  AlbumClearCaches();
  target->Setup(m_CurrentGroup, m_CurrentViewParam, Action([self, target, view, onComplete] {
    if (!self) return onComplete.Call();
    // The target must be active before its fade-in is asked for, because AlbumPlayState skips the
    // animation of an inactive owner.
    for (auto* content : self->ContentList())
      if (content && content->ContentObject()) content->ContentObject()->SetActive(content == target);
    if (view != AlbumConst::ViewType::INFO) return target->CardFadeInAnim(onComplete);
    // The information view does not wait for its fade-in, which starts now that it is shown.
    target->CardFadeInAnim(nullptr);
    onComplete.Call();
  }));
}

LUMEVA_COMPONENT_DEFINE(AlbumBgImage, "Lumeva.Scripts.Album.AlbumBgImage", m_Image, m_PatternList);
LUMEVA_COMPONENT_DEFINE(AlbumBgManager, "Lumeva.Scripts.Album.AlbumBgManager", m_Images, m_FlickList);
LUMEVA_COMPONENT_DEFINE(AlbumTabBg, "Lumeva.Scripts.Album.AlbumTabBg", m_BgList);
// The selected and enabled flags are working state and are not listed here.
LUMEVA_COMPONENT_DEFINE(AlbumTabButton, "Lumeva.Scripts.Album.AlbumTabButton", m_Bg, m_Text, m_Image, m_Grayout, m_Event,
                        m_SelectTextColor, m_UnSelectTextColor);
LUMEVA_COMPONENT_DEFINE(AlbumController, "Lumeva.Scripts.Album.AlbumController", m_Bg, m_Group, m_List, m_Info, m_Animator);

}  // namespace Lumeva::Scripts::Album
