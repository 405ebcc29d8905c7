/*
 * Fills the classmate list and its catalog window from one sorted vector of borrowed card
 * pointers. ReloadScene, which LoadScene also runs, takes the cards from the input or the save,
 * totals and sorts them, and gives the list only a count; the list then asks BindItem for each row
 * by index. Opening the catalog passes it the same vector. The cards are not owned here, so they
 * must outlive the scene, its save and the long-press actions. The transition hooks hand their
 * completion to the header or tween, or call it themselves when there is no tween.
 */
#include "tarsk/ui/classmate/ClassmateScene.h"

#include <algorithm>
#include <numeric>

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "tarsk/data/model/CardData.h"
#include "tarsk/enums/SceneType.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/ui/shell/MainHeader.h"
#include "tarsk/ui/shell/SubMenuDialog.h"  // MainHeader.h needs it complete

namespace Tarsk {

// Subtracts whole rows until the index falls inside one. Index 25 becomes 17, 8, then 0 in row 3,
// so x is -3.5 * 175 - 88 = -700.5 and y is -175. The loop stops at the last row, so an index past
// 41 would run on to the right of it.
Engine::Vector2 ClassmateCatalogWindow::IconPosition(int index) {
  int row = 0;
  while (row < kRows - 1 && index >= RowLength(row)) index -= RowLength(row++);
  // Even rows centred; odd rows (one icon more) start 88 further left.
  const float x = (static_cast<float>(index) - 3.5f) * kPitch - (row % 2 == 1 ? kOddRowShift : 0.0f);
  // The 2 here is the middle of five rows and the 3.5 above the middle of eight columns; both must
  // follow any change to kRows or RowLength.
  const float y = (2.0f - static_cast<float>(row)) * kPitch;
  return {x, y};
}

// Icons are created only when a place is first needed and are then kept. m_Icons and m_CardIds
// grow together and share an index, so the id always belongs to the icon at the same place.
void ClassmateCatalogWindow::Setup(const std::vector<const CardData*>& cards) {
  m_Shown = static_cast<int>(std::min<std::size_t>(cards.size(), kMaxIcons));
  for (int i = 0; i < m_Shown; ++i) {
    const auto index = static_cast<std::size_t>(i);
    if (index >= m_Icons.size()) {
      // Without a prefab no more icons can be made, so the loop ends and the count is cut below to
      // the icons that exist.
      if (!m_IconPrefab) break;
      Engine::SceneObject* icon = Engine::SceneObject::Instantiate(m_IconPrefab.Get());
      icon->transform()->SetParent(transform(), false);
      if (auto* rt = dynamic_cast<Engine::RectTransform*>(icon->transform())) rt->setAnchoredPosition(IconPosition(i));
      m_Icons.emplace_back(icon);
      // Zero marks an icon that has loaded nothing yet, so its first card with a nonzero id is
      // loaded.
      m_CardIds.push_back(0);
    }
    Engine::SceneObject* icon = m_Icons[index].Get();
    if (icon == nullptr || cards[index] == nullptr) continue;
    // Must come before the id check: an icon hidden by a shorter list may get the same card back,
    // and the early continue would leave it hidden.
    icon->SetActive(true);
    const std::uint32_t id = cards[index]->CardId();
    if (m_CardIds[index] == id) continue;
    m_CardIds[index] = id;
    if (auto* view = icon->GetComponent<ICardIconView>()) view->Load(*cards[index], nullptr);
  }
  m_Shown = std::min(m_Shown, static_cast<int>(m_Icons.size()));
  for (std::size_t i = static_cast<std::size_t>(m_Shown); i < m_Icons.size(); ++i)
    if (m_Icons[i]) m_Icons[i]->SetActive(false);
}

std::any ClassmateScene::CreateMyInput(std::vector<const CardData*> cards, int totalParam) {
  return MyInput{std::move(cards), totalParam};
}

std::any ClassmateScene::CreateSceneSaveData() { return MySave{m_Cards, m_Total}; }

// The pointer form of any_cast gives null for data of another type, so foreign or absent data
// leaves an empty list and a total of 0 and does not throw. The total carried by the input or save
// is not read; it is summed again from the cards.
void ClassmateScene::ReloadScene(bool isForward, Action onComplete) {
  m_Cards.clear();
  if (isForward) {
    if (const auto* input = std::any_cast<MyInput>(&InputData())) m_Cards = input->ClassmateCardDataList;
  } else if (const auto* save = std::any_cast<MySave>(&SaveData())) {
    m_Cards = save->ClassmateCardDataList;
  }
  // Has to run before the sum and the sort, which both dereference every pointer.
  std::erase(m_Cards, nullptr);
  m_Total = std::accumulate(m_Cards.begin(), m_Cards.end(), 0,
                            [](int sum, const CardData* card) { return sum + card->ClassStatus(); });
  // Stable, so cards of equal status keep the order they came in, and a list restored from the
  // save is not reshuffled.
  std::stable_sort(m_Cards.begin(), m_Cards.end(),
                   [](const CardData* a, const CardData* b) { return a->ClassStatus() > b->ClassStatus(); });
  if (m_TotalText) m_TotalText->SetText(static_cast<long long>(m_Total));
  if (m_TextLayout) m_TextLayout->Setup(m_Total);
  if (m_CardList) {
    // Bound before Create, so the handler is in place when the list fills its rows.
    m_CardList->OnInitializeItem = System::Action<ClassmateCardItem*>::Bind(this, &ClassmateScene::BindItem);
    m_CardList->Create(static_cast<int>(m_Cards.size()), nullptr);
  }
  if (m_CatalogWindow) m_CatalogWindow->sceneObject()->SetActive(false);
  if (m_CatalogOpenButton) m_CatalogOpenButton->SetOnClick(Action::Bind(this, &ClassmateScene::OpenCatalog));
  if (m_CatalogCloseButton) m_CatalogCloseButton->SetOnClick(Action::Bind(this, &ClassmateScene::CloseCatalog));
  if (m_MenuTween) m_MenuTween->Prepare(isForward);
  onComplete.Call();
}

// Rows are reused, so a row without a card must also drop the long press of the card it showed
// before.
void ClassmateCardItem::Setup(const CardData* card, int classStatus) {
  if (m_StatusText) m_StatusText->SetText(static_cast<long long>(card ? classStatus : 0));
  if (m_Button) m_Button->SetEnable(card != nullptr);
  if (m_Icon && card) m_Icon->Load(*card, nullptr);
  if (m_Icon && !card) m_Icon->SetButtonAction(nullptr, nullptr);
}

void ClassmateScene::BindItem(ClassmateCardItem* item) {
  const int index = item->Index();
  const CardData* card = index >= 0 && index < static_cast<int>(m_Cards.size()) ? m_Cards[static_cast<std::size_t>(index)] : nullptr;
  item->Setup(card, card ? card->ClassStatus() : 0);
  ICardIconView* icon = item->Icon();
  if (icon == nullptr || card == nullptr) return;
  // The action may run after the scene is gone, so it holds a Ref and tests it first. The card is
  // a plain pointer and gets no such check.
  Engine::Ref<ClassmateScene> self(this);
  icon->SetButtonAction(nullptr, Action([self, card] {
    if (self) self->PushSceneAdditive(SceneType::CardDetailScene, card);
  }));
}

void ClassmateScene::OpenCatalog() {
  if (!m_CatalogWindow) return;
  m_CatalogWindow->sceneObject()->SetActive(true);
  // Refilled on every opening, so the window follows the current list; places whose card id is
  // unchanged do not reload.
  m_CatalogWindow->Setup(m_Cards);
}

void ClassmateScene::CloseCatalog() {
  if (m_CatalogWindow) m_CatalogWindow->sceneObject()->SetActive(false);
}

void ClassmateScene::PreExitScene(bool isForward, Action onComplete) { MainHeader::PlayExit(isForward, std::move(onComplete)); }

void ClassmateScene::ExitScene(bool isForward, Action onComplete) {
  if (m_MenuTween) {
    // The completion is moved to the tween; without a tween it must be called here, or the caller
    // would wait for ever.
    m_MenuTween->Exit(isForward, std::move(onComplete));
  } else {
    onComplete.Call();
  }
}

void ClassmateScene::EnterScene(bool isForward, Action onComplete) {
  if (m_MenuTween) {
    m_MenuTween->Enter(isForward, std::move(onComplete));
  } else {
    onComplete.Call();
  }
}

void ClassmateScene::SetMainHeader() {
  MainHeader::SetupByTitleId(true, kTitleId, true, true, false, false, SceneType::SizeOf);
}

void ClassmateScene::PostEnterScene(bool isForward, Action onComplete) {
  SetMainHeader();
  MainHeader::PlayEnter(isForward, std::move(onComplete));
}

namespace Scenes::Classmate {

void ClassmateTextLayout::Setup(int totalStatusParam) {
  if (m_totalStatusWordText) m_totalStatusWordText->SetText(TextMstTable::GetText(kTotalWordTextId));
  if (m_totalStatusParamText) m_totalStatusParamText->SetText(static_cast<long long>(totalStatusParam));
}

LUMEVA_COMPONENT_DEFINE(ClassmateTextLayout, "Tarsk.Scenes.Classmate.ClassmateTextLayout", m_totalStatusWordText, m_totalStatusParamText);

}  // namespace Scenes::Classmate

LUMEVA_COMPONENT_DEFINE(ClassmateCatalogWindow, "Tarsk.ClassmateCatalogWindow", m_IconPrefab);
LUMEVA_DERIVED_COMPONENT_DEFINE(ClassmateCardItem, ScrollItemBase, "Tarsk.ClassmateCardItem", m_Icon, m_StatusText, m_Button);
LUMEVA_DERIVED_COMPONENT_DEFINE(ClassmateCardList, ScrollBase<ClassmateCardItem>, "Tarsk.ClassmateCardList");
LUMEVA_COMPONENT_DEFINE(ClassmateScene, "Tarsk.ClassmateScene", m_CardList, m_CatalogWindow, m_CatalogOpenButton,
                        m_CatalogCloseButton, m_MenuTween, m_TotalText, m_TextLayout);

}  // namespace Tarsk
