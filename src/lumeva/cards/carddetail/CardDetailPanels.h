#pragma once
// The pieces that show a card on the card detail screen: the large card view, the
// information panel (name, character, bond points), the card panel that combines them and
// switches between the card's normal and evolved sides, and the status panel (level,
// experience, parameters, centre skill and live skill).

#include <memory>
#include <optional>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/cards/CardScreenInputs.h"
#include "system/Delegate.h"
#include "tarsk/data/model/nodes/DataNodes.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/GrayoutUI.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/nodes/CardNodes.h"
#include "tarsk/ui/anim/AnimatorPlayer.h"
#include "tarsk/ui/decor/GroupMaterials.h"
#include "tarsk/mst/cards/GroupMstTable.h"
#include "engine/Renderers.h"

namespace Lumeva {

namespace Scenes::CardDetail {

class BigCardIconLayout : public Fenlow::FenlowBehaviour {
 public:
  // Hands the card to the pictures under the card node and to the card-type icon, the main
  // group of the card's character to the group node, shows one evolution mark per evolve step
  // and puts the still picture back in place of a memoria.
  void Setup(const CardPtr& cardData);
  // Greys the view out (the grey-out and its overlay); a view without both parts stays as it is.
  void SetGrayout(bool isGray);
  // Shows the memoria stage's texture in place of the still picture (true), or the still
  // picture (false).
  void SetMemoriaObject(bool flag);
  bool IsMemoriaShown() const;
  const CardPtr& ShownCard() const { return m_Shown; }
  Engine::RawImage* MemoriaObject() const { return m_memoriaObject.Get(); }
  Engine::RenderTexture* KeptTexture() const { return m_renderTexture.Get(); }
  Tarsk::GroupMstNode* GroupNode() const { return m_GroupMstNode.Get(); }

 protected:
  void OnDestroy() override;

 private:
  Engine::Ref<Tarsk::CardDataNode> m_CardDataNode;
  Engine::Ref<Tarsk::DataNode::CardTypeIcon> m_cardTypeIcon;
  std::vector<Engine::Ref<Engine::Image>> m_rarityImage;
  std::vector<Engine::Ref<Engine::Sprite>> m_evolvedRaritySprite;
  bool m_useMemoria = false;
  Engine::Ref<Engine::RawImage> m_memoriaObject;
  std::vector<Engine::Ref<Engine::SceneObject>> m_memoriaHideObjects;
  Engine::Ref<Tarsk::GrayoutUI> m_Grayout;
  Engine::Ref<Engine::SceneObject> m_GrayoutImage;
  Engine::Ref<Tarsk::GroupMstNode> m_GroupMstNode;
  // The shared memoria texture last shown, released when the view goes (never destroyed here:
  // the stage keeps drawing into it and makes its pixels again).
  Engine::Ref<Engine::RenderTexture> m_renderTexture;
  CardPtr m_Shown;

 public:
  LUMEVA_COMPONENT_DECLARE(BigCardIconLayout);
};

class CardDetailCardInfoLayout : public Fenlow::FenlowBehaviour {
 public:
  struct GroupNameIcon {
    Engine::Ref<Tarsk::GroupMstNode> GroupIcon;
    Engine::Ref<Engine::Image> Image;
    LUMEVA_STRUCT_FIELDS(GroupNameIcon, GroupIcon, Image);
  };
  // Name, character, group logos, bond points and the group tint; the entry animation plays
  // from its start when `isForward`, else it is skipped to its end.
  void Setup(bool isForward, const CardPtr& cardData);
  void Setup(const CardPtr& cardData) { Setup(false, cardData); }
  // The groups the logos show, in order: the character's released groups by sort priority,
  // without the category's own group for a card of the OTHER category.
  static std::vector<Tarsk::MstPtr<Tarsk::GroupMst>> GroupsOf(const Tarsk::CardData& card);
  const std::vector<GroupNameIcon>& GroupIcons() const { return m_groupIcons; }
  Tarsk::TextMeshUI* CardNameText() const { return m_cardNameText.Get(); }
  Tarsk::TextMeshUI* CharaNameText() const { return m_charaNameText.Get(); }
  Engine::SceneObject* KizunaRoot() const { return m_kizunaRoot.Get(); }
  Tarsk::TextMeshUI* KizunaText() const { return m_kizunaText.Get(); }
  // The plate's part tinted by the card's group.
  UI::GroupMaterialImage* GroupPartsImage() const { return m_groupPartsImage.Get(); }

