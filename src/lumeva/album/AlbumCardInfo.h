#pragma once
// The album's information view: one owned card large in the normal or rank-max form with the
// member's name, epithet, tag icons and profile. A tap brings the card forward; a signed card
// then flips to its unsigned picture and back; a further tap puts it back and opens the pair
// panel or the party panel where the master data define one. Arrows and flicks step through
// the owned cards of the series in the form shown.

#include <cstdint>
#include <list>
#include <memory>
#include <vector>

#include "lumeva/album/AlbumController.h"
#include "tarsk/mst/cards/AlbumCardMMstTable.h"
#include "tarsk/mst/cards/AlbumMultiUnitMMstTable.h"
#include "tarsk/mst/cards/AlbumUnitPairMMstTable.h"

namespace Lumeva::Scripts::Album::CardInfo {

using UnitPtr = Tarsk::MstPtr<Tarsk::AlbumUnitMMst>;

// An element that can be brought forward and put back (under an input lock; while it is
// forward the header's back and menu buttons are hidden). Its animator plays the start state
// to bring it forward and the end state to put it back, through the given lifecycle
// component; without that state the element just takes its forward scale.
class CardInfoAnimBase : public Engine::Behaviour {
 public:
  void AnimStart(Engine::Behaviour* lifeCycle, Action onComplete);
  void AnimReset(Engine::Behaviour* lifeCycle, Action onComplete);
  bool IsAnimComplete() const { return m_IsAnimComplete; }
  virtual Engine::Animator* Animator() const { return m_Animator.Get(); }
  virtual const char* AnimStartStateName() const { return ""; }
  virtual const char* AnimEndStateName() const { return ""; }

 protected:
  virtual void ShowForward(bool forward);
  Engine::Ref<Engine::SceneObject> m_Forward;  // shown while forward (a backdrop)
  float m_ForwardScale = 1.0f;
  // The card's m_RotateAnim, a panel's SlideAnim.
  Engine::Ref<Engine::Animator> m_Animator;
  bool m_IsAnimComplete = false;

 public:
  LUMEVA_COMPONENT_DECLARE(CardInfoAnimBase);
};

class AlbumUnitCardInformation : public CardInfoAnimBase {
 public:
  const char* AnimStartStateName() const override { return "CardInfoSelectCard"; }
  const char* AnimEndStateName() const override { return "CardInfoResetCard"; }
  void Initialize(const UnitPtr& unit, System::Action<UnitPtr> onTap);
  void Initialize(const Tarsk::AlbumUnitPairMMst* pair, System::Action<UnitPtr> onTap);
  void Setup(AlbumConst::CardType form, bool hadCardCheck, bool forceUnsigned);
  void SetupPartyCard(const Tarsk::AlbumMultiUnitMMst& multi);
  bool IsLoadedSign() const { return static_cast<bool>(CachingSprite); }
  void SwitchCachingCard();
  bool ViewedNotSignCard = false;
  Engine::Ref<Engine::Sprite> CachingSprite;
  Engine::Image* BgImage() const { return m_BgImage.Get(); }
  Engine::Image* UnitImage() const { return m_UnitImage.Get(); }
  Tarsk::ButtonEvent* Event() const { return m_Event.Get(); }
  const UnitPtr& Unit() const { return m_UnitMst; }
  Engine::Sprite* DefaultSprite() const { return m_DefaultBgSprite.Get(); }

 private:
  void Place(Engine::Image* image, Engine::Vector3 position, Engine::Sprite* sprite, bool show);
  Engine::Ref<Engine::Image> m_BgImage;
  Engine::Ref<Engine::Image> m_UnitImage;
  Engine::Ref<Tarsk::ButtonEvent> m_Event;
  Engine::Ref<Engine::Sprite> m_DefaultBgSprite;
  UnitPtr m_UnitMst;
  Engine::Vector3 m_DefaultBgPos;
  Engine::Vector3 m_DefaultUnitPos;
  bool m_HasDefaults = false;
  std::uint64_t m_Generation = 0;

 public:
  LUMEVA_COMPONENT_DECLARE(AlbumUnitCardInformation);
};

struct IconSet {
  Engine::Ref<Engine::Image> Icon;
  Engine::Ref<Engine::SceneObject> Line;
  LUMEVA_STRUCT_FIELDS(IconSet, Icon, Line);
};

class AlbumCardInfoName : public Engine::Behaviour {
 public:
  void Setup(Engine::Behaviour* lifeCycle, const Tarsk::AlbumUnitMMst& unit, AlbumConst::CardType form);
  void CreateIcon(Engine::Behaviour* lifeCycle, std::uint32_t unitTypeId);
  std::string NameText() const { return Name ? Name->text() : std::string(); }
  std::string EponymText() const { return Eponym ? Eponym->text() : std::string(); }
  bool PairIconShown() const { return PairIcon && PairIcon->activeSelf(); }
  int IconsShown() const;

  Engine::Ref<Engine::Text> Eponym;
  Engine::Ref<Engine::Text> Name;
  std::vector<IconSet> m_IconSetList;
  Engine::Ref<Engine::SceneObject> PairIcon;

 private:
  std::uint64_t m_Generation = 0;

