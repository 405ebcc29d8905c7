#pragma once
// StaminaBoostItem: one item of the boost grid (a live boost or an auto boost over a boost
// row): its boost step, the multipliers of event points and of rewards and experience it
// gives, the event stamina it costs where the live takes some, and its selected and
// unselected looks. An auto boost that cannot be used (no cleared live or no ticket) is greyed
// and its button takes no tap.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "tarsk/mst/music/LiveBoostMstTable.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/GrayoutUI.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/nodes/SpriteLoadHandle.h"

namespace Engine {
class Image;
}

namespace Lumeva::DeckConfirm {

class StaminaBoostItem : public Fenlow::FenlowBehaviour {
 public:
  // A multiplier (a ratio over 10000) as a plain number: 1, 1.5, 2.
  static std::string MultiplierText(std::int32_t ratio);

  // Lays the item out for a boost row (none: the item is left as it is unless `noAuto`);
  // `isMultiPlay` changes nothing. `noAuto` shows the plain multipliers (an item past the
  // grid's rows), `spiritValue` the event stamina the live costs (0: none).
  void Setup(const Tarsk::LiveBoostMst* liveBoostMst, bool isMultiPlay, bool isEventPVisible, bool isAuto, bool noAuto,
             bool canAutoBurst, std::uint32_t eventId, std::int32_t spiritValue);
  void SetSelectedObjects(bool isSelected);

  bool IsAuto() const { return m_IsAuto; }
  bool IsCantSelect() const { return m_IsCantSelect; }
  Tarsk::ButtonEvent* SelectButton() const { return m_SelectedButtonEvent.Get(); }
  // What the item shows, for the dialog's tests.
  std::string ItemNumText() const;
  std::string EventPointText() const;
  std::string ExpText() const;
  bool IsSelectedShown() const;
  bool IsGreyed() const;

 private:
  static void SetTexts(const std::vector<Engine::Ref<Tarsk::TextMeshUI>>& texts, const std::string& text);
  static void ShowTexts(const std::vector<Engine::Ref<Tarsk::TextMeshUI>>& texts, bool shown);
  static std::string FirstText(const std::vector<Engine::Ref<Tarsk::TextMeshUI>>& texts);

  Engine::Ref<Engine::RectTransform> m_RectTransform;
  std::vector<Engine::Ref<Tarsk::TextMeshUI>> m_eventPTitleTextList;
  std::vector<Engine::Ref<Tarsk::TextMeshUI>> m_itemNumTextList;
  std::vector<Engine::Ref<Tarsk::TextMeshUI>> m_remunerationExpTitleTextList;
  std::vector<Engine::Ref<Tarsk::TextMeshUI>> m_eventPNumTextList;
  std::vector<Engine::Ref<Tarsk::TextMeshUI>> m_eventPMagniTextList;
  std::vector<Engine::Ref<Tarsk::TextMeshUI>> m_remunerationExpNumTextList;
  std::vector<Engine::Ref<Tarsk::TextMeshUI>> m_remunerationExpMagniTextList;
  Engine::Ref<Engine::SceneObject> m_AutoBurstItemObject;
  Engine::Ref<Engine::SceneObject> m_LiveBurstItemObject;
  Engine::Ref<Engine::SceneObject> m_SpiritItemObject;
  Engine::Ref<Engine::Image> m_SpiritIconImage;
  Engine::Ref<Tarsk::TextMeshUI> m_SpiritNeedText;
  Engine::Ref<Engine::SceneObject> m_SelectedObjectsRoot;
  Engine::Ref<Engine::SceneObject> m_UnSelectedObjectsRoot;
  Engine::Ref<Engine::SceneObject> m_SelectedButtonBase;
  Engine::Ref<Tarsk::ButtonEvent> m_SelectedButtonEvent;
  Engine::Ref<Tarsk::GrayoutUI> m_GrayoutObj;
  std::int32_t m_DefaultHeight = 276;
  std::int32_t m_SpiritHeight = 300;
  bool m_IsAuto = false;
  bool m_IsCantSelect = false;
  Tarsk::SpriteLoadHandle m_IconLoad;

 public:
  LUMEVA_COMPONENT_DECLARE(StaminaBoostItem);
};

}  // namespace Lumeva::DeckConfirm