 private:
  Engine::Ref<Tarsk::TextMeshUI> m_cardNameText;
  Engine::Ref<Tarsk::TextMeshUI> m_charaNameText;
  Engine::Ref<Engine::SceneObject> m_kizunaRoot;
  Engine::Ref<Tarsk::TextMeshUI> m_kizunaText;
  std::vector<GroupNameIcon> m_groupIcons;
  Engine::Ref<UI::GroupMaterialImage> m_groupPartsImage;
  Engine::Ref<Tarsk::AnimatorPlayer> m_animator;
  Engine::Ref<Engine::CanvasGroup> m_canvasGrouop;
  // The last entry choice (true: play from the start), replayed when the panel shows again.
  std::optional<bool> m_animAction;
  std::shared_ptr<bool> m_GroupRun;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { m_animAction.reset(); }

 private:
  void PlayEntry(bool isForward);

 public:
  LUMEVA_COMPONENT_DECLARE(CardDetailCardInfoLayout);
};

class CardDetailIconLayout : public Fenlow::FenlowBehaviour {
 public:
  System::Action<> OnClick;
  System::Action<CardPtr> OnCardChange;

  void Setup(bool isForward, const CardPtr& cardData, bool isEvolved);
  void Setup(const CardPtr& cardData, bool isEvolved) { Setup(false, cardData, isEvolved); }
  // 0 normal, 1 evolved. The side toggle is the one way a side is chosen (there is no swap of
  // the shown side on its own); the event card view shows or hides CardInfo() itself.
  void SetCardType(int type);
  void SetGrayout(bool isGray) {
    if (m_bigCardIconLayout) m_bigCardIconLayout->SetGrayout(isGray);
  }
  void SetMemoriaLoaded(bool flag) {
    if (m_bigCardIconLayout) m_bigCardIconLayout->SetMemoriaObject(flag);
  }
  bool IsEvolveCard() const { return m_IsEvolveCard; }
  bool IsCanChange() const { return m_IsCanChange; }
  const CardPtr& DefaultCardData() const { return m_DefaultCardData; }
  const CardPtr& EvolveCardData() const { return m_EvolveCardData; }
  BigCardIconLayout* BigCard() const { return m_bigCardIconLayout.Get(); }
  CardDetailCardInfoLayout* CardInfo() const { return m_cardInfoLayout.Get(); }
  Engine::SceneObject* CardEffect() const { return m_CardEffect.Get(); }

 protected:
  void Awake() override;
  void OnDestroy() override {
    OnClick = nullptr;
    OnCardChange = nullptr;
  }

 private:
  Engine::Ref<BigCardIconLayout> m_bigCardIconLayout;
  Engine::Ref<Tarsk::ButtonEvent> m_Button;
  Engine::Ref<CardDetailCardInfoLayout> m_cardInfoLayout;
  Engine::Ref<Engine::SceneObject> m_CardEffect;
  CardPtr m_cardData;
  CardPtr m_DefaultCardData;
  CardPtr m_EvolveCardData;
  bool m_IsEvolveCard = false;
  bool m_IsCanChange = false;

 public:
  LUMEVA_COMPONENT_DECLARE(CardDetailIconLayout);
};

}  // namespace Scenes::CardDetail

class CardDetailExpProgress : public Fenlow::FenlowBehaviour {
 public:
  void Setup(float rate);
  float Rate() const { return m_progressBar ? m_progressBar->fillAmount() : 0.0f; }

 private:
  Engine::Ref<Engine::Image> m_progressBar;

 public:
  LUMEVA_COMPONENT_DECLARE(CardDetailExpProgress);
};

class CardDetailProfile : public Fenlow::FenlowBehaviour {
 public:
  void Setup(const CardPtr& cardData);
  Engine::SceneObject* DefaultBg() const { return m_defaultBg.Get(); }
  Engine::SceneObject* ShortBg() const { return m_shortBg.Get(); }
  Engine::SceneObject* SchoolGradeObject() const { return m_schoolGradeObject.Get(); }
  Tarsk::TextMeshUI* SchoolGradeText() const { return m_schoolGradeText.Get(); }
  Tarsk::TextMeshUI* BirthdayText() const { return m_birthdayText.Get(); }
  Tarsk::TextMeshUI* VoiceActorText() const { return m_voiceActorText.Get(); }
  Tarsk::TextMeshUI* FriendshipText() const { return m_friendshipText.Get(); }

