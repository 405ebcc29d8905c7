/*
 * Fills and refreshes the card selection grid and its tabs, sort controls and search. Initialized
 * prepares the entries, the current card and the tabs, then calls UpdateScrollView; later changes
 * of tab, sort type, direction or search each store their new value and call it again. Search and
 * sort live in one static object shared by all controllers, while the tab belongs to the
 * controller and starts at "all" on each opening. A tap only reports to the callback and does not
 * move the selected marker.
 */
#include "lumeva/book/ProfileCardSelectView.h"

#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/scene/ComponentExtensions.h"
#include "system/Statics.h"
#include "tarsk/data/managers/MngCardData.h"
#include "tarsk/data/model/GroupData.h"
#include "tarsk/masterdata/IGameMstExtensions.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/cards/CardMstTable.h"
#include "tarsk/mst/cards/CharacterGroupMstTable.h"
#include "tarsk/mst/cards/GroupMstTable.h"
#include "tarsk/ui/icons/CardIcon.h"
#include "tarsk/ui/nodes/IconLoaders.h"

namespace Lumeva::ProfileCardSelect {

namespace {
// The defaults here are also the reset state: ResetKeptSettings and the static reset both assign a
// fresh object.
struct CardSelectKept {
  std::vector<std::uint32_t> searchList;
  CharaSortType sortType = CharaSortType::Obtain;
  bool isAsc = true;
};
CardSelectKept& CardSelectSettings() {
  static CardSelectKept kept;
  return kept;
}
System::StaticReset s_cardSelectViewReset([] { CardSelectSettings() = {}; });
bool CardSelectIsFavorite(std::uint32_t cardId) { return Tarsk::MngCardData::CheckFavoriteCardId(cardId); }
// The drop-down's entries, in the order of the sort types.
// The contents' refresh state.
constexpr int kContentsRefresh = 2;
// The position in this list is cast straight to CharaSortType and back, so a new sort type needs
// its text at the matching position; index 1, for example, selects Rare.
constexpr const char* kSortTextIds[] = {"SortDialog_SortUnlock", "SortDialog_SortRarity", "SortDialog_SortFavorite", "CardDetail_Animation"};
}  // namespace

void ProfileCardSelectController::ResetKeptSettings() { CardSelectSettings() = {}; }
CharaSortType ProfileCardSelectController::KeptSortType() { return CardSelectSettings().sortType; }
bool ProfileCardSelectController::KeptIsAsc() { return CardSelectSettings().isAsc; }

void CardSelectItem::Setup(const EntryPtr& card, bool selected) {
  // The old icon goes first, so a repeated Setup does not stack icons. A null card leaves the root
  // empty and the animation label off.
  Fenlow::ComponentExtensions::TryDestroyChildrenImmediate(m_IconRoot.Get());
  if (card && m_CardIconTemplate)
    if (auto* icon = m_CardIconTemplate->Instantiate(m_IconRoot.Get())->GetComponent<Tarsk::CardIcon>())
      icon->Load(Tarsk::DataRef<Tarsk::CardData>(card), Tarsk::CardIcon::Visibility::Default, nullptr);
  if (m_selectObject) m_selectObject->SetActive(selected);
  if (m_AnimeLabel) m_AnimeLabel->SetActive(card && card->IsAnimationCard());
}

// The order matters: FindCurrent searches the list MakeEntries has just built, and
// UpdateScrollView reads the current card, the tab list and the current tab. A null onCardClick is
// allowed; taps then do nothing.
void ProfileCardSelectController::Initialized(std::uint32_t cardId, bool cardEvolve, OnCardClick onCardClick) {
  m_onCardClick = std::move(onCardClick);
  std::vector<EntryPtr> owned(Tarsk::MngCardData::CardDataList().begin(), Tarsk::MngCardData::CardDataList().end());
  m_CardDataList = MakeEntries(owned);
  m_currentCardData = FindCurrent(m_CardDataList, cardId, cardEvolve);
  m_NowTab = Tarsk::BAND_CATEGORY::NONE;
  BuildTabs();
  if (m_SortOrderButton) m_SortOrderButton->SetOnClick(Tarsk::ButtonEvent::Action([this] { OnSelectSortAsc(); }));
  if (m_FilterButton) m_FilterButton->SetOnClick(Tarsk::ButtonEvent::Action([this] { OpenSearch(); }));
  // A search window left open from an earlier opening would otherwise stay over the new grid.
  if (m_searchDialog && m_searchDialog->IsOpened()) m_searchDialog->Close();
  CaptureBehind();
  if (m_SortDropdown) {
    std::vector<std::string> texts;
    for (const char* id : kSortTextIds) texts.push_back(Tarsk::TextMstTable::GetText(id));
    m_SortDropdown->SetupOptions(texts);
    m_SortDropdown->SetCaption(static_cast<int>(CardSelectSettings().sortType));
    Engine::Ref<ProfileCardSelectController> self(this);
    m_SortDropdown->SetOnValueChanged([self](int index, const Engine::Dropdown::OptionData&) {
      // The index is checked before the cast, so a position outside the text list changes nothing.
      if (self && index >= 0 && index < static_cast<int>(std::size(kSortTextIds))) self->SetSortType(static_cast<CharaSortType>(index));
    });
  }
  UpdateScrollView();
}

void ProfileCardSelectController::BuildTabs() {
  // Position 0 is every card; then each band category in the order of its first group row,
  // when its main group has a member with a released card.
  m_TabGroup = {Tarsk::BAND_CATEGORY::NONE};
  for (const auto& g : Tarsk::GroupMstTable::Items()) {
    const auto category = g->Category();
    // Several groups can share a category, which gets one tab. A category that did not qualify is
    // not in the list, so its next row is checked again with the same main group.
    if (std::find(m_TabGroup.begin(), m_TabGroup.end(), category) != m_TabGroup.end()) continue;
    const auto main = Tarsk::GroupUtils::GetGroupMst(category);
    if (!main) continue;
    bool released = false;
    for (const auto& member : Tarsk::CharacterGroupMstTable::Items()) {
      if (member->GroupId() != main->Id()) continue;
      for (const auto& card : Tarsk::CardMstTable::Items())
        if (card->MasterCharacterId() == member->CharacterId() && Tarsk::IGameMstExtensions::IsAvailable(*card)) released = true;
    }
    if (released) m_TabGroup.push_back(category);
  }
  // Loads from an earlier opening are disposed of first, as their callbacks write to the same
  // images.
  for (auto& load : m_TabLoads) load.Dispose();
  m_TabLoads.clear();
  // Runs over the buttons, not the groups: with three categories and five buttons, buttons 3 and 4
  // are hidden, while a category beyond the last button gets no tab.
  for (std::size_t i = 0; i < m_TabButtons.size(); ++i) {
    if (!m_TabButtons[i]) continue;
    m_TabButtons[i]->sceneObject()->SetActive(i < m_TabGroup.size());
    m_TabButtons[i]->SetOnClick(Tarsk::ButtonEvent::Action([this, i] { nextTab(static_cast<int>(i)); }));
    if (i >= m_TabGroup.size()) continue;
    // "All" and the other group by name; a group by its logo, without text.
    const bool named = i == 0 || m_TabGroup[i] == Tarsk::BAND_CATEGORY::OTHER;
    if (i < m_TabTexts.size() && m_TabTexts[i])
      m_TabTexts[i]->SetText(i == 0   ? Tarsk::TextMstTable::GetText("Common_AllSelect")
                             : named ? Tarsk::TextMstTable::GetText("Common_GroupOther")
                                     : std::string());
    Engine::Image* logo = i < m_TabImages.size() ? m_TabImages[i].Get() : nullptr;
    if (!logo) continue;
    // The logo stays hidden until its sprite arrives, so a reused button does not show the
    // previous group's logo; if the load yields no sprite, it remains hidden.
    logo->sceneObject()->SetActive(false);
    const auto main = named ? nullptr : Tarsk::GroupUtils::GetGroupMst(m_TabGroup[i]);
    if (!main) continue;
    Engine::Ref<Engine::Image> target(logo);
    m_TabLoads.push_back(Tarsk::GroupLoader::LoadNameIcon(this, *main, [target](Engine::Sprite* sprite) {
      if (!target || !sprite) return;
      target->setSprite(sprite);
      target->sceneObject()->SetActive(true);
    }));
  }
}

// OpenView calls this ahead of Initialized, and CaptureBehind calls it again, so an opening that
// goes straight to Initialized is hidden as well.
void ProfileCardSelectController::HideUntilCaptured() {
  if (m_CanvasGroup) m_CanvasGroup->setAlpha(0.0f);
}

void ProfileCardSelectController::CaptureBehind() {
  // The overlay stays unseen for a frame, so that frame shows only the screen behind; its
  // blurred still is then taken anew and the overlay shows over it.
  HideUntilCaptured();
  Engine::Ref<ProfileCardSelectController> self(this);
  // The controller may be gone a frame later, hence the checked reference instead of a bare this.
  Fenlow::CoroutineManager::CallWaitForOneFrame(System::Action<>([self] {
    if (!self) return;
    if (auto* blur = self->m_blur.Get()) {
      blur->Release();
      blur->setTexture(nullptr);
      blur->Capture();
    }
    // Outside the blur check, so the overlay becomes visible even when no blur component is set.
    if (self->m_CanvasGroup) self->m_CanvasGroup->setAlpha(1.0f);
  }));
}

void ProfileCardSelectController::SetAnimation(Tarsk::AnimatorPlayerLite* animator, int state) {
  if (animator) animator->Play(state);
}

void ProfileCardSelectController::PlayAnimation(int state) {
  SetAnimation(m_SideAnimator.Get(), state);
  SetAnimation(m_ContentsAnimator.Get(), state);
}

// Rebuilds the whole grid rather than patching it: the old items are destroyed and m_Items is
// emptied before new ones are made, so repeated calls do not add up.
void ProfileCardSelectController::UpdateScrollView() {
  const CardSelectKept& kept = CardSelectSettings();
  m_Shown = MakeSourceData(m_CardDataList, m_NowTab, kept.searchList, kept.sortType, kept.isAsc, &CardSelectIsFavorite);
  Fenlow::ComponentExtensions::TryDestroyChildrenImmediate(m_GridRoot.Get());
  m_Items.clear();
  if (m_ItemTemplate)
    for (const auto& e : m_Shown)
      if (auto* item = m_ItemTemplate->Instantiate(m_GridRoot.Get())->GetComponent<CardSelectItem>()) {
        // Card id and look must both match: with evolved card 1001 current, its unevolved entry
        // stays unmarked. If the tab or search filters the current card out, no item is marked.
        const bool selected = m_currentCardData && e->CardId() == m_currentCardData->CardId() && e->IsEvolved() == m_currentCardData->IsEvolved();
        item->Setup(e, selected);
        if (auto* b = item->Button())
          b->SetOnClick(Tarsk::ButtonEvent::Action([this, e] {
            if (m_onCardClick) m_onCardClick(e->CardId(), e->IsEvolved());
          }));
        m_Items.emplace_back(item);
      }
  for (std::size_t i = 0; i < m_TabSelected.size(); ++i)
    if (m_TabSelected[i]) m_TabSelected[i]->SetActive(i < m_TabGroup.size() && m_TabGroup[i] == m_NowTab);
  if (m_FilterMarker) m_FilterMarker->SetActive(!kept.searchList.empty());
  if (m_SortDropdown) m_SortDropdown->SetCaption(static_cast<int>(kept.sortType));
  if (m_SortText) m_SortText->SetText(kept.isAsc ? "▲" : "▼");
  SetAnimation(m_ContentsAnimator.Get(), kContentsRefresh);
}

int ProfileCardSelectController::SelectedItemCount() const {
  int n = 0;
  for (const auto& item : m_Items) n += item && item->IsSelected();
  return n;
}

// An index outside the tab list falls back to "all". Choosing the tab already shown returns early
// and saves a rebuild and its refresh animation.
void ProfileCardSelectController::nextTab(int index) {
  const auto tab = index >= 0 && index < static_cast<int>(m_TabGroup.size()) ? m_TabGroup[static_cast<std::size_t>(index)]
                                                                              : Tarsk::BAND_CATEGORY::NONE;
  if (tab == m_NowTab) return;
  m_NowTab = tab;
  UpdateScrollView();
}

// Reports like a tap on the grid item but works from m_Shown, so it needs no item object; an index
// past the end is ignored.
void ProfileCardSelectController::Choose(std::size_t index) {
  if (index < m_Shown.size() && m_onCardClick) m_onCardClick(m_Shown[index]->CardId(), m_Shown[index]->IsEvolved());
}

void ProfileCardSelectController::OpenSearch() {
  if (!m_searchDialog) return;
  Engine::Ref<ProfileCardSelectController> self(this);
  Engine::Ref<HomePreset::CharaSelect::Search::CharaSearchWindowDialog> dialog = m_searchDialog;
  dialog->LoadWindow(true, System::Action<>([self, dialog] {
    // Loading finishes later, so both the controller and the dialog are checked again before use.
    // The kept search is read here, at the time the window is filled.
    if (!self || !dialog) return;
    // The window opens once its groups are in; decide hands over the edited list, the close
    // button the list as it was.
    dialog->Initialized(CardSelectSettings().searchList, System::Action<std::vector<std::uint32_t>>([self](std::vector<std::uint32_t> ids) {
                          if (self) self->SetSearch(std::move(ids));
                        }));
  }));
}

void ProfileCardSelectController::OnSelectSortAsc() {
  CardSelectSettings().isAsc = !CardSelectSettings().isAsc;
  UpdateScrollView();
}
void ProfileCardSelectController::SetSortType(CharaSortType type) {
  CardSelectSettings().sortType = type;
  UpdateScrollView();
}
// Replaces the kept list as a whole; an empty one lifts the filter and hides the filter marker.
void ProfileCardSelectController::SetSearch(std::vector<std::uint32_t> characterIds) {
  CardSelectSettings().searchList = std::move(characterIds);
  UpdateScrollView();
}

LUMEVA_COMPONENT_DEFINE(CardSelectItem, "Lumeva.ProfileCardSelect.CardSelectItem", m_button, m_selectObject, m_AnimeLabel, m_IconRoot,
                        m_CardIconTemplate);
LUMEVA_COMPONENT_DEFINE(ProfileCardSelectController, "Lumeva.ProfileCardSelect.ProfileCardSelectController", m_GridRoot, m_ItemTemplate,
                        m_TabButtons, m_TabSelected, m_TabTexts, m_TabImages, m_blur, m_CanvasGroup, m_SideAnimator, m_ContentsAnimator, m_SortDropdown, m_SortOrderButton, m_SortText, m_FilterMarker, m_FilterButton, m_searchDialog);

}  // namespace Lumeva::ProfileCardSelect
