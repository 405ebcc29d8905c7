/*
 * Fills the membership dialogs (wallpaper choice, card and information) and the pass contents
 * dialog from subscription data and master tables. The card opens the wallpaper choice and
 * rebuilds itself from the manager's data once a choice has been accepted. The information dialog
 * switches between a summary and one list whose rows are remade for each tab.
 * MembershipInfoScrollItem serves both that list and the wallpaper list, bound by index through a
 * callback. Layout work that is put off by a frame carries a request number, so that only the
 * newest request takes effect.
 */
#include "lumeva/shop/scene/MembershipDialogs.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "lumeva/mission/MissionDialog.h"
#include "engine/layout/LayoutRebuilder.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "tarsk/data/managers/MngSubscriptionData.h"
#include "tarsk/data/managers/MngUserData.h"
#include "tarsk/data/model/ShopItemData.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/masterdata/UrlMstTable.h"
#include "tarsk/network/TransportPorts.h"
#include "tarsk/mst/gacha/SubscriptionTables.h"
#include "tarsk/ui/nodes/AssetPathLoaders.h"
#include "tarsk/ui/shell/ShellPorts.h"

namespace Lumeva {

using Action = System::Action<>;

namespace {

void MembershipDialogsText(const Engine::Ref<Tarsk::TextMeshUI>& label, const std::string& text) {
  if (label) label->SetText(text);
}

void MembershipDialogsShow(const Engine::Ref<Engine::SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

// Frame and mask are switched off explicitly because InitializeWallpaper may turn them on in the
// same component. These rows have no picture, hence the null loader.
void MembershipInfoScrollItem::Initialize(const MembershipInfoRow& row) {
  m_SecondColour = row.secondColour;
  MembershipDialogsShow(m_SecondBackground, row.secondColour);
  MembershipDialogsText(m_TitleText, row.title);
  MembershipDialogsText(m_RewardText, row.rewards);
  MembershipDialogsText(m_StateText, row.state);
  MembershipDialogsShow(m_SelectedFrame, false);
  MembershipDialogsShow(m_InUseMask, false);
  m_Picture.Load(m_Image.Get(), nullptr);
}

void MembershipInfoScrollItem::InitializeWallpaper(const Tarsk::MembershipWallpaperMst& wallpaper, bool inUse, bool selected) {
  m_SecondColour = false;
  MembershipDialogsShow(m_SecondBackground, false);
  MembershipDialogsText(m_TitleText, Tarsk::TextMstTable::GetText("GemShopItem_Membership_WallpaperName", wallpaper.Id()));
  MembershipDialogsText(m_RewardText, {});
  MembershipDialogsText(m_StateText, inUse ? Tarsk::TextMstTable::GetText("GemShopItem_Membership_WallpaperInUse") : std::string());
  MembershipDialogsShow(m_InUseMask, inUse);
  // Being in use outranks being selected: such a row shows the mask without the frame, and its
  // button is disabled below, so it cannot be picked again.
  MembershipDialogsShow(m_SelectedFrame, !inUse && selected);
  // The loader captures a plain pointer, so the master row has to outlive the loading of the
  // sprite.
  const Tarsk::MembershipWallpaperMst* row = &wallpaper;
  m_Picture.Load(m_Image.Get(), [this, row](Tarsk::SpriteCallback done) {
    return Tarsk::ShopMembershipLoader::LoadWallpaperSprite(this, row, std::move(done));
  });
  if (m_Button) {
    Engine::Ref<MembershipInfoScrollItem> self(this);
    m_Button->SetEnable(!inUse);
    m_Button->SetOnClick(Action([self] {
      if (self) self->OnClick.Call();
    }));
  }
}

void MembershipInfoScrollItem::OnDestroy() {
  m_Picture.Dispose();
  ScrollItemBase::OnDestroy();
}

// ---- wallpaper choice ----

void MembershipSelectWallpaperDialog::Initialize(const Tarsk::MembershipData& data, Action onComplete) {
  // The decide button starts disabled. Afterwards Refresh, or a failed send, sets it by asking
  // m_Choice whether deciding is possible.
  SetGrayout(true);
  m_Choice.Initialize(data);
  Engine::Ref<MembershipSelectWallpaperDialog> self(this);
  if (m_decideButton)
    m_decideButton->SetOnClick(Action([self] {
      if (self) self->Decide();
    }));
  if (m_closeButton)
    m_closeButton->SetOnClick(Action([self] {
      if (self) self->Close();
    }));
  if (!m_scroll) return onComplete.Call();
  m_scroll->OnInitializeItem = System::Action<Tarsk::ScrollItemBase*>([self](Tarsk::ScrollItemBase* item) {
    auto* row = dynamic_cast<MembershipInfoScrollItem*>(item);
    if (!self || !row) return;
    const auto i = static_cast<std::size_t>(row->Index());
    const auto& list = self->m_Choice.List();
    if (i >= list.size()) return;
    // The pointer is copied for the click handler, which must stay valid when m_Choice is
    // initialized again after a decision.
    const auto wallpaper = list[i];
    row->InitializeWallpaper(*wallpaper, self->m_Choice.IsInUse(*wallpaper), self->m_Choice.Selected() == wallpaper);
    row->OnClick = Action([self, wallpaper] {
      if (self) self->SelectScrollItem(wallpaper);
    });
  });
  m_scroll->Create(static_cast<int>(m_Choice.List().size()), 0, std::move(onComplete), false);
}

// The whole list is created again because the selected frame and the in-use mask are set only
// while a row is bound. The binding callback from Initialize stays in place and reads the changed
// m_Choice.
void MembershipSelectWallpaperDialog::Refresh() {
  if (m_scroll) m_scroll->Create(static_cast<int>(m_Choice.List().size()), 0, nullptr, false);
  SetGrayout(m_Choice.IsDecideGrayout());
}

void MembershipSelectWallpaperDialog::SelectScrollItem(const Tarsk::MstPtr<Tarsk::MembershipWallpaperMst>& mst) {
  m_Choice.Select(mst);
  Refresh();
}

// Grey look and enabled state are changed together, so the button never looks pressable while it
// is disabled, or the other way round.
void MembershipSelectWallpaperDialog::SetGrayout(bool isGrayout) {
  if (!m_decideButton) return;
  m_decideButton->SetGrayout(isGrayout);
  m_decideButton->SetEnable(!isGrayout);
}

void MembershipSelectWallpaperDialog::Decide() {
  const auto selected = m_Choice.Selected();
  if (!selected) return;
  // Disabled while the request runs, so a second press cannot send it twice. Both outcomes set the
  // button again from m_Choice.
  SetGrayout(true);
  Engine::Ref<MembershipSelectWallpaperDialog> self(this);
  Tarsk::MngSubscriptionData::SendSubscriptionWallpaper(
      *selected,
      Action([self] {
        if (!self) return;
        // The owner is told first, so the card can reload itself; then the notice appears, and
        // last this dialog rebuilds its choice from the manager's current data. If there is no
        // membership data by then, the old choice stays, but the list is still refreshed.
        self->OnDecide.Call();
        Engine::Ref<Tarsk::ShortMessageDialog> message;
        Tarsk::ShellPorts::ShowShortMessage(message, Tarsk::TextMstTable::GetText("GemShopItem_Membership_WallpaperNotice"));
        if (const auto data = Tarsk::MngSubscriptionData::MembershipData()) self->m_Choice.Initialize(*data);
        self->Refresh();
      }),
      // The transport has shown the result; the choice stays as it was.
      System::Action<Tarsk::RESULT_CODE>([self](Tarsk::RESULT_CODE) {
        if (self) self->SetGrayout(self->m_Choice.IsDecideGrayout());
      }));
}

// ---- card ----

void MembershipCardDialog::Initialize(std::shared_ptr<Tarsk::MembershipData> data) {
  m_membershipData = std::move(data);
  // With null data the texts and picture stay as they were, and OpenSelectWallpaperDialog does
  // nothing because it needs the stored data.
  if (!m_membershipData) return;
  m_View = MembershipCardView::Of(*m_membershipData, Tarsk::MngUserData::UserName());
  MembershipDialogsText(m_userNameText, m_View.userName);
  MembershipDialogsText(m_numberText, m_View.number);
  MembershipDialogsText(m_startDateText, m_View.startDate);
  MembershipDialogsText(m_wallpaperText, m_View.wallpaper ? Tarsk::TextMstTable::GetText("GemShopItem_Membership_WallpaperName",
                                                                                          m_View.wallpaper->Id())
                                                          : std::string());
  // The plain pointer is taken from m_View, a member, and not from a local view, so it does not
  // dangle once this method returns. It is null when the membership has no wallpaper, in which
  // case the name above is empty.
  const Tarsk::MembershipWallpaperMst* wallpaper = m_View.wallpaper.get();
  m_Background.Load(m_backgroundImage.Get(), [this, wallpaper](Tarsk::SpriteCallback done) {
    return Tarsk::ShopMembershipLoader::LoadWallpaperSprite(this, wallpaper, std::move(done));
  });
  Engine::Ref<MembershipCardDialog> self(this);
  if (m_wallpaperButton)
    m_wallpaperButton->SetOnClick(Action([self] {
      if (self) self->OpenSelectWallpaperDialog();
    }));
  if (m_closeButton)
    m_closeButton->SetOnClick(Action([self] {
      if (self) self->Close();
    }));
}

// The handler runs Initialize again with the manager's data, so the wallpaper's name and the
// background change together after a decision.
void MembershipCardDialog::OpenSelectWallpaperDialog() {
  if (!m_selectWallpaperDialog || !m_membershipData) return;
  Engine::Ref<MembershipCardDialog> self(this);
  m_selectWallpaperDialog->OnDecide = Action([self] {
    if (self) self->Initialize(Tarsk::MngSubscriptionData::MembershipData());
  });
  m_selectWallpaperDialog->Open();
  m_selectWallpaperDialog->Initialize(*m_membershipData, nullptr);
}

// ---- information ----

namespace {
// A static inside a function is created at its first use, so registering does not depend on the
// order in which globals are initialized.
Engine::Ref<MembershipInfoDialog>& MembershipInfoRegistered() {
  static Engine::Ref<MembershipInfoDialog> dialog;
  return dialog;
}
}  // namespace

// The latest registration replaces the one before; after registering null, OpenDialog only logs a
// warning.
void MembershipInfoDialog::Register(MembershipInfoDialog* dialog) { MembershipInfoRegistered() = Engine::Ref<MembershipInfoDialog>(dialog); }

MembershipInfoDialog* MembershipInfoDialog::Instance() { return MembershipInfoRegistered().Get(); }

void MembershipInfoDialog::OpenDialog(std::shared_ptr<Tarsk::MembershipData> data, TabIndex tab) {
  MembershipInfoDialog* dialog = Instance();
  if (!dialog) return Engine::Log::Warning("shop: no membership information dialog to open");
  Engine::Ref<MembershipInfoDialog> opened(dialog);
  // Opening waits for Initialize to complete, one frame later, so the dialog appears with its tab
  // already laid out.
  dialog->Initialize(std::move(data), tab, Action([opened] {
    if (opened) opened->Open();
  }));
}

// The data is stored first because the other overload and SwitchLayout read it from the member.
// Null is accepted: the unsubscribe button is then hidden and the rows are made without progress.
void MembershipInfoDialog::Initialize(std::shared_ptr<Tarsk::MembershipData> data, TabIndex tab, Action onComplete) {
  m_membershipData = std::move(data);
  Initialize(tab, std::move(onComplete));
}

void MembershipInfoDialog::Initialize(TabIndex tab, Action onComplete) {
  // Hides both views and empties m_Rows, so nothing of an earlier opening is seen during the frame
  // before the new layout.
  SwitchLayout(TabIndex::NONE);
  Engine::Ref<MembershipInfoDialog> self(this);
  for (std::size_t i = 0; i < m_tabButtons.size(); ++i)
    if (m_tabButtons[i])
      m_tabButtons[i]->SetOnClick(Action([self, i] {
        if (self) self->SwitchLayout(static_cast<TabIndex>(i));
      }));
  // Has to follow the switch to NONE above, which overwrites m_currentTabIndex; the delayed layout
  // below reads the wanted tab from it.
  m_currentTabIndex = tab;
  if (m_closeButton)
    m_closeButton->SetOnClick(Action([self] {
      if (self) self->Close();
    }));
  // The membership row may be missing; the summary is then empty and the banner loader receives
  // null.
  const auto mst = Tarsk::BillingSubscriptionMstTable::GetMembershipMst(Tarsk::ShopUtils::CheckRejectPurchaseFlag());
  MembershipDialogsText(m_summaryText, mst ? mst->Summary() : std::string());
  m_Banner.Load(m_bannerImage.Get(), [this, mst](Tarsk::SpriteCallback done) {
    return Tarsk::ShopMembershipLoader::LoadInfoBannerSprite(this, mst.get(), std::move(done));
  });
  MembershipDialogsShow(m_unsubscribeButton, m_membershipData != nullptr);
  // How to cancel is told by the platform account's page, in the device's browser.
  if (auto* unsubscribe = UnsubscribeButton())
    unsubscribe->SetOnClick(Action([] { Tarsk::Network::ApplicationPorts::OpenURL(Tarsk::UrlMstTable::GetUrl("Membership_PlayAccount")); }));
  if (m_achievementButton)
    m_achievementButton->SetOnClick(Action([self] {
      if (self) self->OpenMissionScreen();
    }));
  // Two calls within one frame get, say, numbers 1 and 2: the first callback finds 2 and skips the
  // layout, yet still completes, so no caller is left waiting. A tab pressed during that frame is
  // respected, because the callback lays out m_currentTabIndex and not the tab passed in.
  const std::uint64_t request = ++m_InitializeRequest;
  Fenlow::CoroutineManager::CallWaitForOneFrame(Action([self, request, onComplete] {
    if (self && self->m_InitializeRequest == request) self->SwitchLayout(self->m_currentTabIndex);
    onComplete.Call();
  }));
}

// The callback given to the mission screen captures nothing of this dialog: it goes through
// OpenDialog, which looks up the registered dialog and starts on the summary with newly fetched
// data.
void MembershipInfoDialog::OpenMissionScreen() {
  Close();
  MissionScene::Open(MissionTabType::Subscription,
                     Action([] { OpenDialog(Tarsk::MngSubscriptionData::MembershipData(), TabIndex::SUMMARY); }));
}

// Login bonus and missions share one list view and differ only in the rows made for them. The rows
// are cleared first, so SUMMARY and NONE end with none and return before the list is touched.
void MembershipInfoDialog::SwitchLayout(TabIndex tab) {
  m_currentTabIndex = tab;
  if (m_achievementButton) m_achievementButton->sceneObject()->SetActive(tab == TabIndex::MISSION);
  for (std::size_t i = 0; i < m_tabSelected.size(); ++i) MembershipDialogsShow(m_tabSelected[i], static_cast<int>(i) == static_cast<int>(tab));
  MembershipDialogsShow(m_summaryView, tab == TabIndex::SUMMARY);
  MembershipDialogsShow(m_listView, tab == TabIndex::LOGIN_BONUS || tab == TabIndex::MISSION);
  const auto mst = Tarsk::BillingSubscriptionMstTable::GetMembershipMst(Tarsk::ShopUtils::CheckRejectPurchaseFlag());
  const std::string label = mst ? mst->Label() : std::string();
  m_Rows.clear();
  if (tab == TabIndex::LOGIN_BONUS)
    m_Rows = MembershipInfoRows::LoginBonus(label, m_membershipData ? &m_membershipData->LoginBonusProgress() : nullptr);
  else if (tab == TabIndex::MISSION)
    m_Rows = MembershipInfoRows::Missions(label, m_membershipData.get());
  if (!m_list || m_Rows.empty()) return;
  Engine::Ref<MembershipInfoDialog> self(this);
  m_list->OnInitializeItem = System::Action<Tarsk::ScrollItemBase*>([self](Tarsk::ScrollItemBase* item) {
    auto* row = dynamic_cast<MembershipInfoScrollItem*>(item);
    if (!self || !row) return;
    const auto i = static_cast<std::size_t>(row->Index());
    // The bound is checked at binding time, since m_Rows may have been cleared or shortened by a
    // later tab switch.
    if (i < self->m_Rows.size()) row->Initialize(self->m_Rows[i]);
  });
  m_list->Create(static_cast<int>(m_Rows.size()), 0, nullptr, false);
}

LUMEVA_COMPONENT_DEFINE(MembershipInfoScrollItem, "Lumeva.MembershipInfoScrollItem", m_TitleText, m_RewardText, m_StateText, m_SecondBackground,
                        m_SelectedFrame, m_InUseMask, m_Button, m_Image);
LUMEVA_COMPONENT_DEFINE(MembershipSelectWallpaperDialog, "Lumeva.MembershipSelectWallpaperDialog", m_scroll, m_decideButton, m_closeButton);
LUMEVA_COMPONENT_DEFINE(MembershipCardDialog, "Lumeva.MembershipCardDialog", m_userNameText, m_numberText, m_startDateText, m_wallpaperText,
                        m_wallpaperButton, m_closeButton, m_selectWallpaperDialog, m_backgroundImage);
LUMEVA_COMPONENT_DEFINE(MembershipInfoDialog, "Lumeva.MembershipInfoDialog", m_summaryText, m_bannerImage, m_summaryView, m_listView,
                        m_unsubscribeButton, m_list, m_tabButtons, m_tabSelected, m_closeButton, m_achievementButton);

}  // namespace Lumeva

namespace Tarsk::UI {

void PassContentsDialog::Setup(const Lumeva::ShopGemData& shopGemData) {
  for (const auto& container : {m_BuyRewardObj, m_LoginRewardObj}) {
    if (!container) continue;
    // Runs from last to first because DestroyImmediate shrinks the child list at once: with three
    // children it visits 2, 1, 0, whereas counting up would skip one. Immediate removal also keeps
    // old lines out of the new layout.
    for (int i = container->childCount() - 1; i >= 0; --i) Engine::Object::DestroyImmediate(container->GetChild(i)->sceneObject());
  }
  m_Lines = Lumeva::PassContentsLines::Of(shopGemData);
  // The template is active only while lines are cloned from it, so the copies come out visible and
  // the template itself does not show among them.
  if (m_CreateObj) m_CreateObj->SetActive(true);
  if (m_PassItemNameText) m_PassItemNameText->SetText(m_Lines.name);
  for (const auto& line : m_Lines.buyLines) AddLine(m_BuyRewardObj.Get(), line);
  for (const auto& line : m_Lines.freeGemLines) AddLine(m_LoginRewardObj.Get(), line);
  if (m_CreateObj) m_CreateObj->SetActive(false);
  Engine::Ref<PassContentsDialog> self(this);
  if (m_CloseButton)
    m_CloseButton->SetOnClick(System::Action<>([self] {
      if (self) self->Close();
    }));
  RequestLayout();
}

// Adds one line by cloning the template into the container. Depth and scale are reset so the line
// lies flat at normal size whatever the template had; x and y are kept.
void PassContentsDialog::AddLine(Engine::Transform* container, const std::string& text) {
  if (!m_CreateObj || !container) return;
  Engine::SceneObject* line = Engine::SceneObject::Instantiate(m_CreateObj.Get(), container);
  Engine::Transform* at = line->transform();
  const Engine::Vector3 position = at->localPosition();
  at->setLocalPosition({position.x, position.y, 0});
  at->setLocalScale(Engine::Vector3::one());
  if (auto* label = line->GetComponentInChildren<Tarsk::TextMeshUI>(true)) label->SetText(text);
}

// Setup may have run before the dialog was opened, so the layout is requested again. If both fall
// in one frame, the newer request number makes it a single layout.
void PassContentsDialog::DoOnOpen() {
  DialogBase::DoOnOpen();
  RequestLayout();
}

void PassContentsDialog::RequestLayout() {
  // Only the latest request lays out: a second Setup before the frame ends wins.
  const std::uint64_t request = ++m_LayoutRequest;
  Engine::Ref<PassContentsDialog> self(this);
  Fenlow::CoroutineManager::CallWaitForOneFrame(System::Action<>([self, request] {
    if (self && self->m_LayoutRequest == request) self->Layout();
  }));
}

// Chooses between a scrolling and a centred block. A block 900 high in a viewport of 600 hangs
// from the top centre with the scrollbar shown; one of 400 is centred without it. Equal heights do
// not scroll, and without a viewport the block is centred.
void PassContentsDialog::Layout() {
  Engine::RectTransform* block = m_SetContentsObj.Get();
  Tarsk::ScrollRectUI* view = m_ScrollRect.Get();
  if (!block || !view) return;
  // The new lines must be laid out before the height is read below, or the comparison would use
  // the size of the old contents.
  Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(block);
  // Speed left over from an earlier drag would otherwise carry the block away from the position
  // set here.
  view->StopMovement();
  const Engine::RectTransform* viewport = view->viewRect();
  const bool scrolls = viewport && block->rect().height > viewport->rect().height;
  const Engine::Vector2 anchor = scrolls ? Engine::Vector2{0.5f, 1} : Engine::Vector2{0.5f, 0.5f};
  // With anchors and pivot at the same point, a zero position puts the block's top centre, or its
  // middle, exactly on that point of its parent.
  block->setAnchorMin(anchor);
  block->setAnchorMax(anchor);
  block->setPivot(anchor);
  block->setAnchoredPosition(Engine::Vector2::zero());
  if (auto* bar = view->verticalScrollbar()) bar->sceneObject()->SetActive(scrolls);
  // 1 is the top end, so long contents start at their first line.
  view->setVerticalNormalizedPosition(1);
}

void PassContentsDialog::ViewObject() {
  // A size delta of zero makes the rectangle exactly as large as the area its anchors span.
  if (m_ScrollObj) m_ScrollObj->setSizeDelta(Engine::Vector2::zero());
}

LUMEVA_COMPONENT_DEFINE(PassContentsDialog, "Tarsk.UI.PassContentsDialog", m_PassItemNameText, m_CreateObj, m_BuyRewardObj,
                        m_LoginRewardObj, m_SetContentsObj, m_ScrollObj, m_ScrollRect, m_CloseButton);

}  // namespace Tarsk::UI
