#pragma once
// The album's list view: the cards of one series on an album page in one of seventeen
// layouts (or the party layout: the member cards and the joint party card), owned cards
// tappable, others under a cover; arrows and flicks move between the series of the tab, two
// tabs switch the card form.

#include <cstdint>
#include <list>
#include <memory>
#include <vector>

#include "lumeva/album/AlbumController.h"
#include "tarsk/mst/cards/AlbumCardMMstTable.h"

namespace Lumeva::Scripts::Album::CardList {

using UnitPtr = Tarsk::MstPtr<Tarsk::AlbumUnitMMst>;
using UnitList = std::vector<UnitPtr>;

struct ColorSetting {
  AlbumConst::CardAttribute Attribute = AlbumConst::CardAttribute::DEFAULT;
  Engine::Color Color = Engine::Color::white();
  LUMEVA_STRUCT_FIELDS(ColorSetting, Attribute, Color);
};

// One card thumbnail.
class AlbumUnitCardThumbnail : public Engine::Behaviour {
 public:
  void Setup(const UnitPtr& unit, AlbumConst::CardType form, System::Action<UnitPtr> onClick);
  void SetupPartyCard(const UnitList& units, Action onClick);
  bool IsOwnedShown() const { return m_NoGetObject && !m_NoGetObject->activeSelf(); }
  Tarsk::ButtonEvent* Event() const { return m_Event.Get(); }
  Engine::Image* BgImage() const { return m_BgImage.Get(); }
  Engine::Image* UnitImage() const { return m_UnitImage.Get(); }
  std::string NameText() const { return m_NameText ? m_NameText->text() : std::string(); }
  const UnitPtr& Unit() const { return m_Unit; }
  bool ShowsSigned() const { return m_ShowsSigned; }
  Engine::Color NameColor(AlbumConst::CardAttribute attribute) const;

 private:
  void Show(Engine::Image* image, Engine::Sprite* sprite);
  Engine::Ref<Engine::Image> m_BgImage;
  Engine::Ref<Engine::Image> m_UnitImage;
  Engine::Ref<Engine::Text> m_NameText;
  Engine::Ref<Tarsk::ButtonEvent> m_Event;
  Engine::Ref<Engine::SceneObject> m_NoGetObject;
  Engine::Ref<Engine::Sprite> m_DefaultBgSprite;
  std::vector<ColorSetting> m_ColorList;
  Engine::Vector3 m_DefaultBgPos;
  Engine::Vector3 m_DefaultUnitPos;
  bool m_HasDefaults = false;
  bool m_ShowsSigned = false;
  UnitPtr m_Unit;
  std::uint64_t m_Generation = 0;

 public:
  LUMEVA_COMPONENT_DECLARE(AlbumUnitCardThumbnail);
};

// One page layout: its thumbnail slots in order.
class AlbumUnitCardPattern : public Engine::Behaviour {
 public:
  void Setup(const UnitList& units, AlbumConst::CardType form, System::Action<UnitPtr> onClick);
  const std::vector<Engine::Ref<AlbumUnitCardThumbnail>>& Cards() const { return m_CardList; }

 protected:
  std::vector<Engine::Ref<AlbumUnitCardThumbnail>> m_CardList;

 public:
  LUMEVA_COMPONENT_DECLARE(AlbumUnitCardPattern);
};

class AlbumUnitCardPatternParty : public AlbumUnitCardPattern {
 public:
  void Setup(const UnitList& units, System::Action<UnitPtr> onClick);
  AlbumUnitCardThumbnail* PartyCard() const { return m_PartyCard.Get(); }
  int AnimIndex() const { return m_AnimIndex; }
  Engine::Animator* Animator() const { return m_Animator.Get(); }

 private:
  // Expands the joint card ("CardListPartyCardExpansion") or reduces it again
  // ("CardListPartyCardReducing") under an input lock.
  void Toggle();
  Engine::Ref<AlbumUnitCardThumbnail> m_PartyCard;
  Engine::Ref<Engine::Transform> m_Expanded;
  Engine::Ref<Engine::Animator> m_Animator;
  int m_AnimIndex = 0;

