/*
 * Declares the overlay's parts as scene components whose private fields hold references to other
 * scene objects and a few tuning values with defaults. The guide dialog receives pictures and
 * texts as two parallel lists, and its scroll strip holds one item per page built from such lists.
 * Paging rests on one zero-based index: arrows, centre button text and page marker all describe
 * that index, so they have to be refreshed whenever it changes. The sub-tutorial dialog and the
 * balloon hold no paging state and work without the guide dialog.
 */
#pragma once
// The guide overlay's parts: the paged guide dialog (one picture and one text per page, a
// centre button that turns pages and closes on the last, arrows, flicks and a page marker),
// the sub-tutorial dialog (a short text with an optional skip) and the balloon that points at
// an element for a few seconds.

#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/render/Sprite.h"
#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "tarsk/ui/nodes/SpriteLoadHandle.h"
#include "tarsk/ui/anim/AnimatorPlayer.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/ScrollRectUI.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/dialog/DialogBase.h"
#include "tarsk/ui/input/InputGesture.h"

namespace Tarsk {

class NavigationDialogScrollItem : public Fenlow::RectTransformBehaviour {
 public:
  // An empty message is valid and means a page without text; the guide test expects its picture to
  // be taller than that of a page with text.
  void Setup(const std::string& spritePath, const std::string& message, Engine::Vector2 size);
  Engine::Image* Image() const { return m_Image.Get(); }

 private:
  Engine::Ref<Engine::Image> m_Image;
  Engine::Ref<TextMeshUI> m_Message;

 public:
  LUMEVA_COMPONENT_DECLARE(NavigationDialogScrollItem);
};

// The strip of pages: one item per text, laid side by side at the item size.
class NavigationDialogScroll : public Fenlow::RectTransformBehaviour {
 public:
  struct SizeSetting {
    // The numbers equal those of NavigationDialog::SIZE_TYPE but are held as a plain int, so the
    // two must be kept in step by hand.
    int type = 0;  // 0 large (a page without text), 1 normal
    Engine::Vector2 size;
  };
  // The three lists run in parallel by page: entry 1 of each one describes the second page.
  void Create(const std::vector<std::string>& spritePathList, const std::vector<std::string>& messageList,
              const std::vector<SizeSetting>& settingList, System::Action<> onComplete);
  float ItemSize() const { return m_ItemSize; }
  const std::vector<Engine::Ref<NavigationDialogScrollItem>>& Items() const { return m_Items; }

 private:
  Engine::Ref<Engine::SceneObject> m_Prefab;
  float m_ItemSize = 1200;
  std::vector<Engine::Ref<NavigationDialogScrollItem>> m_Items;

 public:
  LUMEVA_COMPONENT_DECLARE(NavigationDialogScroll);
};

class NavigationDialog : public DialogBase {
 public:
  // The values line up with the entries of m_ImageSizeList, LARGE with entry 0 and NORMAL with
  // entry 1, so reordering either one swaps the picture sizes.
  enum class SIZE_TYPE { LARGE = 0, NORMAL = 1 };

  void Open(const std::string& title, std::vector<std::string> spritePathList, std::vector<std::string> messageList);
  void OnChangePage(int deltaPage);
  void UpdateButton();
  void UpdatePageCountText();
  void ChangeArrowDisplay(bool isLeft, bool isRight);
  // A negative dx is a flick to the left and goes one page forward, so (-300, 40) on page 0 leads
  // to page 1. A mostly vertical move such as (20, 300) and a flick past the last page change
  // nothing.
  void OnFlick(float dx, float dy);
  void MyBackKeyAction() { Close(); }

  int NowPageIndex() const { return m_NowPageIndex; }
  int MaxPageIndex() const { return m_MaxPageIndex; }
  ButtonEvent* CenterButton() const { return m_CenterButton.Get(); }
  ButtonEvent* LeftArrow() const { return m_LeftArrow.Get(); }
  ButtonEvent* RightArrow() const { return m_RightArrow.Get(); }
  TextMeshUI* ButtonText() const { return m_ButtonText.Get(); }
  NavigationDialogScroll* Scroll() const { return m_Scroll.Get(); }
  ScrollPageMarker* PageMarker() const { return m_PageMarker.Get(); }
  bool IsLeftArrowShown() const;
  bool IsRightArrowShown() const;

