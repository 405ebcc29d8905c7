#pragma once
// The detail dialog of an offer: a description page (the offer's detail text, its period and
// its notes) and the rate pages of the normal draws and, for offers with an ensured slot, of
// the ensured slot, behind a tab bar. Item gachas show the description alone. The rates are
// computed from the master rows of the offer's current set.

#include <memory>
#include <string>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "lumeva/gacha/GachaRateTable.h"
#include "tarsk/data/model/GachaData.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/dialog/DialogBase.h"

namespace Lumeva::Scenes::Gacha {

// One row of a rate page.
class GachaDetailListItem final : public Fenlow::RectTransformBehaviour {
 public:
  void SetUI(const GachaDetailListItemData& data);
  Tarsk::TextMeshUI* Label() const { return m_Label.Get(); }
  Tarsk::TextMeshUI* Rate() const { return m_Rate.Get(); }

 private:
  Engine::Ref<Tarsk::TextMeshUI> m_Label;
  Engine::Ref<Tarsk::TextMeshUI> m_Rate;
  Engine::Ref<Engine::SceneObject> m_TitleBack;
  Engine::Ref<Engine::SceneObject> m_RarityBack;
  Engine::Ref<Engine::SceneObject> m_UnderBar;

 public:
  LUMEVA_COMPONENT_DECLARE(GachaDetailListItem);
};

class GachaDetailDialog final : public Tarsk::DialogBase {
 public:
  enum class SelectTabType { Description = 0, Rate = 1, FixedRate = 2 };

  void Open(const std::shared_ptr<Tarsk::IGachaData>& data, SelectTabType selectTabType);
  void OnSelectedTap(int selectedIndex);
  int PageCount() const { return m_pageCount; }
  int SelectedIndex() const { return m_selected; }
  Tarsk::TextMeshUI* TitleText() const { return m_TitleText.Get(); }
  // The rows the rate page shows now.
  const std::vector<GachaDetailListItemData>& Rows() const { return m_rows; }

 private:
  void FillDescription();
  void FillRates(bool ensuredSlot);

  Engine::Ref<Tarsk::TextMeshUI> m_TitleText;
  std::vector<Engine::Ref<Tarsk::ButtonEvent>> m_TabButtons;
  std::vector<Engine::Ref<Engine::SceneObject>> m_TabSelected;
  Engine::Ref<Tarsk::TextMeshUI> m_FixedRateTabText;
  Engine::Ref<Engine::SceneObject> m_DescriptionPage;
  Engine::Ref<Tarsk::TextMeshUI> m_DescriptionText;
  Engine::Ref<Engine::SceneObject> m_PeriodObj;
  Engine::Ref<Tarsk::TextMeshUI> m_PeriodText;
  Engine::Ref<Tarsk::TextMeshUI> m_NotesText;
  Engine::Ref<Engine::SceneObject> m_RatePage;
  Engine::Ref<GachaDetailListItem> m_RowTemplate;
  Engine::Ref<Engine::RectTransform> m_RateContent;

  std::shared_ptr<Tarsk::IGachaData> m_GachaData;
  std::vector<Engine::Ref<GachaDetailListItem>> m_rowViews;
  std::vector<GachaDetailListItemData> m_rows;
  int m_pageCount = 1;
  int m_selected = -1;
  bool m_IsStepup = false;

 public:
  LUMEVA_COMPONENT_DECLARE(GachaDetailDialog);
};

}  // namespace Lumeva::Scenes::Gacha