 private:
  Engine::Ref<Engine::SceneObject> m_defaultBg;
  Engine::Ref<Engine::SceneObject> m_shortBg;
  Engine::Ref<Engine::SceneObject> m_schoolGradeObject;
  Engine::Ref<Tarsk::TextMeshUI> m_schoolGradeText;
  Engine::Ref<Tarsk::TextMeshUI> m_birthdayText;
  Engine::Ref<Tarsk::TextMeshUI> m_bloodTypeText;
  Engine::Ref<Tarsk::TextMeshUI> m_heightText;
  Engine::Ref<Tarsk::TextMeshUI> m_voiceActorText;
  Engine::Ref<Tarsk::TextMeshUI> m_friendshipText;

 public:
  LUMEVA_COMPONENT_DECLARE(CardDetailProfile);
};

// The card's status. Where the panel carries a card node, the level, the level gauge, the
// experience to the next level and the total experience are the card nodes below it; the own
// level fields serve the panels without one (the pickup and album copies).
class CardDetailStatus : public Fenlow::FenlowBehaviour {
 public:
  void Setup(const CardPtr& cardData);
  Tarsk::CardDataNode* CardNode() const { return m_CardDataNode.Get(); }
  Tarsk::TextMeshUI* LevelText() const { return m_LevelText.Get(); }
  Tarsk::TextMeshUI* ExpText() const { return m_ExpText.Get(); }
  Tarsk::TextMeshUI* RemainText() const { return m_RemainText.Get(); }
  Engine::SceneObject* RemainObject() const { return m_RemainObject.Get(); }
  CardDetailExpProgress* ExpProgress() const { return m_ExpProgress.Get(); }
  Tarsk::TextMeshUI* ParamText(std::size_t i) const { return i < m_ParamTexts.size() ? m_ParamTexts[i].Get() : nullptr; }
  Tarsk::TextMeshUI* CenterSkillName() const { return m_CenterSkillName.Get(); }
  Tarsk::TextMeshUI* SkillName() const { return m_SkillName.Get(); }
  Tarsk::TextMeshUI* SkillDetail() const { return m_SkillDetail.Get(); }
  Tarsk::TextMeshUI* SkillLevelText() const { return m_SkillLevelText.Get(); }
  Tarsk::TextMeshUI* SkillExpText() const { return m_SkillExpText.Get(); }

 private:
  Engine::Ref<Tarsk::CardDataNode> m_CardDataNode;
  Engine::Ref<Tarsk::TextMeshUI> m_LevelText;
  Engine::Ref<Tarsk::TextMeshUI> m_MaxLevelText;
  Engine::Ref<Tarsk::TextMeshUI> m_ExpText;
  Engine::Ref<Engine::SceneObject> m_RemainObject;
  Engine::Ref<Tarsk::TextMeshUI> m_RemainText;
  Engine::Ref<CardDetailExpProgress> m_ExpProgress;
  std::vector<Engine::Ref<Tarsk::TextMeshUI>> m_ParamTexts;
  Engine::Ref<Tarsk::TextMeshUI> m_CenterSkillName;
  Engine::Ref<Tarsk::TextMeshUI> m_CenterSkillDetail;
  Engine::Ref<Tarsk::TextMeshUI> m_SkillName;
  Engine::Ref<Tarsk::TextMeshUI> m_SkillDetail;
  Engine::Ref<Tarsk::TextMeshUI> m_SkillLevelText;
  Engine::Ref<Tarsk::TextMeshUI> m_SkillMaxLevelText;
  Engine::Ref<Tarsk::TextMeshUI> m_SkillExpText;
  Engine::Ref<Engine::SceneObject> m_SkillRemainObject;
  Engine::Ref<Tarsk::TextMeshUI> m_SkillRemainText;
  Engine::Ref<CardDetailExpProgress> m_SkillExpProgress;

 public:
  LUMEVA_COMPONENT_DECLARE(CardDetailStatus);
};

}  // namespace Lumeva