 protected:
  void DoAwake() override;
  void DoOnOpen() override;
  void DoOnOpened() override;
  void DoOnClose() override;
  void DoOnDestroy() override;

 private:
  static void ShowArrow(ButtonEvent* arrow, bool shown);

  Engine::Ref<NavigationDialogScroll> m_Scroll;
  Engine::Ref<TextMeshUI> m_TitleText;
  Engine::Ref<TextMeshUI> m_ButtonText;
  Engine::Ref<ButtonEvent> m_CenterButton;
  Engine::Ref<ButtonEvent> m_LeftArrow;
  Engine::Ref<ButtonEvent> m_RightArrow;
  Engine::Ref<ButtonEvent> m_ExitButton;
  Engine::Ref<ScrollPageMarker> m_PageMarker;
  Engine::Ref<AnimatorPlayer> m_ArrowAnimator;
  std::vector<Engine::Ref<InputGestureRect>> m_FlickList;
  // Entry 0: the picture of a page without text; entry 1: of a page with text.
  std::vector<Engine::Vector2> m_ImageSizeList{{1200, 640}, {1000, 480}};
  float m_PageTweenSeconds = 0.25f;
  float m_PageMarkSpacing = 46.0f;
  int m_NowPageIndex = 0;
  // Index of the last page, not the page count: a guide of three pages has 2 here, and a guide of
  // one page has 0.
  int m_MaxPageIndex = 0;
  std::vector<std::string> m_SpritePathList;
  std::vector<std::string> m_MessageList;
  System::Action<> m_BackKey;
  Engine::Ref<Engine::Behaviour> m_ScrollTween;

 public:
  LUMEVA_COMPONENT_DECLARE(NavigationDialog);
};

class SubTutorialDialog : public DialogBase {
 public:
  void Open(const std::string& text, bool isShowSkipButton);
  bool IsOpen() const { return IsOpened(); }
  // Public state beside the open state: it stays false when the player opens the skip question and
  // declines it.
  bool IsSkiped = false;
  void OnSkipButton();
  ButtonEvent* SkipButton() const { return m_SkipButton.Get(); }

 protected:
  void DoAwake() override;

 private:
  Engine::Ref<TextMeshUI> m_MessageText;
  Engine::Ref<Engine::Image> m_CharacterImaget;
  Engine::Ref<ButtonEvent> m_SkipButton;

 public:
  LUMEVA_COMPONENT_DECLARE(SubTutorialDialog);
};

class NavigationBalloon : public Fenlow::RectTransformBehaviour {
 public:
  // The values follow the order of m_BgList, 0 for left up to 2 for right, so a new anchor needs a
  // background at the same position.
  enum class Anchor { LEFT = 0, CENTER = 1, RIGHT = 2 };
  void Text(const std::string& text);
  void SetBg(Anchor anchor);
  // The three wrappers differ just in the state number given to Play: 0 in, 1 out, 2 wait. These
  // numbers have to agree with the animator's states.
  void PlayIn(System::Action<> onComplete) { Play(0, std::move(onComplete)); }
  void PlayOut(System::Action<> onComplete) { Play(1, std::move(onComplete)); }
  void PlayWait(System::Action<> onComplete) { Play(2, std::move(onComplete)); }

 private:
  void Play(int state, System::Action<> onComplete);

  Engine::Ref<TextMeshUI> m_Text;
  Engine::Ref<Engine::Image> m_BgImage;
  Engine::Ref<AnimatorPlayer> m_Animator;
  // Backgrounds per anchor: left, centre, right.
  std::vector<Engine::Ref<Engine::Sprite>> m_BgList;

 public:
  LUMEVA_COMPONENT_DECLARE(NavigationBalloon);
};

}  // namespace Tarsk
