#pragma once
// The membership's dialogs on the shop's subscription page: the membership card (name, nine-
// digit number, date of joining, the chosen wallpaper) with its wallpaper choice, the
// membership information in three tabs (summary, login bonus by day, missions) with the
// player's progress when a membership is given, and the contents of a pass.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "lumeva/shop/scene/MembershipViews.h"
#include "lumeva/shop/purchase/ShopPicture.h"
#include "system/Delegate.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/ScrollBase.h"
#include "tarsk/ui/controls/ScrollRectUI.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/dialog/DialogBase.h"

namespace Lumeva {

// One row of the wallpaper list, the login-bonus list or the mission list.
class MembershipInfoScrollItem : public Tarsk::ScrollItemBase {
 public:
  void Initialize(const MembershipInfoRow& row);
  // A wallpaper: its name, in use (a mask, no tap) or selectable, and selected.
  void InitializeWallpaper(const Tarsk::MembershipWallpaperMst& wallpaper, bool inUse, bool selected);
  System::Action<> OnClick;
  bool IsSecondColour() const { return m_SecondColour; }

 protected:
  void OnDestroy() override;

 private:
  Engine::Ref<Tarsk::TextMeshUI> m_TitleText, m_RewardText, m_StateText;
  Engine::Ref<Engine::SceneObject> m_SecondBackground, m_SelectedFrame, m_InUseMask;
  Engine::Ref<Tarsk::ButtonEvent> m_Button;
  // A wallpaper row's small picture of the wallpaper (none on the other lists).
  Engine::Ref<Engine::Image> m_Image;
  ShopPicture m_Picture;
  bool m_SecondColour = false;

 public:
  LUMEVA_COMPONENT_DECLARE(MembershipInfoScrollItem);
};

class MembershipSelectWallpaperDialog : public Tarsk::DialogBase {
 public:
  void Initialize(const Tarsk::MembershipData& data, System::Action<> onComplete);
  void SelectScrollItem(const Tarsk::MstPtr<Tarsk::MembershipWallpaperMst>& mst);
  void Decide();
  void SetGrayout(bool isGrayout);
  System::Action<> OnDecide;
  const MembershipWallpaperChoice& Choice() const { return m_Choice; }
  Tarsk::ButtonEvent* DecideButton() const { return m_decideButton.Get(); }

 protected:
  void DoOnClosed() override { m_Choice.Clear(); }

 private:
  void Refresh();

  Engine::Ref<Tarsk::SimpleScroll> m_scroll;
  Engine::Ref<Tarsk::ButtonEvent> m_decideButton, m_closeButton;
  MembershipWallpaperChoice m_Choice;

 public:
  LUMEVA_COMPONENT_DECLARE(MembershipSelectWallpaperDialog);
};

class MembershipCardDialog : public Tarsk::DialogBase {
 public:
  void Initialize(std::shared_ptr<Tarsk::MembershipData> data);
  void OpenSelectWallpaperDialog();
  const MembershipCardView& View() const { return m_View; }
  MembershipSelectWallpaperDialog* WallpaperDialog() const { return m_selectWallpaperDialog.Get(); }
  Tarsk::ButtonEvent* WallpaperButton() const { return m_wallpaperButton.Get(); }
  Engine::Image* BackgroundImage() const { return m_backgroundImage.Get(); }

 protected:
  void DoOnDestroy() override { m_Background.Dispose(); }

 private:
  Engine::Ref<Tarsk::TextMeshUI> m_userNameText, m_numberText, m_startDateText, m_wallpaperText;
  // The chosen wallpaper behind the card's texts, shown once it has arrived.
  Engine::Ref<Engine::Image> m_backgroundImage;
  ShopPicture m_Background;
  Engine::Ref<Tarsk::ButtonEvent> m_wallpaperButton, m_closeButton;
  Engine::Ref<MembershipSelectWallpaperDialog> m_selectWallpaperDialog;
  std::shared_ptr<Tarsk::MembershipData> m_membershipData;
  MembershipCardView m_View;

