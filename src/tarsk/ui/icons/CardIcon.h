#pragma once
// The small square picture of one member card: CardIconCore draws the layers (type back,
// rarity back, card image, group icon, role icon, rarity stars, card-type icon, sign, event
// power-up badge) through the data nodes below it; CardIcon adds the parameter line, the
// button, the grey-out and the disabled cover. Which layers show is a Visibility.
//
// One broadcast of the card to the core's card node fills the card's layers: in the shipped
// template a card-master node below it relays the card's row to the rarity frame and stars,
// and a card-type node below that relays the row's type to the type icon. The group row goes
// to the group node by its own broadcast.
//
// Every Load calls back exactly once: when the card nodes have shown the card, at once for no
// card or no core, and when the icon is destroyed before its nodes have finished.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "system/EnumTraits.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "tarsk/enums/EVENT_TYPE.h"
#include "tarsk/data/model/nodes/DataRef.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/GrayoutUI.h"
#include "tarsk/ui/controls/TextMeshUI.h"

namespace Tarsk {

class CardData;
class CardDataNode;
class GroupMstNode;

// Calls the completions it holds once each: when told, or when the holder goes.
class PendingCompletions {
 public:
  // A completion that runs `onComplete` once, whichever comes first.
  System::Action<> Add(System::Action<> onComplete);
  void FlushAll();

 private:
  std::vector<std::shared_ptr<System::Action<>>> m_Pending;
};

class CardIconCore;

class CardIcon : public Fenlow::RectTransformBehaviour {
 public:
  enum Part : std::int32_t {
    None = 0, TypeBack = 1, RarityBack = 2, Body = 4, Group = 8, Role = 16, RarityStar = 32, CardType = 64,
    Sign = 128, CoreMask = 255, Param = 512
  };
  FENLOW_NESTED_ENUM(ParamType, int, Lv = 0, Amount = 1, SkillLv = 2, Hp = 3, EventPt = 4, NumOnly = 5);

  struct PartComparer {
    bool operator()(Part a, Part b) const { return a == b; }
    std::size_t operator()(Part p) const { return static_cast<std::size_t>(p); }
  };

  class Visibility {
   public:
    constexpr Visibility() = default;
    constexpr Visibility(std::initializer_list<Part> parts) {
      for (const Part p : parts) m_FlagList |= p;
      m_CoreFlagList = m_FlagList & CoreMask;
    }
    bool Contains(Part part) const { return (m_FlagList & part) != 0; }
    bool CoreContains(Part part) const { return (m_CoreFlagList & part) != 0; }
    bool Equals(const Visibility& other) const { return m_FlagList == other.m_FlagList; }
    bool CoreEquals(const Visibility& other) const { return m_CoreFlagList == other.m_CoreFlagList; }
    std::int32_t FlagList() const { return m_FlagList; }

    static const Visibility None, Default, All, NoParam, NoRarityStar, NoRole, CharaEpisode, ClassmateCatalog;

   private:
    std::int32_t m_FlagList = 0;
    std::int32_t m_CoreFlagList = 0;
  };

  void Load(DataRef<CardData> cardData, const std::string& param, ParamType paramType, Visibility visibility,
            System::Action<> onComplete);
  void Load(DataRef<CardData> cardData, int param, ParamType paramType, Visibility visibility, System::Action<> onComplete);
  void Load(DataRef<CardData> cardData, int param, ParamType paramType, System::Action<> onComplete);
  void Load(DataRef<CardData> cardData, System::Action<> onComplete);
  void Load(DataRef<CardData> cardData, Visibility visibility, System::Action<> onComplete);

  void SetDefault();
  void SetVisibility(Visibility visibility);
  void SetParam(const std::string& param, ParamType paramType);
  void SetParam(int param);
  void SetParam(const std::string& paramWordString, const std::string& paramString);
  void SetEventBonus(int bonusValue, EVENT_TYPE eventType, bool isApplyBonus);
  void SetButtonEnable(bool value);
  void SetButtonAction(System::Action<> onClick, System::Action<> onLongPress);
  void SetGrayout(bool value);
  void SetCoreBodyMaterial(bool value);
  void SetDisableView(bool isDisable);

