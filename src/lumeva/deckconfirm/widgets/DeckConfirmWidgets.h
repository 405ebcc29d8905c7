#pragma once
// The deck confirmation's display parts: the song status, the deck status panel, the deck
// page markers, the boost button and the auto-play button. Each shows what it is handed and
// forwards its clicks.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/controls/ScrollRect.h"
#include "engine/layout/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "system/Delegate.h"
#include "tarsk/data/model/nodes/DataNodes.h"
#include "tarsk/enums/CARD_TYPE.h"
#include "tarsk/enums/EVENT_TYPE.h"
#include "tarsk/enums/LIVE_LEVEL.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/TextMeshUI.h"

namespace Tarsk {
class CardData;
class EventData;
class LiveData;
class MusicData;
}  // namespace Tarsk

namespace Lumeva::DeckConfirm {

// The difficulty badge: one object per level, the one of the shown level active, and a text
// with the level's name.
class DeckConfirmDiffcultyLevel : public Fenlow::FenlowBehaviour {
 public:
  struct DiffcultyLevelObjectPair {
    Tarsk::LIVE_LEVEL m_Key = Tarsk::LIVE_LEVEL::NONE;
    Engine::Ref<Engine::SceneObject> m_Value;
    LUMEVA_STRUCT_FIELDS(DiffcultyLevelObjectPair, m_Key, m_Value);
  };
  void SetDiffcultyLevel(Tarsk::LIVE_LEVEL liveLevel);
  void Hide();
  // The entry's object of `level`; none without an entry.
  Engine::SceneObject* LevelObject(Tarsk::LIVE_LEVEL level) const;
  Tarsk::TextMeshUI* DummyText() const { return m_DummyText.Get(); }

 private:
  std::vector<DiffcultyLevelObjectPair> m_DiffcultyLevelObjectList;
  Engine::Ref<Tarsk::TextMeshUI> m_DummyText;

 public:
  LUMEVA_COMPONENT_DECLARE(DeckConfirmDiffcultyLevel);
};

// The song of a live with its difficulty: the song goes to the data node (its name, jacket and
// so on below it), the difficulty to its badge and the level objects, the live's card type to
// the type icons.
class DeckConfirmMusicStatus : public Fenlow::FenlowBehaviour {
 public:
  struct SpriteNumberSet {
    Tarsk::LIVE_LEVEL level = Tarsk::LIVE_LEVEL::NONE;
    Engine::Ref<Engine::SceneObject> obj;
    LUMEVA_STRUCT_FIELDS(SpriteNumberSet, level, obj);
  };
  struct TypeIconSet {
    Tarsk::CARD_TYPE type = Tarsk::CARD_TYPE::NONE;
    Engine::Ref<Engine::SceneObject> obj;
    LUMEVA_STRUCT_FIELDS(TypeIconSet, type, obj);
  };
  // `levelValue` is not used.
  void Setup(std::shared_ptr<const Tarsk::MusicData> musicData, Tarsk::LIVE_LEVEL liveLevel, int levelValue = 0);
  void HideObjects();
  DeckConfirmDiffcultyLevel* DiffcultyLevel() const { return m_DiffcultyLevel.Get(); }
  // The level object of `level` (the song's level number there); none without one.
  Engine::SceneObject* LevelNumberObject(Tarsk::LIVE_LEVEL level) const;
  Tarsk::TextMeshUI* ArtistName() const { return m_ArtistName.Get(); }

 private:
  Engine::Ref<DeckConfirmDiffcultyLevel> m_DiffcultyLevel;
  std::vector<SpriteNumberSet> m_MusicLevelNumber;
  Engine::Ref<Tarsk::MusicDataNode> m_MusicDataNode;
  std::vector<TypeIconSet> m_Icons;
  Engine::Ref<Tarsk::TextMeshUI> m_ArtistName;
  // Plain texts of the song's name and its level's name, for layouts without data nodes.
  Engine::Ref<Tarsk::TextMeshUI> m_MusicName;
  Engine::Ref<Tarsk::TextMeshUI> m_LevelText;