 public:
  LUMEVA_COMPONENT_DECLARE(MembershipCardDialog);
};

// The membership information. Its three views (summary, login bonus, missions) share one
// dialog: the summary is a fixed block and the two lists are the same list of rows built for
// the tab shown (MembershipInfoRows holds what each row says), so separate view classes would
// only move that code apart. The dialog is placed once on the shop scene, which hands it to
// Register; each opening initialises it afresh (rows, texts, the unsubscribe row and the tab
// binding), so reusing the object carries nothing over from an earlier opening.
class MembershipInfoDialog : public Tarsk::DialogBase {
 public:
  enum class TabIndex { NONE = -1, SUMMARY = 0, LOGIN_BONUS = 1, MISSION = 2 };
  // The dialog the openings below use (none: they open nothing and say so in the log).
  static void Register(MembershipInfoDialog* dialog);
  static MembershipInfoDialog* Instance();
  // Initialises the dialog with the player's membership (none: the benefits alone) on `tab`,
  // then shows it.
  static void OpenDialog(std::shared_ptr<Tarsk::MembershipData> data, TabIndex tab);
  static void OpenDialog(TabIndex tab) { OpenDialog(nullptr, tab); }
  void Initialize(std::shared_ptr<Tarsk::MembershipData> data, TabIndex tab, System::Action<> onComplete);
  // Hides every view, binds the tabs and fills the views from the master data (and the
  // membership data when held); one frame later shows the tab's view and completes (once,
  // also when a later initialisation has taken over).
  void Initialize(TabIndex tab, System::Action<> onComplete);
  void SwitchLayout(TabIndex tab);
  TabIndex CurrentTab() const { return m_currentTabIndex; }
  const std::vector<MembershipInfoRow>& Rows() const { return m_Rows; }
  // Shown on the mission tab: closes this dialog for the mission screen's membership tab, and
  // this dialog comes back on its summary when that closes.
  Tarsk::ButtonEvent* AchievementButton() const { return m_achievementButton.Get(); }
  void OpenMissionScreen();
  Tarsk::ButtonEvent* UnsubscribeButton() const {
    return m_unsubscribeButton ? m_unsubscribeButton->GetComponent<Tarsk::ButtonEvent>() : nullptr;
  }
  Engine::Image* BannerImage() const { return m_bannerImage.Get(); }

 protected:
  void DoOnDestroy() override { m_Banner.Dispose(); }

 private:
  Engine::Ref<Tarsk::TextMeshUI> m_summaryText;
  // The summary's banner of the membership's label, shown only once it has arrived.
  Engine::Ref<Engine::Image> m_bannerImage;
  ShopPicture m_Banner;
  Engine::Ref<Engine::SceneObject> m_summaryView, m_listView, m_unsubscribeButton;
  Engine::Ref<Tarsk::SimpleScroll> m_list;
  std::vector<Engine::Ref<Tarsk::ButtonEvent>> m_tabButtons;
  std::vector<Engine::Ref<Engine::SceneObject>> m_tabSelected;
  Engine::Ref<Tarsk::ButtonEvent> m_closeButton, m_achievementButton;
  std::shared_ptr<Tarsk::MembershipData> m_membershipData;
  TabIndex m_currentTabIndex = TabIndex::NONE;
  std::uint64_t m_InitializeRequest = 0;
  std::vector<MembershipInfoRow> m_Rows;

 public:
  LUMEVA_COMPONENT_DECLARE(MembershipInfoDialog);
};

}  // namespace Lumeva

namespace Tarsk::UI {

// The contents of a pass: its name, one line per item granted on purchase and the free-gem
// line, copied from a line template into their two containers. A content block taller than the
// view scrolls from its top with the vertical bar shown; a shorter one sits centred without it.
class PassContentsDialog : public Tarsk::DialogBase {
 public:
  void Setup(const Lumeva::ShopGemData& shopGemData);
  // Sets the scroll view object's size to zero.
  void ViewObject();
  const Lumeva::PassContentsLines& Lines() const { return m_Lines; }
  Engine::Transform* BuyRewardContainer() const { return m_BuyRewardObj.Get(); }
  Engine::Transform* LoginRewardContainer() const { return m_LoginRewardObj.Get(); }
  Engine::RectTransform* ContentBlock() const { return m_SetContentsObj.Get(); }
  Tarsk::ScrollRectUI* ScrollView() const { return m_ScrollRect.Get(); }
  Tarsk::ButtonEvent* CloseButton() const { return m_CloseButton.Get(); }

 protected:
  void DoOnOpen() override;

 private:
  void AddLine(Engine::Transform* container, const std::string& text);
  // Lays the content out one frame from now, once the lines have their sizes.
  void RequestLayout();
  void Layout();

  Engine::Ref<Tarsk::TextMeshUI> m_PassItemNameText;
  Engine::Ref<Engine::SceneObject> m_CreateObj;
  Engine::Ref<Engine::Transform> m_BuyRewardObj, m_LoginRewardObj;
  Engine::Ref<Engine::RectTransform> m_SetContentsObj, m_ScrollObj;
  Engine::Ref<Tarsk::ScrollRectUI> m_ScrollRect;
  Engine::Ref<Tarsk::ButtonEvent> m_CloseButton;
  Lumeva::PassContentsLines m_Lines;
  std::uint64_t m_LayoutRequest = 0;

 public:
  LUMEVA_COMPONENT_DECLARE(PassContentsDialog);
};

}  // namespace Tarsk::UI