 public:
  LUMEVA_COMPONENT_DECLARE(AlbumCardInfoName);
};

class AlbumCardInfoProfile : public Engine::Behaviour {
 public:
  void Setup(const Tarsk::AlbumUnitMMst& unit);
  Engine::Ref<Engine::SceneObject> Parent;
  Engine::Ref<Engine::Text> Birth;
  Engine::Ref<Engine::Text> Blood;
  Engine::Ref<Engine::Text> Height;
  Engine::Ref<Engine::Text> CV;

 public:
  LUMEVA_COMPONENT_DECLARE(AlbumCardInfoProfile);
};

class AlbumCardInfoPair : public CardInfoAnimBase {
 public:
  const char* AnimStartStateName() const override { return "CardInfoPairCard"; }
  const char* AnimEndStateName() const override { return "CardInfoPairResetCard"; }
  void UpdateCard(const Tarsk::AlbumUnitMMst& unit, AlbumConst::CardType form);
  void SetOnClick(Action onClick);
  Action AnimComplete;
  Engine::Behaviour* m_LifeCycle = nullptr;
  Engine::Ref<AlbumUnitCardInformation> LeftCard;
  Engine::Ref<AlbumUnitCardInformation> RightCard;
  Engine::Ref<Tarsk::ButtonEvent> Event;

 public:
  LUMEVA_COMPONENT_DECLARE(AlbumCardInfoPair);
};

class AlbumCardInfoParty : public CardInfoAnimBase {
 public:
  const char* AnimStartStateName() const override { return "CardInfoPartyCard"; }
  const char* AnimEndStateName() const override { return "CardInfoPartyResetCard"; }
  void UpdateCard(const Tarsk::AlbumUnitMMst& unit);
  void SetOnClick(Action onClick);
  Action AnimComplete;
  Engine::Behaviour* m_LifeCycle = nullptr;
  Engine::Ref<AlbumUnitCardInformation> Card;
  Engine::Ref<Tarsk::ButtonEvent> Event;

 public:
  LUMEVA_COMPONENT_DECLARE(AlbumCardInfoParty);
};

class AlbumCardInfoManager : public Engine::Behaviour, public IAlbumContent {
 public:
  void Initialize() override;
  void Setup(Tarsk::BAND_CATEGORY group, const ViewParam& param, Action onComplete) override;
  void OnFlickEvent(Engine::Vector2 delta) override;
  Engine::SceneObject* ContentObject() override { return sceneObject(); }

  void UpdateUnit(const UnitPtr& unit, Action onComplete);
  void UpdateTypeButton(const Tarsk::AlbumUnitMMst& unit);
  void OnClickTopCard(const UnitPtr& unit);
  UnitPtr ChangeUnit(bool isNext);
  void UpdateAlbumPage(bool isNext, Action onComplete);
  // The view's fade-in ("CardInfoIn") under an input lock.
  void CardInfoInAnim(Action onComplete);
  void CardFadeInAnim(Action onComplete) override { CardInfoInAnim(std::move(onComplete)); }
  Engine::Animator* SwitchAnimator() const { return m_SwitchAnim.Get(); }

  const UnitPtr& CurrentUnit() const { return m_CurrentUnit; }
  bool IsFrickActive() const { return m_IsFrickActive; }
  AlbumUnitCardInformation* Card() const { return m_Card.Get(); }
  AlbumCardInfoName* NamePanel() const { return m_AlbumInfo.Get(); }
  AlbumCardInfoProfile* Profile() const { return m_Profile.Get(); }
  AlbumCardInfoPair* PairPanel() const { return m_PairCard.Get(); }
  AlbumCardInfoParty* PartyPanel() const { return m_PartyCard.Get(); }
  const std::vector<Engine::Ref<AlbumTabButton>>& SwitchButtons() const { return m_SwitchButtonList; }
  Tarsk::ButtonEvent* ArrowNext() const { return m_ArrowNext.Get(); }
  Tarsk::ButtonEvent* ArrowPrev() const { return m_ArrowPrev.Get(); }

 private:
  void PlaceNode();
  std::shared_ptr<const std::list<UnitPtr>> OwnedList() const;
  Engine::Ref<AlbumCardInfoName> m_AlbumInfo;
  Engine::Ref<AlbumCardInfoProfile> m_Profile;
  Engine::Ref<AlbumCardInfoPair> m_PairCard;
  Engine::Ref<AlbumCardInfoParty> m_PartyCard;
  Engine::Ref<AlbumUnitCardInformation> m_Card;
  std::vector<Engine::Ref<AlbumTabButton>> m_SwitchButtonList;
  Engine::Ref<Tarsk::ButtonEvent> m_ArrowNext;
  Engine::Ref<Tarsk::ButtonEvent> m_ArrowPrev;
  // The view's fade-in and card-change states.
  Engine::Ref<Engine::Animator> m_SwitchAnim;
  UnitPtr m_CurrentUnit;
  std::shared_ptr<const std::list<UnitPtr>> m_OwnedList;
  std::list<UnitPtr>::const_iterator m_UnitNode;
  bool m_IsFrickActive = true;

 public:
  LUMEVA_COMPONENT_DECLARE(AlbumCardInfoManager);
};

}  // namespace Lumeva::Scripts::Album::CardInfo