 public:
  LUMEVA_COMPONENT_DECLARE(DeckConfirmMusicStatus);
};

class DeckConfirmDeckStatus : public Fenlow::FenlowBehaviour {
 public:
  // The deck's entries in position order, none where no card is held: life (every entry's HP),
  // the colours' totals with their bonuses, what the guest's centre skill adds to each ("+0" in
  // plain colour when nothing, hidden without a guest), the leader's centre skill, and the
  // event point bonus of an event of the given type.
  void Setup(const std::vector<const Tarsk::CardData*>& cards, std::uint32_t liveId, const Tarsk::CardData* guestCard,
             const Tarsk::EventData* eventData, Tarsk::EVENT_TYPE eventBonusType);
  Tarsk::TextMeshUI* Value(int colour) const;
  Tarsk::TextMeshUI* AddValue(int colour) const;
  Engine::SceneObject* UpIcon(int colour) const;
  Tarsk::TextMeshUI* LifeText() const { return m_Life.Get(); }
  Tarsk::TextMeshUI* CenterSkillName() const { return m_CenterSkillName.Get(); }
  Tarsk::TextMeshUI* CenterSkillText() const { return m_CenterSkillText.Get(); }
  Engine::SceneObject* EventBonusRoot() const { return m_EventBonusRoot.Get(); }
  Tarsk::TextMeshUI* EventBonusText() const { return m_EventBonusText.Get(); }

 private:
  Engine::Ref<Tarsk::TextMeshUI> m_Life;
  Engine::Ref<Tarsk::TextMeshUI> m_Smile;
  Engine::Ref<Tarsk::TextMeshUI> m_Pure;
  Engine::Ref<Tarsk::TextMeshUI> m_Cool;
  Engine::Ref<Tarsk::TextMeshUI> m_CenterSkillName;
  // Smile, pure and cool in that order.
  std::vector<Engine::Ref<Tarsk::TextMeshUI>> m_AddValues;
  std::vector<Engine::Ref<Engine::SceneObject>> m_UpIcons;
  Engine::Ref<Tarsk::TextMeshUI> m_CenterSkillText;
  Engine::Ref<Engine::SceneObject> m_EventBonusRoot;
  Engine::Ref<Tarsk::TextMeshUI> m_EventBonusText;

 public:
  LUMEVA_COMPONENT_DECLARE(DeckConfirmDeckStatus);
};

class DeckConfirmPageMarkerItem : public Fenlow::FenlowBehaviour {
 public:
  // The page number in two digits and the icon of the page's card type (the smile, pure or
  // cool sprite; hidden for any other type).
  void Setup(int index, Tarsk::CARD_TYPE type);
  Engine::Image* IconImage() const { return m_IconImage.Get(); }
  void SetMainDeckImageActive(bool isActive);
  void SetImageActive(bool isActive);
  Tarsk::ButtonEvent* Button() const { return m_Button.Get(); }
  std::string Text() const;
  bool IsMainDeck() const { return m_IsMainDeck; }
  bool IsSelectDeck() const { return m_IsSelectDeck; }
  bool MainDeckOnShown() const;

 private:
  void Refresh();
  Engine::Ref<Tarsk::ButtonEvent> m_Button;
  Engine::Ref<Engine::SceneObject> m_MainDeck;
  Engine::Ref<Engine::SceneObject> m_MainDeckOn;
  Engine::Ref<Engine::SceneObject> m_Select;
  Engine::Ref<Tarsk::TextMeshUI> m_Text;
  Engine::Ref<Engine::Image> m_IconImage;
  // Smile, pure and cool in that order.
  std::vector<Engine::Ref<Engine::Sprite>> m_TypeIcon;
  bool m_IsMainDeck = false;
  bool m_IsSelectDeck = false;

 public:
  LUMEVA_COMPONENT_DECLARE(DeckConfirmPageMarkerItem);
};

// A row of page markers: the template holds the items; the first `dataCount` are used. In a
// horizontal scroll view the row is fitted to its items (SetScrollSize, once the screen has
// come in) and starts at its left end. The screens' templates hold ten items, one for each deck
// a player has (INIT_VALUE::DECK_NUM); pages past the template's items get no marker. The ten
// markers fit the row, so the shipped rows stand in no scroll view: their scroll and fitter
// are left unbound and the fit-and-scroll steps pass.
class DeckConfirmPageMarker : public Fenlow::FenlowBehaviour {
 public:
  System::Action<int> OnClickPageMarkerItem;
  // Leaves the row unfitted and at its start.
  void CreatePageMarker(int index, int dataCount);
  // Highlights the marker of page `index`.
  void SetMarker(int index);
  // Marker i shows page i + 1 with the card type types[i].
  void SetMarker(const std::vector<Tarsk::CARD_TYPE>& types);
  void SetMainDeck(int index);
  // Fits the row to its items and scrolls it to its start.
  void SetScrollSize();
  DeckConfirmPageMarkerItem* Item(int i) const;
  Engine::ScrollRect* Scroll() const { return scroll.Get(); }
  Engine::ContentSizeFitter* Fitter() const { return fitter.Get(); }