  void SetCoreForTesting(CardIconCore* core) { m_Core = core; }
  CardIconCore* Core() const { return m_Core.Get(); }
  const Visibility& CurrentVisibility() const { return m_Visibility; }

 protected:
  void OnDestroy() override { m_Pending.FlushAll(); }

 private:
  Engine::Ref<CardIconCore> m_Core;
  Engine::Ref<Engine::SceneObject> m_ParamObject;
  Engine::Ref<TextMeshUI> m_paramWordText;
  Engine::Ref<TextMeshUI> m_paramText;
  Engine::Ref<ButtonEvent> m_Button;
  Engine::Ref<GrayoutUI> m_GrayoutUI;
  Engine::Ref<Engine::SceneObject> m_DisableView;
  Visibility m_Visibility;
  PendingCompletions m_Pending;

 public:
  LUMEVA_COMPONENT_DECLARE(CardIcon);
};

class CardIconCore : public Fenlow::RectTransformBehaviour {
 public:
  struct EventTitle {
    EVENT_TYPE Key = EVENT_TYPE::NONE;
    Engine::Ref<TextMeshUI> Value;
    LUMEVA_STRUCT_FIELDS(EventTitle, Key, Value);
  };

  void Load(DataRef<CardData> cardData, CardIcon::Visibility visibility, System::Action<> onComplete);
  void SetDefault();
  void SetVisibility(CardIcon::Visibility visibility);
  void SetCompleteMissionMaterial(bool isSetMaterial);
  void SetEventBonus(int bonusValue, EVENT_TYPE eventType, bool isApplyBonus);
  void SetCardDataNodeForTesting(CardDataNode* node);
  void SetCompleteMissionMaterialSourceForTesting(Engine::Material* m) { m_CompleteMissionMaterial = m; }
  Engine::Material* MaterialInstance() const { return m_MaterialInstance.Get(); }
  CardDataNode* CardNode() const { return m_CardDataNode.Get(); }

 protected:
  void OnDestroy() override;

 private:
  void LoadCard(DataRef<CardData> cardData, System::Action<> onComplete);

  Engine::Ref<Engine::SpriteAtlas> m_DeckConfirmAtlas;
  Engine::Ref<CardDataNode> m_CardDataNode;
  Engine::Ref<GroupMstNode> m_GroupMstNode;
  Engine::Ref<Engine::SceneObject> m_TypeBack;
  Engine::Ref<Engine::SceneObject> m_RarityBack;
  Engine::Ref<Engine::Image> m_BodyImage;
  Engine::Ref<Engine::SceneObject> m_GroupIcon;
  Engine::Ref<Engine::SceneObject> m_DeckRoleIcon;
  Engine::Ref<Engine::SceneObject> m_RarityStar;
  std::vector<Engine::Ref<Engine::Image>> m_RarityStarImageList;
  Engine::Ref<Engine::Sprite> m_NormalRaritySprite;
  std::vector<Engine::Ref<Engine::Sprite>> m_EvolvedRaritySprite;
  Engine::Ref<Engine::SceneObject> m_CardTypeIcon;
  Engine::Ref<Engine::Material> m_CompleteMissionMaterial;
  Engine::Ref<Engine::Image> m_SignImage;
  Engine::Ref<Engine::Image> m_TypeIconImage;
  Engine::Ref<Engine::SceneObject> m_PowerUpDataRoot;
  std::vector<EventTitle> m_PowerUpTitles;
  Engine::Ref<TextMeshUI> m_PowerUpDataText;
  Engine::Ref<TextMeshUI> m_LevelText;
  Engine::Ref<Engine::Material> m_MaterialInstance;
  CardIcon::Visibility m_Visibility;

 public:
  LUMEVA_COMPONENT_DECLARE(CardIconCore);
};

}  // namespace Tarsk
