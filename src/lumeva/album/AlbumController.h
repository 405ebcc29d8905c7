#pragma once
// The album screen's shared parts: the content interface of its three views, the view
// parameters that travel between them, the controller that switches them, the background
// (one picture per idol group, with the flick area over the page) and the tab buttons.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/render/Sprite.h"
#include "engine/templates/ComponentFields.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/album/AlbumConst.h"
#include "system/Delegate.h"
#include "system/EnumTraits.h"
#include "tarsk/enums/BAND_CATEGORY.h"
#include "tarsk/mst/cards/AlbumSeriesMMstTable.h"
#include "tarsk/mst/cards/AlbumUnitMMstTable.h"
#include "tarsk/ui/anim/AnimatorPlayer.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/GrayoutUI.h"

namespace Tarsk {
class InputGestureRect;
}

namespace Lumeva::Scripts::Album {

class AlbumController;
using Action = System::Action<>;

// The selection: group, series tab, series opened in the list view, card opened in the
// information view. Update merges: non-zero and non-null values replace.
struct ViewParam {
  Tarsk::BAND_CATEGORY category = Tarsk::BAND_CATEGORY::NONE;
  std::uint32_t series = 0;
  Tarsk::MstPtr<Tarsk::AlbumSeriesMMst> seriesMst;
  Tarsk::MstPtr<Tarsk::AlbumUnitMMst> unitMst;
  void Update(const ViewParam* other);
};

class IAlbumContent {
 public:
  virtual ~IAlbumContent() = default;
  System::Action<bool, Action> OnPageTurning;
  System::Action<AlbumConst::ViewType, const ViewParam*, Action> OnChangeView;
  virtual void Initialize() = 0;
  virtual void Setup(Tarsk::BAND_CATEGORY group, const ViewParam& param, Action onComplete) = 0;
  virtual void OnFlickEvent(Engine::Vector2 delta) = 0;
  // The card fade-in of the group and list views (at once for the others).
  virtual void CardFadeInAnim(Action onComplete) { onComplete.Call(); }
  virtual Engine::SceneObject* ContentObject() = 0;
};

// Plays a state of the animator through `owner` when it has that state and `owner` is active;
// otherwise calls back at once.
void AlbumPlayState(Engine::Animator* animator, Engine::Behaviour* owner, const std::string& state, Action onComplete);
// Takes an input lock, runs `work` with the release as its completion.
void AlbumWithInputLock(System::Action<Action> work);
// A view's fade-in: an input lock while the state plays (AlbumPlayState), then `onComplete`.
void AlbumPlayStateLocked(Engine::Animator* animator, Engine::Behaviour* owner, const std::string& state, Action onComplete);

struct AlbumBgPattern {
  Tarsk::BAND_CATEGORY category = Tarsk::BAND_CATEGORY::NONE;
  Engine::Ref<Engine::Sprite> sprite;
  LUMEVA_STRUCT_FIELDS(AlbumBgPattern, category, sprite);
};

// One background picture with its sprite per group.
class AlbumBgImage : public Engine::Behaviour {
 public:
  void Setup(Tarsk::BAND_CATEGORY group);
  Engine::Image* Image() const { return m_Image.Get(); }

 private:
  Engine::Ref<Engine::Image> m_Image;
  std::vector<AlbumBgPattern> m_PatternList;

 public:
  LUMEVA_COMPONENT_DECLARE(AlbumBgImage);
};

class AlbumBgManager : public Engine::Behaviour {
 public:
  void Setup(Tarsk::BAND_CATEGORY group, Action onComplete);
  void SetOnFlick(System::Action<Engine::Vector2> onFlick);

 private:
  std::vector<Engine::Ref<AlbumBgImage>> m_Images;
  std::vector<Engine::Ref<Tarsk::InputGestureRect>> m_FlickList;

 public:
  LUMEVA_COMPONENT_DECLARE(AlbumBgManager);
};

// The background of a tab in one of its shapes (the ends of a row of tabs are rounded on
// their outer side): per shape a selected and an unselected object.
FENLOW_ENUM(AlbumTabPattern, std::int32_t, LEFT = 0, CENTER = 1, RIGHT = 2);

class AlbumTabBg : public Engine::Behaviour {
 public:
  using Pattern = AlbumTabPattern;
  struct BgPattern {
    Pattern pattern = Pattern::LEFT;
    Engine::Ref<Engine::SceneObject> OnBg;
    Engine::Ref<Engine::SceneObject> OffBg;
    LUMEVA_STRUCT_FIELDS(BgPattern, pattern, OnBg, OffBg);
  };
  // Hides every shape and shows both objects of the first one of `pattern` (none shows
  // without one).
  void Setup(Pattern pattern);
  // The shape in use: OnBg when selected, OffBg otherwise.
  void SetSelect(bool selected);
  const BgPattern* CurrentBg() const { return m_CurrentBg; }
  const std::vector<BgPattern>& BgList() const { return m_BgList; }

