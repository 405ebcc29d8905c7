#pragma once
// The deck screens' dialogs: the total parameter detail of a deck (its totals, the event
// bonuses and one row per main member, the leader first), and the deck name dialog.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "engine/templates/SceneTemplate.h"
#include "tarsk/data/model/CardData.h"
#include "tarsk/enums/EVENT_TYPE.h"
#include "tarsk/ui/controls/ScrollRectUI.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/dialog/DialogBase.h"
#include "tarsk/ui/icons/CardIcon.h"
#include "tarsk/ui/input/InputFieldWrappers.h"

namespace Tarsk {
class EventData;
}

namespace Lumeva::Scenes::DeckEdit {

// One member row of the total parameter detail: the card, its HP and colours, its live skill's
// name, level and detail, and for the leader the centre skill.
class DeckEditTotalParamDetailSkillInfo : public Fenlow::FenlowBehaviour {
 public:
  void Setup(const std::shared_ptr<Tarsk::CardData>& cardData, bool isCenter, int bonusValue, Tarsk::EVENT_TYPE eventType);
  Tarsk::TextMeshUI* SkillNameText() const { return m_SkillNameText.Get(); }
  Tarsk::TextMeshUI* SkillLevelText() const { return m_SkillLevelText.Get(); }
  Tarsk::TextMeshUI* SkillInfoText() const { return m_SkillInfoText.Get(); }
  Tarsk::TextMeshUI* SmileText() const { return m_Param1ValueText.Get(); }
  Engine::SceneObject* CenterSkillRoot() const { return m_CenterSkillRoot.Get(); }
  Engine::SceneObject* CenterCardObj() const { return m_CenterCardObj.Get(); }
  Engine::SceneObject* NormalBg() const { return m_NormalBg.Get(); }
  Engine::SceneObject* ParamNormalBg() const { return m_ParamNormalBg.Get(); }

 private:
  Tarsk::CardIcon* CardIcon();
  Engine::Ref<Tarsk::CardIcon> m_Card;
  Engine::Ref<Engine::SceneTemplate> m_CardTemplate;
  Engine::Ref<Engine::Transform> m_CardRoot;
  Engine::Ref<Engine::SceneObject> m_CenterCardObj;
  Engine::Ref<Tarsk::TextMeshUI> m_HpParamValueText;
  Engine::Ref<Tarsk::TextMeshUI> m_Param1ValueText;
  Engine::Ref<Tarsk::TextMeshUI> m_Param2ValueText;
  Engine::Ref<Tarsk::TextMeshUI> m_Param3ValueText;
  Engine::Ref<Tarsk::TextMeshUI> m_SkillLevelText;
  Engine::Ref<Tarsk::TextMeshUI> m_SkillNameText;
  Engine::Ref<Tarsk::TextMeshUI> m_SkillInfoText;
  Engine::Ref<Tarsk::TextMeshUI> m_CenterSkillNameText;
  Engine::Ref<Tarsk::TextMeshUI> m_CenterSkillInfoText;
  Engine::Ref<Engine::SceneObject> m_CenterSkillRoot;
  Engine::Ref<Engine::SceneObject> m_NormalBg;
  // The band behind the HP and colour values of a member row other than the leader's.
  Engine::Ref<Engine::SceneObject> m_ParamNormalBg;

 public:
  LUMEVA_COMPONENT_DECLARE(DeckEditTotalParamDetailSkillInfo);
};

class TotalParamDetailDialog : public Tarsk::DialogBase {
 public:
  // Display row of each main position: the leader first, then outward, left before right.
  static constexpr int kMainRegistIndex[9] = {7, 5, 3, 1, 0, 2, 4, 6, 8};

  struct ParamData {
    Engine::Ref<Tarsk::TextMeshUI> value;
    Engine::Ref<Tarsk::TextMeshUI> addValue;
    LUMEVA_STRUCT_FIELDS(ParamData, value, addValue);
  };
  struct BonusData {
    Engine::Ref<Engine::SceneObject> obj;
    Engine::Ref<Tarsk::TextMeshUI> value;
    LUMEVA_STRUCT_FIELDS(BonusData, obj, value);
  };

