/*
 * Shows a gacha offer's details in a dialog of up to three tabs: description, rates and fixed
 * rates. Open loads the dialog scene if needed and hands the offer to OpenOffer, which wires the
 * pages and tabs; DoOnOpen then selects the first tab to show. A rate page turns its sets into row
 * tables, and ShowTable and ShowWindow lay out just the rows near the visible area, reusing row
 * views while LateUpdate follows the scroll. Each row fills itself through asynchronous steps, so
 * callbacks hold a Ref and check it before touching the object.
 */
#include "lumeva/gacha/GachaDetailDialog.h"

#include "engine/Log.h"
#include "engine/layout/HorizontalOrVerticalLayoutGroup.h"
#include "fenlow/text/Format.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "fenlow/tasks/TaskSequence.h"
#include "fenlow/time/GameTime.h"
#include "system/EnumTraits.h"
#include "system/Statics.h"
#include "tarsk/scene/MicroSceneOverlay.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/gacha/LotteryTables.h"

namespace Lumeva::Scenes::Gacha {

using Tarsk::TextMstTable;
using ListItemType = GachaDetailListItemData::ListItemType;

namespace {
template <class T>
void Show(const Engine::Ref<T>& ref, bool active) {
  // A null ref is skipped, so callers can pass optional widgets unchecked. A component is toggled
  // through the scene object that owns it.
  if (!ref) return;
  if constexpr (std::is_same_v<T, Engine::SceneObject>) ref->SetActive(active);
  else ref->sceneObject()->SetActive(active);
}
}  // namespace

// Fills the texts and the character image as two parallel tasks; onComplete is handed to the
// group, not to either task. A null card gives "[]" as the photo name and an empty character name,
// and starts no image load.
void GachaDetailMemberItem::SetMember(const CardPtr& cardData, const std::string& rateText, System::Action<> onComplete,
                                      System::Action<CardPtr> onClickInfo) {
  Fenlow::ParallelTask tasks;
  Engine::Ref<GachaDetailMemberItem> self(this);
  tasks.Push(Fenlow::TaskSequence::Task([self, cardData, rateText, onClickInfo](System::Action<> done) {
    // Each path through a task has to call done, because the row that contains this item becomes
    // visible again only in the completion of its steps.
    if (!self) return done.Call();
    if (self->m_cardTypeIcon && cardData) self->m_cardTypeIcon->OnReceive(cardData->CardType(), {});
    if (self->m_photoName) self->m_photoName->SetText("[" + (cardData ? cardData->CardName() : std::string()) + "]");
    if (self->m_charaName) self->m_charaName->SetText(cardData ? cardData->CharacterMst().Name() : std::string());
    if (self->m_rate) self->m_rate->SetText(TextMstTable::GetText("Common_Percent", rateText));
    if (self->m_infoButton) {
      self->m_infoButton->SetOnClick({});
      // Row views are reused for other cards while scrolling, so the handler is replaced on each
      // fill and captures the card of this fill.
      self->m_infoButton->SetOnClick([onClickInfo, cardData] { onClickInfo.Call(cardData); });
      self->m_infoButton->sceneObject()->SetActive(static_cast<bool>(onClickInfo));
    }
    done.Call();
  }));
  tasks.Push(Fenlow::TaskSequence::Task([self, cardData](System::Action<> done) {
    if (!self || !self->m_charaImageIcon || !cardData) return done.Call();
    self->m_charaImageIcon->SetVisibility(UI::CharaImageIcon::Visibility::IconOnly);
    self->m_charaImageIcon->Initialize(*cardData, std::move(done));
  }));
  tasks.Process(std::move(onComplete));
}

void GachaDetailMemberItem::SetTextEnable(bool enable) {
  // The list holds addresses, so the refs are not copied; all three members must have the same
  // type for the list to deduce.
  for (const auto* text : {&m_photoName, &m_charaName, &m_rate})
    if (*text) (*text)->SetTextEnable(enable);
}

// ShowTable asks the row template for this height to compute offsets without creating the row. The
// choice by type has to match the one in SetActive, or the computed offsets drift from the real
// layout. A configured height of 0 or less means the current rect height is used.
float GachaDetailListItem::HeightOf(ListItemType type) {
  const float height = type == ListItemType::CARD ? m_CardHeight : m_LineHeight;
  return height > 0 ? height : rectTransform()->sizeDelta().y;
}

void GachaDetailListItem::SetAlpha(float alpha) {
  if (m_canvasGroup) m_canvasGroup->setAlpha(alpha);
}

// Switches the parts to match m_data.Type, so m_data must be set first. A RARITY_RATE row shows
// the rarity icon as well as its rate, while a RARITY row shows the icon alone.
void GachaDetailListItem::SetActive() {
  const ListItemType type = m_data.Type;
  const bool rarity = type == ListItemType::RARITY || type == ListItemType::RARITY_RATE;
  Show(m_memberItem, type == ListItemType::CARD);
  Show(m_rarity, rarity);
  Show(m_rarityRate, type == ListItemType::RARITY_RATE);
  Show(m_title, type == ListItemType::TITLE);
  Show(m_TitleBack, type == ListItemType::TITLE);
  Show(m_RarityBack, rarity);
  const float height = type == ListItemType::CARD ? m_CardHeight : m_LineHeight;
  if (height > 0) {
    auto size = rectTransform()->sizeDelta();
    size.y = height;
    rectTransform()->setSizeDelta(size);
  }
}

// Can be called again on the same view with another row. The data is copied into m_data before the
// steps start, since they read it from there and not from the caller's table.
void GachaDetailListItem::Initialize(const GachaDetailListItemData& data,
                                     System::Action<GachaDetailMemberItem::CardPtr> onClickInfo) {
  m_data = data;
  Engine::Ref<GachaDetailListItem> self(this);
  Fenlow::StepTask steps;
  steps.Push(Fenlow::TaskSequence::Task([self](System::Action<> done) {
    if (self) {
      // The row is transparent while its content is being filled, so a card whose image is still
      // loading does not show half finished; the completion below restores alpha 1.
      self->SetAlpha(0);
      self->SetActive();
    }
    done.Call();
  }));
  steps.Push(Fenlow::TaskSequence::Task([self, onClickInfo](System::Action<> done) {
    if (!self) return done.Call();
    const GachaDetailListItemData& row = self->m_data;
    switch (row.Type) {
      case ListItemType::TITLE:
        Show(self->m_underLine, true);
        if (self->m_title) self->m_title->SetText(row.Title);
        return done.Call();
      case ListItemType::RARITY:
      case ListItemType::RARITY_RATE:
        Show(self->m_underLine, false);
        if (self->m_rarity)
          self->m_rarity->setSprite(self->m_raritySprites ? self->m_raritySprites->GetSprite(row.Rarity) : nullptr);
        if (self->m_rarityRate) self->m_rarityRate->SetText(TextMstTable::GetText("Common_Percent", row.RateString()));
        return done.Call();
      case ListItemType::CARD:
        Show(self->m_underLine, row.IsUnderBar);
        if (!self->m_memberItem) return done.Call();
        // done is passed on to SetMember, so this step ends when the member item has finished.
        // That is why this path returns without calling done itself.
        self->m_memberItem->SetMember(row.Data ? row.Data->CardData() : nullptr, row.RateString(), std::move(done), onClickInfo);
        return;
    }
    done.Call();
  }));
  steps.Process(Action([self] {
    if (self) self->SetAlpha(1);
  }));
}

namespace {
using DetailOverlay = Tarsk::MicroSceneOverlay<GachaDetailDialog>;
// Holds the dialog that GetPickupMemberDialog copies from. It is shared by all instances of the
// detail dialog, and the reset handler is registered once, on first use.
Engine::Ref<PickupMemberDialog>& PickupSource() {
  static Engine::Ref<PickupMemberDialog> source;
  static System::StaticReset reset([] { source = nullptr; });
  return source;
}
}  // namespace

GachaDetailDialog* GachaDetailDialog::Instance() { return DetailOverlay::Instance(); }
void GachaDetailDialog::SetPickupMemberSource(PickupMemberDialog* source) { PickupSource() = source; }

// onComplete runs after a failed load too, so callers must check Instance() themselves, as Open
// does. A loaded dialog is kept inactive until it is opened.
void GachaDetailDialog::Load(System::Action<> onComplete) {
  DetailOverlay::Load(Tarsk::SceneType::GachaDetailDialogScene, System::Action<GachaDetailDialog*>([onComplete](GachaDetailDialog* dialog) {
                        if (dialog) dialog->sceneObject()->SetActive(false);
                        else Engine::Log::Error("gacha detail: the dialog could not be loaded");
                        onComplete.Call();
                      }));
}

void GachaDetailDialog::Open(const std::shared_ptr<Tarsk::IGachaData>& data, SelectTabType selectTabType) {
  if (!data) return;
  // The lambda captures the shared_ptr by value, which keeps the offer alive until loading ends.
  Load(System::Action<>([data, selectTabType] {
    if (auto* dialog = Instance()) dialog->OpenOffer(data, selectTabType);
  }));
}

// Creates the copy on first use and keeps it for later taps until DoOnClosed. Returns null if no
// source was set or the copy lacks the component.
PickupMemberDialog* GachaDetailDialog::GetPickupMemberDialog() {
  if (!m_pickupMemberDialog && PickupSource()) {
    // Over the detail dialog, in its scene.
    auto* copy = Engine::SceneObject::Instantiate(PickupSource()->sceneObject(), transform()->parent());
    m_pickupMemberDialog = copy ? copy->GetComponent<PickupMemberDialog>() : nullptr;
  }
  return m_pickupMemberDialog.Get();
}

void GachaDetailDialog::DoOnClosed() {
  // The copy hangs under this dialog's parent, not under the dialog, so it has to be destroyed
  // separately. Clearing the ref lets the next opening create a new one.
  if (m_pickupMemberDialog) Engine::Object::Destroy(m_pickupMemberDialog->sceneObject());
  m_pickupMemberDialog = nullptr;
  Tarsk::DialogBase::DoOnClosed();
}

// Prepares all state before DialogBase::Open, because DoOnOpen relies on the page count, the page
// refs and the wanted tab. Offers are compared by pointer: reopening the same object keeps the
// pages already filled, and OnSelectedTap then goes through UpdateUI.
void GachaDetailDialog::OpenOffer(const std::shared_ptr<Tarsk::IGachaData>& data, SelectTabType selectTabType) {
  if (!data) return;
  // Another offer object than the one shown last: every page is filled anew on its selection.
  if (data != m_GachaData)
    for (bool& init : m_pageInit) init = false;
  m_GachaData = data;
  m_rate.root = m_RatePage;
  m_rate.rowTemplate = m_RowTemplate;
  m_rate.content = m_RateContent;
  m_fixedRate.root = m_FixedRatePage;
  m_fixedRate.rowTemplate = m_FixedRowTemplate;
  m_fixedRate.content = m_FixedRateContent;
  m_rate.stepButtons = m_StepButtons;
  m_fixedRate.stepButtons = m_FixedStepButtons;
  // This flag makes the fixed rate page list only sets that have an ensured slot and is passed on
  // when its tables are built.
  m_fixedRate.ensuredSlot = true;
  m_rate.view = m_RateView;
  m_fixedRate.view = m_FixedRateView;
  const auto row = Tarsk::LotteryMstTable::Get(data->MasterLotteryId());
  m_IsStepup = data->Type() == Tarsk::LOTTERY_TYPE::STEP_UP;
  // Without a lottery row, or with a category other than 1, only the description page exists.
  // Category 1 adds the rate page, and HasEnsure adds the fixed rate page: 2 pages without it, 3
  // with it.
  m_pageCount = !row || row->Category() != 1 ? 1 : data->HasEnsure() ? 3 : 2;
  Engine::Ref<GachaDetailDialog> self(this);
  for (std::size_t i = 0; i < m_TabButtons.size(); ++i) {
    if (!m_TabButtons[i]) continue;
    // With a single page no tab button is shown, as there is nothing to switch to.
    Show(m_TabButtons[i], m_pageCount > 1 && static_cast<int>(i) < m_pageCount);
    const int index = static_cast<int>(i);
    m_TabButtons[i]->SetOnClick([self, index] {
      if (self) self->OnSelectedTap(index);
    });
  }
  Show(m_DescriptionPage, false);
  Show(m_RatePage, false);
  Show(m_FixedRatePage, false);
  if (m_FixedRateTabText)
    m_FixedRateTabText->SetText(TextMstTable::GetText(m_IsStepup ? "GachaFixedRateDetail_TabTitleStepup" : "GachaFixedRateDetail_TabTitle"));
  // With -1 PageAt returns null, so LateUpdate leaves the pages alone until DoOnOpen selects one.
  m_selected = -1;
  m_selectTabType = selectTabType;
  DialogBase::Open();
}

void GachaDetailDialog::DoOnOpen() {
  m_selected = -1;
  for (const auto& selected : m_TabSelected) Show(selected, false);
  OnSelectedTap(static_cast<int>(m_selectTabType));
}

void GachaDetailDialog::DoOnOpened() {
  for (int i = 0; i < m_pageCount; ++i) ResetScrollPosition(i);
}

GachaDetailDialog::RatePage* GachaDetailDialog::PageAt(int index) {
  return index == 1 ? &m_rate : index == 2 ? &m_fixedRate : nullptr;
}

// Returns a reference, so the description page and the unselected state need a static empty vector
// to refer to.
const std::vector<GachaDetailListItemData>& GachaDetailDialog::Rows() const {
  static const std::vector<GachaDetailListItemData> none;
  return m_selected == 1 ? m_rate.rows : m_selected == 2 ? m_fixedRate.rows : none;
}

const std::vector<Engine::Ref<GachaDetailRateStepButton>>& GachaDetailDialog::StepButtons() const {
  static const std::vector<Engine::Ref<GachaDetailRateStepButton>> none;
  return m_selected == 1 ? m_rate.stepButtons : m_selected == 2 ? m_fixedRate.stepButtons : none;
}

// Index of the row in the first view, counting the spare row kept above the visible ones. An
// active view k in RowViews() shows Rows()[FirstShownRow() + k]; views beyond the window are
// inactive.
int GachaDetailDialog::FirstShownRow() const { return m_selected == 1 ? m_rate.first : m_selected == 2 ? m_fixedRate.first : 0; }

const std::vector<Engine::Ref<GachaDetailListItem>>& GachaDetailDialog::RowViews() const {
  static const std::vector<Engine::Ref<GachaDetailListItem>> none;
  return m_selected == 1 ? m_rate.views : m_selected == 2 ? m_fixedRate.views : none;
}

// An index outside 0 to m_pageCount - 1 is ignored and the current selection stays. A page is
// filled on its first selection for an offer and only refreshed on later ones.
void GachaDetailDialog::OnSelectedTap(int selectedIndex) {
  if (selectedIndex < 0 || selectedIndex >= m_pageCount) return;
  m_selected = selectedIndex;
  const char* title = selectedIndex == 0   ? "GachaDetail_TabTitle"
                      : selectedIndex == 1 ? "GachaRateDetail_TabTitle"
                      : m_IsStepup         ? "GachaFixedRateDetail_TabTitleStepup"
                                           : "GachaFixedRateDetail_TabTitle";
  if (m_TitleText) m_TitleText->SetText(TextMstTable::GetText(title));
  for (std::size_t i = 0; i < m_TabSelected.size(); ++i) Show(m_TabSelected[i], static_cast<int>(i) == selectedIndex);
  Show(m_DescriptionPage, selectedIndex == 0);
  if (selectedIndex == 0) ResetDescriptionPosition();
  Show(m_RatePage, selectedIndex == 1);
  Show(m_FixedRatePage, selectedIndex == 2);
  auto& init = m_pageInit[selectedIndex];
  if (init) {
    UpdateUI(selectedIndex);
  } else {
    init = true;
    SetUI(selectedIndex);
  }
  // Page 0 has no RatePage and is skipped here; its scroll position is handled by
  // ResetDescriptionPosition.
  for (int i = 0; i < m_pageCount; ++i) ResetScrollPosition(i);
}

void GachaDetailDialog::SetUI(int index) {
  if (index == 0) return FillDescription();
  if (auto* page = PageAt(index)) FillRates(*page);
}

void GachaDetailDialog::UpdateUI(int index) {
  // A step-up offer returns to its first listed step; other offers keep what they show.
  auto* page = PageAt(index);
  if (!page || !m_GachaData || m_GachaData->Type() != Tarsk::LOTTERY_TYPE::STEP_UP) return;
  const auto setupList = CreateSetupList(*page);
  if (!setupList.empty()) SelectSetupIndex(*page, 0, setupList.front());
}

// Only moves the content. If the rows drawn belong to another offset, LateUpdate notices the
// difference on the selected page and redraws the window.
void GachaDetailDialog::ResetScrollPosition(int index) {
  auto* page = PageAt(index);
  if (!page || !page->content) return;
  auto position = page->content->anchoredPosition();
  position.y = 0;
  page->content->setAnchoredPosition(position);
}

void GachaDetailDialog::ResetDescriptionPosition() {
  Engine::Ref<GachaDetailDialog> self(this);
  CallWaitForOneFrame(System::Action<>([self] {
    if (!self || !self->m_DescriptionContent) return;
    auto position = self->m_DescriptionContent->anchoredPosition();
    position.y = 0;
    self->m_DescriptionContent->setAnchoredPosition(position);
  }));
}

void GachaDetailDialog::FillDescription() {
  // The layout is off while the texts change and comes back one frame later, so it arranges the
  // description with the new texts in place.
  if (m_DescriptionLayout) m_DescriptionLayout->setEnabled(false);
  if (!m_GachaData) return;
  Engine::Ref<GachaDetailDialog> self(this);
  CallWaitForOneFrame(System::Action<>([self] {
    if (self && self->m_DescriptionLayout) self->m_DescriptionLayout->setEnabled(true);
  }));
  const Tarsk::GachaInfoData* info = m_GachaData->Info();
  if (m_DescriptionText) m_DescriptionText->SetText(info ? info->DetailText() : std::string());
  if (m_NotesText) m_NotesText->SetText(info ? info->CautionText() : std::string());
  // A start-dash offer has no period row; an offer without end, and an item gacha whose start
  // is not set, runs without limit.
  const bool startdash = !info || info->IsStartdashLimited();
  Show(m_PeriodObj, !startdash);
  // startdash is also true when info is null, so info can be dereferenced freely below this line.
  if (startdash || !m_PeriodText) return;
  const auto row = Tarsk::LotteryMstTable::Get(m_GachaData->MasterLotteryId());
  const bool itemWithoutStart = row && row->Category() == 2 && info->StartTime().UnixTime() < 1;
  if (!info->IsLimited() || itemWithoutStart)
    m_PeriodText->SetText(TextMstTable::GetText("Common_ExpireDateInfinity"));
  else
    m_PeriodText->SetText(TextMstTable::GetText("Common_Period", Tarsk::GachaInfoDataExtensions::ToStartTimeText(info),
                                                Tarsk::GachaInfoDataExtensions::ToEndTimeText(info)));
}

namespace {
// Gives 0 when the price list is empty or its first entry is null.
std::uint32_t FirstPriceNumber(const Tarsk::IGachaSetData& set) {
  const auto prices = set.PriceList();
  return prices.empty() || !prices.front() ? 0 : prices.front()->Number();
}
bool HasPriceNumberOne(const Tarsk::IGachaSetData& set) {
  for (const auto& price : set.PriceList())
    if (price && price->Number() == 1) return true;
  return false;
}
}  // namespace

// Rebuilds a page for the current offer. The buttons are hidden first because an earlier offer may
// have used more of them than this one will.
void GachaDetailDialog::FillRates(RatePage& page) {
  for (const auto& button : page.stepButtons) {
    if (!button) continue;
    button->sceneObject()->SetActive(false);
    Show(Engine::Ref<Engine::SceneObject>(button->SelectArrow()), false);
  }
  page.allData.clear();
  if (!m_GachaData) {
    FitViewToSteps(page, false);
    return ShowTable(page, {});
  }
  const auto sets = m_GachaData->GachaSetDataList();
  // Tables are keyed by the set's position in the offer; a null set leaves its key out, which the
  // lookup below allows for.
  for (std::size_t i = 0; i < sets.size(); ++i)
    if (sets[i]) page.allData[static_cast<int>(i)] = CreateRateTable(*sets[i], FirstPriceNumber(*sets[i]), page.ensuredSlot);
  int shown = 0;
  // Step numbers start at 1 and keys at 0, so step 3 looks up key 2. This table stays on screen
  // only if the offer has no listed steps; otherwise the loop below replaces it with that of the
  // first step.
  if (const auto* stepup = dynamic_cast<const Tarsk::StepupGachaData*>(m_GachaData.get())) shown = stepup->StepNo() - 1;
  const auto it = page.allData.find(shown);
  ShowTable(page, it != page.allData.end() ? it->second : std::vector<GachaDetailListItemData>{});
  const bool stepOffer = dynamic_cast<const Tarsk::IStepGachaData*>(m_GachaData.get()) != nullptr;
  const auto setupList = stepOffer ? CreateSetupList(page) : std::vector<Tarsk::IGachaSetData*>{};
  FitViewToSteps(page, !setupList.empty());
  // A step offer opens on the table of its first listed step.
  Engine::Ref<GachaDetailDialog> self(this);
  RatePage* pagePtr = &page;
  for (std::size_t i = 0; i < setupList.size(); ++i) {
    Tarsk::IGachaSetData* set = setupList[i];
    const auto* step = dynamic_cast<const Tarsk::StepupGachaSetData*>(set);
    const int index = static_cast<int>(i);
    // Done before the button check, so the first step's table appears even if the page has no
    // button for it.
    if (i == 0) SelectSetupIndex(page, 0, set);
    if (i >= page.stepButtons.size() || !page.stepButtons[i]) {
      Engine::Log::Warning("gacha detail: no step button for step " + std::to_string(step ? step->StepNo() : index + 1));
      continue;
    }
    auto& button = page.stepButtons[i];
    button->sceneObject()->SetActive(true);
    // A set without a step number of its own is labelled by its place in the list, so index 0
    // becomes 1.
    button->Setup(step ? step->StepNo() : index + 1);
    // pagePtr points to a member of the dialog, so the check of self covers it as well.
    button->OnClick = System::Action<>([self, pagePtr, index, set] {
      if (self) self->SelectSetupIndex(*pagePtr, index, set);
    });
  }
}

// Keeps the sets that have a price numbered 1 and, on the fixed rate page, an ensured slot. A
// position in this list is therefore not a step number: if only step 3 qualifies, it sits at index
// 0 and uses the first button, labelled 3.
std::vector<Tarsk::IGachaSetData*> GachaDetailDialog::CreateSetupList(const RatePage& page) const {
  std::vector<Tarsk::IGachaSetData*> list;
  if (!m_GachaData) return list;
  for (auto* set : m_GachaData->GachaSetDataList()) {
    if (!set || !HasPriceNumberOne(*set)) continue;
    if (page.ensuredSlot && !set->GetHasEnsure(1)) continue;
    list.push_back(set);
  }
  return list;
}

// index is the position in the list from CreateSetupList, which is also the position of the step
// button. The table is built anew on each call, and the list returns to its top.
void GachaDetailDialog::SelectSetupIndex(RatePage& page, int index, Tarsk::IGachaSetData* setData) {
  for (std::size_t i = 0; i < page.stepButtons.size(); ++i)
    if (page.stepButtons[i]) Show(Engine::Ref<Engine::SceneObject>(page.stepButtons[i]->SelectArrow()), static_cast<int>(i) == index);
  auto& table = page.allData[index];
  table = setData ? CreateRateTable(*setData, FirstPriceNumber(*setData), page.ensuredSlot) : std::vector<GachaDetailListItemData>{};
  ShowTable(page, table);
  if (page.content) {
    auto position = page.content->anchoredPosition();
    position.y = 0;
    page.content->setAnchoredPosition(position);
  }
}

namespace {
// The spacing of the list's layout between rows.
float RowSpacing(Engine::RectTransform* content) {
  auto* layout = content ? content->sceneObject()->GetComponent<Engine::VerticalLayoutGroup>() : nullptr;
  return layout ? layout->spacing() : 0.0f;
}
Engine::RectTransform* MakeSpacer(Engine::Transform* parent, const char* name) {
  auto* spacer = Engine::SceneObject::CreateUI(name);
  spacer->transform()->SetParent(parent, false);
  return dynamic_cast<Engine::RectTransform*>(spacer->transform());
}
}  // namespace

// Replaces the page's rows and computes where each one starts. For heights 40, 100, 100 and a
// spacing of 10, top becomes 0, 50, 160, 270. Entry i is the top of row i, and top[i + 1] -
// spacing is its bottom; the last entry includes one spacing that follows no laid-out row.
void GachaDetailDialog::ShowTable(RatePage& page, const std::vector<GachaDetailListItemData>& table) {
  page.rows = table;
  if (!page.rowTemplate) return;
  page.rowTemplate->sceneObject()->SetActive(false);
  const float spacing = RowSpacing(page.content.Get());
  page.top.assign(page.rows.size() + 1, 0.0f);
  for (std::size_t i = 0; i < page.rows.size(); ++i)
    page.top[i + 1] = page.top[i] + page.rowTemplate->HeightOf(page.rows[i].Type) + spacing;
  // Every view shows its row anew.
  page.viewRow.assign(page.views.size(), -1);
  // ShowWindow never stores a negative offset, so -1 cannot be mistaken for a position already
  // drawn.
  page.shownOffset = -1;
  ShowWindow(page);
}

// Draws the rows around the current scroll offset. Take ten rows of height 100, spacing 10, a view
// of 300 and offset 250: rows 2 to 5 touch the view, and the spare rows widen this to 1 to 6. The
// spacers are then 100 high above (row 0) and 320 below (three rows and two gaps), so the content
// keeps its full height.
void GachaDetailDialog::ShowWindow(RatePage& page) {
  if (!page.rowTemplate) return;
  Engine::Transform* parent = page.content ? static_cast<Engine::Transform*>(page.content.Get()) : page.rowTemplate->transform()->parent();
  // Pulling the list past its top gives a negative position, which is treated as the top.
  const float offset = page.content ? std::max(0.0f, page.content->anchoredPosition().y) : 0.0f;
  const float viewHeight = page.view ? page.view->rect().height : 0.0f;
  const int count = static_cast<int>(page.rows.size());
  const float spacing = RowSpacing(page.content.Get());
  // The rows that reach into the view, and one more on each side.
  int first = 0;
  while (first < count && page.top[first + 1] - spacing < offset) ++first;
  int last = first;
  while (last + 1 < count && page.top[last + 1] <= offset + viewHeight) ++last;
  first = std::max(0, first - 1);
  // An empty table gives last = -1 and so a window of no rows. An offset beyond the end still
  // shows the last row.
  last = count == 0 ? -1 : std::min(count - 1, last + 1);
  page.first = first;
  page.shownOffset = offset;
  const std::size_t shown = last < first ? 0 : static_cast<std::size_t>(last - first + 1);
  // The pool only grows; surplus views are deactivated further down and wait for a larger window.
  // viewRow must grow together with views, since both are indexed by k.
  while (page.views.size() < shown) {
    auto* copy = Engine::SceneObject::Instantiate(page.rowTemplate->sceneObject(), parent);
    page.views.emplace_back(copy->GetComponent<GachaDetailListItem>());
    page.viewRow.push_back(-1);
  }
  if (!page.topPad) page.topPad = MakeSpacer(parent, "RowsAbove");
  if (!page.bottomPad) page.bottomPad = MakeSpacer(parent, "RowsBelow");
  // The spacers take the place of the rows outside the window (less the spacing the layout
  // puts after a spacer).
  const float above = first > 0 ? page.top[first] - spacing : 0.0f;
  const float below = last + 1 < count ? page.top[count] - page.top[last + 1] - spacing : 0.0f;
  // An unneeded spacer is deactivated and not just given height 0, because the layout would still
  // add its spacing next to an active one.
  page.topPad->sceneObject()->SetActive(first > 0);
  page.topPad->setSizeDelta({1, above});
  page.topPad->SetSiblingIndex(0);
  Engine::Ref<GachaDetailDialog> self(this);
  for (std::size_t k = 0; k < page.views.size(); ++k) {
    auto& view = page.views[k];
    if (!view) continue;
    const int row = k < shown ? first + static_cast<int>(k) : -1;
    view->sceneObject()->SetActive(row >= 0);
    // Sibling order decides the order in the layout: top spacer at 0, view k at k + 1, bottom
    // spacer last.
    view->transform()->SetSiblingIndex(static_cast<int>(k) + 1);
    // A view that already shows this row is not filled again, which avoids reloading its image.
    // ShowTable sets viewRow to -1 when the data behind the same row numbers changes.
    if (row < 0 || page.viewRow[k] == row) continue;
    page.viewRow[k] = row;
    view->Initialize(page.rows[static_cast<std::size_t>(row)], [self](GachaDetailMemberItem::CardPtr card) {
      if (!self || !card) return;
      if (auto* pickup = self->GetPickupMemberDialog()) pickup->Open(card);
    });
  }
  page.bottomPad->sceneObject()->SetActive(last + 1 < count);
  page.bottomPad->setSizeDelta({1, below});
  page.bottomPad->SetAsLastSibling();
}

void GachaDetailDialog::LateUpdate() {
  DialogBase::LateUpdate();
  RatePage* page = PageAt(m_selected);
  if (!page || !page->content) return;
  // Movement of up to half a unit does not redraw the window; the spare row on each side hides
  // such small differences.
  if (std::abs(page->content->anchoredPosition().y - page->shownOffset) > 0.5f) ShowWindow(*page);
}

// Makes room for the step buttons above the list. With a view stretched to its parent's height and
// a centred pivot, a step row of 80 gives a size of -80 and a position of -40: the top edge drops
// by 80 and the bottom edge stays where it was.
void GachaDetailDialog::FitViewToSteps(RatePage& page, bool withSteps) {
  if (!page.view) return;
  const float inset = withSteps ? m_StepRowHeight : 0;
  auto size = page.view->sizeDelta();
  size.y = -inset;
  page.view->setSizeDelta(size);
  auto position = page.view->anchoredPosition();
  position.y = -inset / 2;
  page.view->setAnchoredPosition(position);
}

// The handler reads OnClick at the time of the click, so FillRates can assign a new action later
// without registering with the button again.
void GachaDetailRateStepButton::Awake() {
  Engine::Ref<GachaDetailRateStepButton> self(this);
  if (m_Button)
    m_Button->SetOnClick([self] {
      if (self) self->OnClick.Call();
    });
}

// Drops the action together with the dialog ref and pointers it captured.
void GachaDetailRateStepButton::OnDestroy() { OnClick = {}; }

// Both texts get the same label, so it reads the same whichever of the two is visible.
void GachaDetailRateStepButton::Setup(int stepNo) {
  m_StepNo = stepNo;
  const std::string label = TextMstTable::GetText("GachaDetail_Step", stepNo);
  if (m_ButtonText) m_ButtonText->SetText(label);
  if (m_SelectButtonText) m_SelectButtonText->SetText(label);
}

void GachaDetailRateStepButton::SetSelect(bool isSelect) {
  if (m_SelectArrow) m_SelectArrow->SetActive(isSelect);
}

LUMEVA_COMPONENT_DEFINE(GachaDetailRateStepButton, "Lumeva.Scenes.Gacha.GachaDetailRateStepButton", m_Button, m_ButtonText,
                        m_SelectButtonText, m_SelectArrow, m_StepNo);
LUMEVA_COMPONENT_DEFINE(GachaDetailMemberItem, "Lumeva.Scenes.Gacha.GachaDetailMemberItem", m_cardTypeIcon, m_charaImageIcon,
                        m_photoName, m_charaName, m_rate, m_infoButton);
LUMEVA_COMPONENT_DEFINE(GachaDetailListItem, "Lumeva.Scenes.Gacha.GachaDetailListItem", m_memberItem, m_rarity, m_raritySprites,
                        m_rarityRate, m_title, m_underLine, m_canvasGroup, m_TitleBack, m_RarityBack, m_CardHeight, m_LineHeight);
// The RatePage members and the selection state are not in this list; OpenOffer sets them up at run
// time from the refs listed here.
LUMEVA_DERIVED_COMPONENT_DEFINE(GachaDetailDialog, Tarsk::DialogBase, "Lumeva.Scenes.Gacha.GachaDetailDialog", m_TitleText,
                                m_TabButtons, m_TabSelected, m_FixedRateTabText, m_DescriptionPage, m_DescriptionText, m_PeriodObj,
                                m_PeriodText, m_NotesText, m_DescriptionLayout, m_DescriptionContent, m_RatePage, m_RowTemplate, m_RateContent, m_FixedRatePage, m_FixedRowTemplate,
                                m_FixedRateContent, m_StepButtons, m_FixedStepButtons, m_RateView,
                                m_FixedRateView, m_StepRowHeight);

}  // namespace Lumeva::Scenes::Gacha

namespace Lumeva {
LUMEVA_COMPONENT_DEFINE(GachaDetailDialogScene, "Lumeva.GachaDetailDialogScene");
}  // namespace Lumeva