 private:
  std::vector<BgPattern> m_BgList;
  const BgPattern* m_CurrentBg = nullptr;

 public:
  LUMEVA_COMPONENT_DECLARE(AlbumTabBg);
};

// A tab: selected (its background's OnBg shown, label and image in the selected colour, not
// clickable) or not; greyed out and not clickable when disabled.
class AlbumTabButton : public Engine::Behaviour {
 public:
  void Setup(AlbumTabBg::Pattern pattern);
  void SetSelect(bool selected);
  void SetEnable(bool enabled);
  void SetOnClick(Action onClick);
  bool IsSelected() const { return m_Selected; }
  bool IsEnabled() const { return m_Enabled; }
  Tarsk::ButtonEvent* Event() const { return m_Event.Get(); }
  AlbumTabBg* Bg() const { return m_Bg.Get(); }
  void SetLabel(const std::string& text);

 private:
  Engine::Ref<AlbumTabBg> m_Bg;
  Engine::Ref<Engine::Text> m_Text;
  Engine::Ref<Engine::Image> m_Image;
  Engine::Ref<Tarsk::GrayoutUI> m_Grayout;
  Engine::Ref<Tarsk::ButtonEvent> m_Event;
  Engine::Color m_SelectTextColor = Engine::Color::white();
  Engine::Color m_UnSelectTextColor = Engine::Color(0.45f, 0.35f, 0.5f, 1);
  bool m_Selected = false;
  bool m_Enabled = true;

 public:
  LUMEVA_COMPONENT_DECLARE(AlbumTabButton);
};

// Sets the shapes of a row of tabs: the first LEFT, the last RIGHT, those between CENTER; with
// `twoEnds` every tab after the first is RIGHT (a row of a first tab and its alternatives).
void AlbumSetupTabRow(const std::vector<Engine::Ref<AlbumTabButton>>& row, bool twoEnds);

// The page-turn and opening animation: state 0 turns forward, 1 back, 2 opens the screen; the
// turn's clip event "AnimationEvent_PageTurnCardFadeIn" starts the card fade-in of the group
// and list views.
class AlbumController : public Engine::Behaviour, public Engine::IAnimationEventReceiver {
 public:
  static AlbumController* Controller();
  // The card form the list and information views show (NORMAL without a controller).
  static AlbumConst::CardType CardType();
  static void SetCardType(AlbumConst::CardType type);

  void Initialize(Action onComplete);
  void SwitchView(AlbumConst::ViewType view, const ViewParam* param, Action onComplete);
  void ChangeGroupBg(Tarsk::BAND_CATEGORY group, Action onComplete);
  // Plays the turn; `onComplete` once at its end (at once without the animation; a turn
  // started over a running one ends that one's wait first).
  void PlayPageTurning(bool isNext, Action onComplete);
  // Holds the opening animation at its start.
  void SetAnimation();
  // Resumes the opening and the fade-in of the group view's series; calls back when the
  // opening has played.
  void StartAnimation(Action onComplete);
  bool ReceiveAnimationEvent(std::string_view functionName, const Engine::AnimationEvent& event) override;
  Tarsk::AnimatorPlayerLite* Animator() const { return m_Animator.Get(); }
  // What the header's back button does in the current view.
  void Back();
  // How the group view's back leaves the screen (after the wipe); by default a pop.
  void SetLeave(Action leave) { m_Leave = std::move(leave); }

  AlbumConst::ViewType CurrentView() const { return m_CurrentView; }
  const ViewParam& CurrentViewParam() const { return m_CurrentViewParam; }
  Tarsk::BAND_CATEGORY CurrentGroup() const { return m_CurrentGroup; }
  IAlbumContent* Content(AlbumConst::ViewType view) const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::vector<IAlbumContent*> ContentList() const;
  // Plays state `index` of the animator with `onComplete` at its end, or calls back at once
  // when it cannot play.
  void PlayAnimation(int index, Action onComplete);
  void CardFadeIns();
  Engine::Ref<AlbumBgManager> m_Bg;
  Engine::Ref<Tarsk::AnimatorPlayerLite> m_Animator;
  Action m_PendingAnimationEnd;
  bool m_OpeningHeld = false;
  Engine::Ref<Engine::Behaviour> m_Group;
  Engine::Ref<Engine::Behaviour> m_List;
  Engine::Ref<Engine::Behaviour> m_Info;
  Action m_OnBackEvent;
  Action m_Leave;
  Tarsk::BAND_CATEGORY m_CurrentGroup = Tarsk::BAND_CATEGORY::TRUV;
  AlbumConst::ViewType m_CurrentView = AlbumConst::ViewType::GROUP;
  ViewParam m_CurrentViewParam;
  AlbumConst::CardType m_CardType = AlbumConst::CardType::NORMAL;

 public:
  LUMEVA_COMPONENT_DECLARE(AlbumController);
};

}  // namespace Lumeva::Scripts::Album