  // The deck in position order (nine main first; entries may be none).
  void OpenDialog(const std::vector<std::shared_ptr<Tarsk::CardData>>& deckCardDataList, const Tarsk::EventData* eventData,
                  std::uint32_t eventLiveId, std::uint32_t slot, const Tarsk::CardData* guestCard);

  // The main members in display order (the dialog's rows) and the centre row (-1 for none).
  static std::vector<std::shared_ptr<Tarsk::CardData>> RowCards(const std::vector<std::shared_ptr<Tarsk::CardData>>& deck, int& centerRow);
  // "01" for slot 1, "EVENT" for the multi-player event deck.
  static std::string DeckNumberText(std::uint32_t slot);

  Tarsk::TextMeshUI* DeckNumber() const { return m_DeckNumber.Get(); }
  Tarsk::TextMeshUI* DeckName() const { return m_DeckName.Get(); }
  const ParamData& Smile() const { return m_SmileParamData; }
  const ParamData& Pure() const { return m_PureParamData; }
  const ParamData& Cool() const { return m_CoolParamData; }
  const ParamData& Hp() const { return m_HpParamData; }
  const BonusData& EventPtBonus() const { return m_EventPtBonusData; }
  const BonusData& ScoreBonus() const { return m_ScoreBonusData; }
  const BonusData& IconBonus() const { return m_IconBonusData; }
  Engine::SceneObject* EventBonusTitle() const { return m_EventBonusTitleObj.Get(); }
  DeckEditTotalParamDetailSkillInfo* Row(int i) const;
  int RowCount() const { return m_ShownRows; }
  Tarsk::ScrollRectUI* RowList() const { return m_scrollRect.Get(); }

 private:
  void SetupBonus(const std::vector<std::shared_ptr<Tarsk::CardData>>& deck, const Tarsk::EventData* eventData);
  static void SetParam(const ParamData& row, std::int32_t value, std::int32_t addValue);
  void SetBonus(const BonusData& row, const std::string& text, bool isBonus) const;

  Engine::Ref<Tarsk::TextMeshUI> m_DeckNumber;
  Engine::Ref<Tarsk::TextMeshUI> m_DeckName;
  ParamData m_SmileParamData, m_PureParamData, m_CoolParamData, m_HpParamData;
  Engine::Ref<Engine::SceneObject> m_EventBonusTitleObj;
  BonusData m_EventPtBonusData, m_IconBonusData, m_ScoreBonusData;
  Engine::Color m_BonusTextColor{1.0f, 0.35f, 0.55f, 1.0f};
  // The member rows, in a list that scrolls.
  std::vector<Engine::Ref<DeckEditTotalParamDetailSkillInfo>> m_Rows;
  Engine::Ref<Tarsk::ScrollRectUI> m_scrollRect;
  int m_ShownRows = 0;

 public:
  LUMEVA_COMPONENT_DECLARE(TotalParamDetailDialog);
};

// The deck name dialog: a name field, OK and cancel; OK refuses an empty or NG name.
class UnitNameDialog : public Tarsk::DialogBase {
 public:
  void OpenDialog(const std::string& bandName);
  const std::string& CurrentName() const { return m_currentName; }
  Tarsk::InputFieldUI* Field() const { return m_inputUI.Get(); }
  // The first appended button (OK).
  void Decide();

 protected:
  void DoStart() override;
  void DoOnDestroy() override;

 private:
  Engine::Ref<Tarsk::InputFieldUI> m_inputUI;
  Engine::Ref<Tarsk::TextMeshUI> m_titleText;
  Engine::Ref<Tarsk::TextMeshUI> m_messageText;
  Engine::Ref<Tarsk::TextMeshUI> m_limitNumText;
  Engine::Ref<Tarsk::TextMeshUI> m_cancelButtonText;
  Engine::Ref<Tarsk::TextMeshUI> m_okButtonText;
  std::int32_t m_CharacterLimit = 8;
  std::string m_currentName;

 public:
  LUMEVA_COMPONENT_DECLARE(UnitNameDialog);
};

// Trims surrounding white space (ASCII and the ideographic space).
std::string TrimDeckName(const std::string& text);

}  // namespace Lumeva::Scenes::DeckEdit