 protected:
  void OnDestroy() override;

 private:
  void ScrollToStart();
  Engine::Ref<Engine::ScrollRect> scroll;
  Engine::Ref<Engine::ContentSizeFitter> fitter;
  std::vector<Engine::Ref<DeckConfirmPageMarkerItem>> m_Items;
  int m_Count = 0;

 public:
  LUMEVA_COMPONENT_DECLARE(DeckConfirmPageMarker);
};

class LpBoostButton : public Fenlow::FenlowBehaviour {
 public:
  void SetOnClick(System::Action<> a);
  void SetBoostValue(int value);
  // The event label (event stamina) or the normal one (LP).
  void SetTextObj(bool isEvent);
  Tarsk::ButtonEvent* Button() const { return m_BoostButton.Get(); }
  Tarsk::TextMeshUI* ValueText() const { return m_BoostValue.Get(); }
  Engine::SceneObject* NormalLabel() const { return normalTextObj.Get(); }
  Engine::SceneObject* EventLabel() const { return eventTextObj.Get(); }

 private:
  Engine::Ref<Tarsk::ButtonEvent> m_BoostButton;
  Engine::Ref<Tarsk::TextMeshUI> m_BoostValue;
  Engine::Ref<Engine::SceneObject> normalTextObj;
  Engine::Ref<Engine::SceneObject> eventTextObj;

 public:
  LUMEVA_COMPONENT_DECLARE(LpBoostButton);
};

// The skip button: the held ticket count, greyed out without a clear or a ticket, locked
// without a clear at any level.
class LiveSkipButton : public Fenlow::FenlowBehaviour {
 public:
  void SetOnClick(System::Action<> a);
  void Initialize(int skipTicketAmount, const Tarsk::LiveData* data, Tarsk::LIVE_LEVEL level);
  void SetEnable(bool isEnabled);
  Tarsk::ButtonEvent* Button() const { return m_SkipButton.Get(); }
  Tarsk::TextMeshUI* TicketText() const { return m_SkipTicketValue.Get(); }
  bool IsGrayedOut() const { return m_SkipButtonGrayOutObj && m_SkipButtonGrayOutObj->activeSelf(); }
  bool IsLocked() const { return m_SkipLockObj && m_SkipLockObj->activeSelf(); }

 private:
  Engine::Ref<Tarsk::ButtonEvent> m_SkipButton;
  Engine::Ref<Tarsk::TextMeshUI> m_SkipTicketValue;
  Engine::Ref<Engine::SceneObject> m_SkipButtonGrayOutObj;
  Engine::Ref<Engine::SceneObject> m_SkipLockObj;

 public:
  LUMEVA_COMPONENT_DECLARE(LiveSkipButton);
};

// The auto-play button: on or off (its selected look shown while on), with the held auto
// tickets. Its click and its navigation button's click are the owner's (OnClick,
// OnClickNavigation); it starts off.
class DeckConfirmAutoPlayButton : public Fenlow::FenlowBehaviour {
 public:
  System::Action<> OnClick;
  System::Action<> OnClickNavigation;
  void ChangeValue(bool isOn);
  // Without a clear of the live auto play is not offered: the button turns off.
  void SetIsClear(bool isClear);
  void SetTicketValue(int value);
  bool IsOn() const { return m_IsOn; }
  void SetEnable(bool value);
  void SetGrayout(bool value);
  Tarsk::ButtonEvent* Button() const { return m_Button.Get(); }
  Tarsk::ButtonEvent* NavigationButton() const { return m_NavigationButton.Get(); }
  Engine::SceneObject* SelectObj() const { return m_SelectObj.Get(); }
  Tarsk::TextMeshUI* AutoText() const { return m_AutoText.Get(); }

 protected:
  void Start() override;
  void OnDestroy() override {
    OnClick = nullptr;
    OnClickNavigation = nullptr;
  }

 private:
  Engine::Ref<Tarsk::ButtonEvent> m_Button;
  Engine::Ref<Tarsk::ButtonEvent> m_NavigationButton;
  Engine::Ref<Engine::SceneObject> m_SelectObj;
  Engine::Ref<Tarsk::TextMeshUI> m_AutoText;
  Engine::Ref<Tarsk::TextMeshUI> m_TicketValueText;
  bool m_IsOn = false;
  bool m_IsClear = false;
  int m_Tickets = 0;

 public:
  LUMEVA_COMPONENT_DECLARE(DeckConfirmAutoPlayButton);
};

}  // namespace Lumeva::DeckConfirm
