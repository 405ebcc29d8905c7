/*
 * Fills and drives the guide's strip of pages, the sub-tutorial's text and skip dialog, and the
 * pointing balloon. Opening a guide stores its page lists first; DoOnOpen then builds one page
 * object per message, and page turns slide the whole strip rather than single pages. The current
 * page index is the shared state: arrows, centre button and flicks change it through OnChangePage,
 * which clamps it and refreshes labels, arrows and marks from it. Callbacks given to buttons hold
 * an Engine::Ref to their dialog and test it before use, because they can outlive it.
 */
#include "lumeva/tutorial/NavigationDialogs.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "fenlow/tween/TweenTransforms.h"
#include "lumeva/tutorial/TutorialController.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/system/BackKeyManager.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/dialog/TextDialog.h"
#include "tarsk/ui/nodes/SpriteLoader.h"

namespace Tarsk {

// ---- pages ----

void NavigationDialogScrollItem::Setup(const std::string& spritePath, const std::string& message, Engine::Vector2 size) {
  if (m_Image) {
    m_Image->sceneObject()->SetActive(false);
    static_cast<Engine::RectTransform*>(m_Image->transform())->setSizeDelta(size);
    // The callback captures this reference instead of the page, so a page destroyed while its
    // picture loads is caught by the null test.
    Engine::Ref<Engine::Image> image = m_Image;
    // A page whose picture cannot be loaded shows its image without a sprite.
    SpriteLoader::TryLoadSprite(this, spritePath, System::Action<Engine::Sprite*>([image](Engine::Sprite* sprite) {
      if (!image) return;
      image->setSprite(sprite);
      image->sceneObject()->SetActive(true);
    }));
  }
  if (m_Message) m_Message->SetText(message);
}

// Replaces the old pages. The message list sets the page count: a page without a matching picture
// gets an empty path, and surplus pictures are ignored.
void NavigationDialogScroll::Create(const std::vector<std::string>& spritePathList, const std::vector<std::string>& messageList,
                                    const std::vector<SizeSetting>& settingList, System::Action<> onComplete) {
  for (auto& item : m_Items)
    if (item) Engine::Object::Destroy(item->sceneObject());
  m_Items.clear();
  if (m_Prefab) {
    // The template itself stays hidden; only the copies are switched on.
    m_Prefab->SetActive(false);
    for (std::size_t i = 0; i < messageList.size(); ++i) {
      auto* copy = Engine::SceneObject::Instantiate(m_Prefab.Get(), transform());
      copy->SetActive(true);
      auto* rt = static_cast<Engine::RectTransform*>(copy->transform());
      // Pages stand side by side to the right: with an item size of 800 they sit at x = 0, 800,
      // 1600. OnChangePage relies on this same step.
      rt->setAnchoredPosition({m_ItemSize * static_cast<float>(i), rt->anchoredPosition().y});
      auto* item = copy->GetComponent<NavigationDialogScrollItem>();
      if (!item) continue;
      const std::string& message = messageList[i];
      // Entry 0 is the picture size for a page without text, entry 1 for one with text. A missing
      // entry gives a size of zero.
      const std::size_t entry = message.empty() ? 0 : 1;
      const Engine::Vector2 size = entry < settingList.size() ? settingList[entry].size : Engine::Vector2{0, 0};
      item->Setup(i < spritePathList.size() ? spritePathList[i] : std::string(), message, size);
      m_Items.emplace_back(item);
    }
  }
  // Called once the page objects exist, without waiting for their pictures.
  onComplete.Call();
}

// ---- guide dialog ----

void NavigationDialog::DoAwake() {
  Engine::Ref<NavigationDialog> self(this);
  for (auto& area : m_FlickList)
    if (area)
      area->FlickAction = [self](Engine::Vector2 v) {
        if (self) self->OnFlick(v.x, v.y);
      };
  // Kept in a field because the push on opening and the pops on closing must name the same action.
  m_BackKey = System::Action<>::Bind(this, &NavigationDialog::MyBackKeyAction);
  if (m_Scroll && !m_Scroll->sceneObject()->GetComponent<Fenlow::TweenAnchoredPosition>()) {
    auto* tween = m_Scroll->sceneObject()->AddComponent<Fenlow::TweenAnchoredPosition>();
    tween->setDurationBase(m_PageTweenSeconds);
    tween->setEnabled(false);
    m_ScrollTween = tween;
  }
}

// The lists must be stored before DialogBase::Open, since DoOnOpen reads them. Marks are counted
// from the pictures but pages from the messages, so both lists should have the same length.
void NavigationDialog::Open(const std::string& title, std::vector<std::string> spritePathList, std::vector<std::string> messageList) {
  if (m_TitleText) m_TitleText->SetText(title);
  m_SpritePathList = std::move(spritePathList);
  m_MessageList = std::move(messageList);
  if (m_PageMarker) {
    m_PageMarker->CreatePageMarker(0, static_cast<int>(m_SpritePathList.size()));
    // One mark per page, side by side around the marker's centre.
    const auto& marks = m_PageMarker->PageMarkerList();
    // Index of the centre, which may fall between two marks: four marks give 1.5, so a spacing of
    // 20 puts them at -30, -10, 10 and 30.
    const float middle = (static_cast<float>(marks.size()) - 1.0f) / 2.0f;
    for (std::size_t i = 0; i < marks.size(); ++i)
      if (marks[i])
        static_cast<Engine::RectTransform*>(marks[i]->transform())
            ->setAnchoredPosition({(static_cast<float>(i) - middle) * m_PageMarkSpacing, 0});
  }
  DialogBase::Open();
}

void NavigationDialog::DoOnOpen() {
  m_NowPageIndex = 0;
  // Three messages give a last index of 2. An empty list gives 0 instead of -1, so the centre
  // button closes the dialog at once.
  m_MaxPageIndex = std::max(0, static_cast<int>(m_MessageList.size()) - 1);
  if (m_Scroll) {
    std::vector<NavigationDialogScroll::SizeSetting> sizes;
    for (std::size_t i = 0; i < m_ImageSizeList.size(); ++i) sizes.push_back({static_cast<int>(i), m_ImageSizeList[i]});
    auto* rt = static_cast<Engine::RectTransform*>(m_Scroll->transform());
    // The dialog can be reopened after a guide that ended on a later page, so the strip goes back
    // to its first page.
    rt->setAnchoredPosition({0, rt->anchoredPosition().y});
    m_Scroll->Create(m_SpritePathList, m_MessageList, sizes, nullptr);
  }
  Engine::Ref<NavigationDialog> self(this);
  if (m_CenterButton)
    m_CenterButton->SetOnClick([self] {
      if (!self) return;
      if (self->m_NowPageIndex >= self->m_MaxPageIndex) self->Close();
      else self->OnChangePage(1);
    });
  if (m_LeftArrow) m_LeftArrow->SetOnClick([self] { if (self) self->OnChangePage(-1); });
  if (m_RightArrow) m_RightArrow->SetOnClick([self] { if (self) self->OnChangePage(1); });
  if (m_ExitButton) m_ExitButton->SetOnClick([self] { if (self) self->Close(); });
  ChangeArrowDisplay(false, true);
  if (m_ArrowAnimator) m_ArrowAnimator->Play(m_MessageList.size() > 1 ? "ArrowsIn" : "ArrowsOut", nullptr);
  UpdateButton();
  UpdatePageCountText();
}

void NavigationDialog::DoOnOpened() { BackKeyManager::PushAction(m_BackKey, false); }
void NavigationDialog::DoOnClose() { BackKeyManager::PopAction(m_BackKey); }
// Also covers a dialog destroyed without being closed, whose action would otherwise stay
// registered.
void NavigationDialog::DoOnDestroy() { BackKeyManager::PopAction(m_BackKey); }

void NavigationDialog::ShowArrow(ButtonEvent* arrow, bool shown) {
  // Hiding an arrow hides its picture; its button stays.
  if (!arrow) return;
  if (auto* image = arrow->sceneObject()->GetComponent<Engine::Image>()) image->setEnabled(shown);
}

bool NavigationDialog::IsLeftArrowShown() const {
  auto* image = m_LeftArrow ? m_LeftArrow->sceneObject()->GetComponent<Engine::Image>() : nullptr;
  return image && image->enabled();
}
bool NavigationDialog::IsRightArrowShown() const {
  auto* image = m_RightArrow ? m_RightArrow->sceneObject()->GetComponent<Engine::Image>() : nullptr;
  return image && image->enabled();
}

void NavigationDialog::ChangeArrowDisplay(bool isLeft, bool isRight) {
  ShowArrow(m_LeftArrow.Get(), isLeft);
  ShowArrow(m_RightArrow.Get(), isRight);
}

// With three pages, the first shows only the right arrow, the second both, and the last only the
// left one along with the close label.
void NavigationDialog::UpdateButton() {
  if (m_ButtonText) m_ButtonText->SetText(TextMstTable::GetText(m_NowPageIndex >= m_MaxPageIndex ? "Button_Close" : "Button_Next"));
  if (m_MaxPageIndex == 0) ChangeArrowDisplay(false, false);
  else ChangeArrowDisplay(m_NowPageIndex > 0, m_NowPageIndex < m_MaxPageIndex);
}

void NavigationDialog::UpdatePageCountText() {
  if (m_PageMarker) m_PageMarker->SetMarker(m_NowPageIndex);
}

void NavigationDialog::OnChangePage(int deltaPage) {
  if (deltaPage == 0) return;
  int target = m_NowPageIndex + deltaPage;
  if (target < 0) target = 0;
  else if (target > m_MaxPageIndex) target = m_MaxPageIndex;
  // A hidden arrow can still be tapped; at either end the clamped target equals the current page
  // and the tap ends here.
  if (target == m_NowPageIndex) return;
  m_NowPageIndex = target;
  UpdateButton();
  UpdatePageCountText();
  auto* tween = static_cast<Fenlow::TweenAnchoredPosition*>(m_ScrollTween.Get());
  if (!tween || !m_Scroll) return;
  // Locked only after the last early return, so every lock is paired with a tween whose callback
  // releases it. Input stays blocked during the slide, and no second turn can start from a
  // half-moved strip.
  auto lock = InputManager::Lock();
  auto* rt = static_cast<Engine::RectTransform*>(m_Scroll->transform());
  tween->setFrom(rt->anchoredPosition());
  // The strip moves opposite to the page order: for index 2 and an item size of 800 it goes to x =
  // -1600, bringing the page at 1600 into view.
  tween->setTo({-(m_Scroll->ItemSize() * static_cast<float>(m_NowPageIndex)), rt->anchoredPosition().y});
  tween->ResetToBeginning();
  tween->BeginForward([lock] { InputManager::Unlock(lock); });
}

void NavigationDialog::OnFlick(float dx, float dy) {
  // Mostly vertical flicks are ignored: (10, 40) does nothing, while (-50, 20) moves to the next
  // page.
  if (m_MaxPageIndex <= 0 || std::fabs(dx) < std::fabs(dy)) return;
  OnChangePage(dx < 0 ? 1 : -1);
}

// ---- sub-tutorial dialog ----

void SubTutorialDialog::DoAwake() {
  Engine::Ref<SubTutorialDialog> self(this);
  if (m_SkipButton) m_SkipButton->SetOnClick([self] { if (self) self->OnSkipButton(); });
}

void SubTutorialDialog::Open(const std::string& text, bool isShowSkipButton) {
  if (m_SkipButton) m_SkipButton->sceneObject()->SetActive(isShowSkipButton);
  // Cleared on each opening so that a skip from an earlier use is not reported again.
  IsSkiped = false;
  if (m_MessageText) m_MessageText->SetText(text);
  DialogBase::Open();
}

void SubTutorialDialog::OnSkipButton() {
  Engine::Ref<SubTutorialDialog> self(this);
  // The confirmation must be created before it can be raised, and its close callback is set before
  // it opens.
  TextDialog::Create(this, "SubTutorial_SkipConfirm", {});
  // The shared dialog's canvas lies below this overlay, whose panel would cover its buttons.
  if (auto* confirm = TextDialog::Object()) confirm->RaiseAbove(this);
  TextDialog::SetOnClosedOnce([self](DialogResultCode result) {
    // Only Escape counts as a refusal here; any other result sends the skip request.
    if (result == DialogResultCode::Escape || !self) return;
    // Skipped only once the server has taken the skip: a failed request leaves the dialog as
    // it was, and closing it later is no skip.
    TutorialController::SendSkipSubTutoria([self] {
      if (!self) return;
      // Set before Close so that whatever reacts to the closing already sees the skip.
      self->IsSkiped = true;
      self->Close();
    });
  });
  TextDialog::Open();
}

// ---- balloon ----

void NavigationBalloon::Text(const std::string& text) {
  if (m_Text) m_Text->SetText(text);
}

void NavigationBalloon::SetBg(Anchor anchor) {
  if (!m_BgImage) return;
  const auto index = static_cast<std::size_t>(anchor);
  // The anchor's numeric value picks the background, so m_BgList must follow the order of the
  // Anchor values. An anchor past the end clears the sprite.
  m_BgImage->setSprite(index < m_BgList.size() ? m_BgList[index].Get() : nullptr);
}

void NavigationBalloon::Play(int state, System::Action<> onComplete) {
  if (m_Animator) return m_Animator->Play(state, std::move(onComplete));
  // Without an animator the callback still runs, at once, so a caller waiting for the animation is
  // not left hanging.
  onComplete.Call();
}

// Component registration: the fields templates may set.
LUMEVA_COMPONENT_DEFINE(NavigationDialogScrollItem, "Tarsk.NavigationDialogScrollItem", m_Image, m_Message);
LUMEVA_COMPONENT_DEFINE(NavigationDialogScroll, "Tarsk.NavigationDialogScroll", m_Prefab, m_ItemSize);
// The scroll tween and back key action are not listed because DoAwake sets them at run time.
LUMEVA_DERIVED_COMPONENT_DEFINE(NavigationDialog, DialogBase, "Tarsk.NavigationDialog", m_Scroll, m_TitleText,
                                m_ButtonText, m_CenterButton, m_LeftArrow, m_RightArrow, m_ExitButton, m_PageMarker,
                                m_ArrowAnimator, m_FlickList, m_ImageSizeList, m_PageTweenSeconds, m_PageMarkSpacing);
LUMEVA_DERIVED_COMPONENT_DEFINE(SubTutorialDialog, DialogBase, "Tarsk.SubTutorialDialog", m_MessageText,
                                m_CharacterImaget, m_SkipButton);
LUMEVA_COMPONENT_DEFINE(NavigationBalloon, "Tarsk.NavigationBalloon", m_Text, m_BgImage, m_Animator, m_BgList);

}  // namespace Tarsk