 public:
  LUMEVA_COMPONENT_DECLARE(AlbumUnitCardPatternParty);
};

class AlbumUnitCardPatternManager : public Engine::Behaviour {
 public:
  static constexpr int PATTERN_MAX = 17;
  void Setup(const Tarsk::AlbumSeriesMMst* series, const UnitList& units, AlbumConst::CardType form, System::Action<UnitPtr> onClick);
  // The layout shown (none when no layout fits).
  AlbumUnitCardPattern* Shown() const;

 private:
  std::vector<Engine::Ref<AlbumUnitCardPattern>> m_PatternList;

 public:
  LUMEVA_COMPONENT_DECLARE(AlbumUnitCardPatternManager);
};

class AlbumCardListManager : public Engine::Behaviour, public IAlbumContent {
 public:
  void Initialize() override;
  void Setup(Tarsk::BAND_CATEGORY group, const ViewParam& param, Action onComplete) override;
  void OnFlickEvent(Engine::Vector2 delta) override;
  void CardFadeInAnim(Action onComplete) override;
  Engine::SceneObject* ContentObject() override { return sceneObject(); }

  void UpdateTypeButton();
  void UpdateView(const Tarsk::MstPtr<Tarsk::AlbumSeriesMMst>& series);
  Tarsk::MstPtr<Tarsk::AlbumSeriesMMst> ChangeSeries(bool isNext);
  void UpdateAlbumPage(bool isNext, Action onComplete);
  void OnClickUnitCard(const UnitPtr& unit);

  Tarsk::MstPtr<Tarsk::AlbumSeriesMMst> CurrentSeries() const;
  std::string Title() const { return m_TitleText ? m_TitleText->text() : std::string(); }
  AlbumUnitCardPatternManager* Pattern() const { return m_Pattern.Get(); }
  AlbumUnitCardPatternParty* Party() const { return m_Party.Get(); }
  const std::vector<Engine::Ref<AlbumTabButton>>& SwitchButtons() const { return m_SwitchButtonList; }
  Tarsk::ButtonEvent* ArrowNext() const { return m_ArrowNext.Get(); }
  Tarsk::ButtonEvent* ArrowPrev() const { return m_ArrowPrev.Get(); }
  // The page's thumbnails still waiting for their archive or picture.
  int PendingLoads() const { return m_PendingLoads; }
  Engine::Animator* CardFadeAnimator() const { return m_CardFadeAnim.Get(); }

 private:
  Engine::Ref<AlbumBgImage> m_TitleBg;
  Engine::Ref<Engine::Text> m_TitleText;
  std::vector<Engine::Ref<AlbumTabButton>> m_SwitchButtonList;
  Engine::Ref<AlbumUnitCardPatternManager> m_Pattern;
  Engine::Ref<AlbumUnitCardPatternParty> m_Party;
  Engine::Ref<Tarsk::ButtonEvent> m_ArrowNext;
  Engine::Ref<Tarsk::ButtonEvent> m_ArrowPrev;
  // The page's fade states: "CardListFadeIn", "CardListFadeOut_Next", "CardListFadeOut_Back".
  Engine::Ref<Engine::Animator> m_CardFadeAnim;
  std::shared_ptr<const std::list<Tarsk::MstPtr<Tarsk::AlbumSeriesMMst>>> m_SeriesList;
  std::list<Tarsk::MstPtr<Tarsk::AlbumSeriesMMst>>::const_iterator m_SeriesNode;
  std::uint64_t m_ViewGeneration = 0;
  int m_PendingLoads = 0;

 public:
  LUMEVA_COMPONENT_DECLARE(AlbumCardListManager);
};

// The first album card row of the card id, or none.
Tarsk::MstPtr<Tarsk::AlbumCardMMst> AlbumCardRow(std::uint32_t cardId);
// The card id of a unit in a form.
std::uint32_t AlbumCardId(const Tarsk::AlbumUnitMMst& unit, AlbumConst::CardType form);

}  // namespace Lumeva::Scripts::Album::CardList
