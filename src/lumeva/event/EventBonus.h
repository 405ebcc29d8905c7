#pragma once
// The card bonuses of an event: a dialog with a point (or score) tab and an item tab, each
// listing the bonus cards (largest bonus first) with their bonus before and after evolving.
// The dialog's tab bar is the shared text tab: each of its buttons has one label, so no bonus
// tab classes of their own stand for it. A card view's two step rows (before and after
// evolving) are placed in its template and shown or hidden per set-up instead of being made
// from a step template each time; a step row is its two labels.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "tarsk/data/model/EventData.h"
#include "tarsk/mst/events/IBonusMst.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/dialog/DialogBase.h"
#include "tarsk/ui/icons/CharaImageIcon.h"
#include "tarsk/ui/tabs/Tabs.h"

namespace Lumeva::Event::Bonus {

class EventBonusStep : public Fenlow::FenlowBehaviour {
 public:
  void Setup(BonusType bonusType, int step, std::int32_t value);
  static std::string ValueText(BonusType bonusType, std::int32_t value);
  std::string Value() const;

 private:
  Engine::Ref<Tarsk::TextMeshUI> m_StepText;
  Engine::Ref<Tarsk::TextMeshUI> m_BonusValueText;

 public:
  LUMEVA_COMPONENT_DECLARE(EventBonusStep);
};

class EventBonusCardView : public Fenlow::FenlowBehaviour {
 public:
  // At most the first two values show: before and after evolving.
  void Setup(BonusType bonusType, std::uint32_t targetId, const std::vector<std::int32_t>& bonusList);
  int ShownSteps() const;
  EventBonusStep* Step(int index) const;
  bool IsOwnedShown() const { return m_GetImage && m_GetImage->activeSelf(); }
  Tarsk::ButtonEvent* Button() const { return m_ButtonEvent.Get(); }

 private:
  Engine::Ref<UI::CharaImageIcon> m_CardIcon;
  Engine::Ref<Tarsk::TextMeshUI> m_NameText;
  Engine::Ref<Tarsk::TextMeshUI> m_SubNameText;
  std::vector<Engine::Ref<EventBonusStep>> m_Steps;
  Engine::Ref<Engine::SceneObject> m_GetImage;
  // Opens the card's reward detail (at the card's maximum level).
  Engine::Ref<Tarsk::ButtonEvent> m_ButtonEvent;

 public:
  LUMEVA_COMPONENT_DECLARE(EventBonusCardView);
};

// One bonus card of a list: the card and its values of the list's kind.
struct BonusRow {
  std::uint32_t targetId = 0;
  std::vector<std::int32_t> values;
};

}  // namespace Lumeva::Event::Bonus

namespace Lumeva {

class EventBonusDetailDialog : public Tarsk::DialogBase {
 public:
  void Open(const std::shared_ptr<Tarsk::EventData>& eventData);
  // The rows of the event with a non-zero value of the kind, the largest value first (equal
  // largest values by card id).
  static std::vector<Event::Bonus::BonusRow> BuildRows(std::uint32_t eventId, Event::Bonus::BonusType bonusType,
                                                       const std::vector<const Tarsk::IBonusMst*>& rows);
  static std::vector<const Tarsk::IBonusMst*> BonusRowsOf(const Tarsk::EventData& eventData);
  // Shows the tab's list and its texts.
  void OnSelectTab(int index);
  std::vector<Event::Bonus::EventBonusCardView*> Views(int tab) const;
  Tarsk::TextTab* Tabs() const { return m_BonusSelectTab.Get(); }
  std::string DescText() const;

 protected:
  void DoOnOpen() override;

 private:
  void Build();
  void SetTexts(int bonusType);

  Engine::Ref<Tarsk::TextTab> m_BonusSelectTab;
  Engine::Ref<Event::Bonus::EventBonusCardView> m_BonusCardViewPrefab;
  Engine::Ref<Engine::RectTransform> m_PointBonusRoot;
  Engine::Ref<Engine::RectTransform> m_ItemBonusRoot;
  Engine::Ref<Tarsk::TextMeshUI> m_BonusDescText;
  Engine::Ref<Tarsk::TextMeshUI> m_BonusAttentionText;
  bool m_Setuped = false;
  std::shared_ptr<Tarsk::EventData> m_EventData;

 public:
  LUMEVA_COMPONENT_DECLARE(EventBonusDetailDialog);
};

}  // namespace Lumeva
