#pragma once
// The deck confirmation's score estimate and event panels.
//
// DeckConfirmScoreEstimationGauge: the score of an all-PERFECT play of the live's chart with the
// deck's status, on a gauge against the live's rank scores. The rank marks stand where their
// single-play score lies between 0 (the left end) and the live's maximum score (the right end);
// the two fills are the estimates for the basic and the total status over the S score. The
// chart is loaded under an input lock, which goes when it has come (or failed: the estimates
// are then 0) or with the gauge.
//
// DeckConfirmEventBonus: the running event's panel. Both object lists stand only while the
// event is open; then the event point rate of the deck's cards, the total point rate handed in,
// the event's logo (its deck-confirmation banner, which the content does not have, so the
// template's picture stays), its home banner and the icons of its bonus characters (an icon
// shows once its picture has come; the icons past the list are hidden). A limited live shows
// no more than the lists. The detail button calls OnClickBonusDetail.
//
// DeckConfirmEventConsum: the marker of a live of the open event that costs its currency.
// DeckConfirmLimitedLive: the empty part of a limited live's layout.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "system/Delegate.h"
#include "tarsk/enums/LIVE_LEVEL.h"
#include "tarsk/enums/LIVE_TYPE.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/nodes/CardNodes.h"

namespace Tarsk {
class CardData;
class EventData;
class LiveData;
}  // namespace Tarsk

namespace Lumeva {
class NoteData;
}

namespace Lumeva::DeckConfirm {

class DeckConfirmScoreEstimationGauge : public Fenlow::FenlowBehaviour {
 public:
  // `liveType` is not used; `onLoaded` gets the estimate for `totalStatus`.
  void Setup(std::shared_ptr<const Tarsk::LiveData> liveData, Tarsk::LIVE_LEVEL liveLevel, Tarsk::LIVE_TYPE liveType,
             int basicStatus, int totalStatus, System::Action<int> onLoaded);
  // The steps after the chart has come (none: no estimate).
  void Apply(const Tarsk::LiveData& liveData, Tarsk::LIVE_LEVEL liveLevel, int basicStatus, int totalStatus,
             const NoteData* chart, const System::Action<int>& onLoaded);
  // Ranks 1 to 4 (C, B, A, S): the live's single-play or multiplayer score; 0 for any other.
  static int getRankScore(int rank, const Tarsk::LiveData& liveData);
  static int getMultiRankScore(int rank, const Tarsk::LiveData& liveData);

  Engine::RectTransform* Frame() const { return m_ScoreEstimationGaugeFrame.Get(); }
  Engine::RectTransform* Mark(int i) const;
  Engine::Image* BasicFill() const { return m_ScoreEstimationGaugeBasic.Get(); }
  Engine::Image* BonusFill() const { return m_ScoreEstimationGaugeBonus.Get(); }
  bool IsLoading() const { return m_Lock != nullptr; }

 protected:
  void OnDestroy() override;

 private:
  Engine::Ref<Engine::RectTransform> m_ScoreEstimationGaugeFrame;
  std::vector<Engine::Ref<Engine::RectTransform>> m_ScoreEstimationGaugeMarkList;
  Engine::Ref<Engine::Image> m_ScoreEstimationGaugeBasic;
  Engine::Ref<Engine::Image> m_ScoreEstimationGaugeBonus;
  Tarsk::InputManager::LockPtr m_Lock;
  // The latest set-up; an earlier chart that comes late is dropped.
  std::uint64_t m_Request = 0;

 public:
  LUMEVA_COMPONENT_DECLARE(DeckConfirmScoreEstimationGauge);
};

class DeckConfirmEventBonus : public Fenlow::FenlowBehaviour {
 public:
  System::Action<> OnClickBonusDetail;
  void Setup(const std::vector<const Tarsk::CardData*>& cardList, const Tarsk::EventData* eventData, std::uint32_t liveId,
             const std::vector<std::uint32_t>& eventBonusCharacterList, int bonusStatus);
  void Setup(const std::vector<const Tarsk::CardData*>& cardList, const Tarsk::EventData* eventData, std::uint32_t liveId,
             bool isLimitedLive, const std::vector<std::uint32_t>& eventBonusCharacterList, int bonusStatus);

  Engine::SceneObject* InSessionHideObject(int i) const;
  Engine::SceneObject* InSessionShowObject(int i) const;
  Engine::SceneObject* EventPointRateRoot() const { return m_EventBonusEventPointRateRoot.Get(); }
  Tarsk::TextMeshUI* EventPointRateText() const { return m_EventBonusEventPointRateValueText.Get(); }
  Engine::SceneObject* TotalPointRateRoot() const { return m_EventBonusTotalPointRateRoot.Get(); }
  Tarsk::TextMeshUI* TotalPointRateText() const { return m_EventBonusTotalPointRateValueText.Get(); }
  Tarsk::DataNode::CardTypeIcon* TypeBonusIcon() const { return m_EventBonusTypeBonusIcon.Get(); }
  Engine::Image* LogoImage() const { return m_EventLogoImage.Get(); }
  Engine::Image* BannerImage() const { return m_EventBannerImage.Get(); }
  Engine::Image* CharacterIcon(int i) const;
  Tarsk::ButtonEvent* BonusDetailButton() const { return m_BonusDetailButton.Get(); }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  std::vector<Engine::Ref<Engine::SceneObject>> m_InSessionHideObject;
  std::vector<Engine::Ref<Engine::SceneObject>> m_InSessionShowObject;
  Engine::Ref<Tarsk::DataNode::CardTypeIcon> m_EventBonusTypeBonusIcon;
  Engine::Ref<Engine::SceneObject> m_EventBonusEventPointRateRoot;
  Engine::Ref<Tarsk::TextMeshUI> m_EventBonusEventPointRateValueText;
  Engine::Ref<Engine::SceneObject> m_EventBonusTotalPointRateRoot;
  Engine::Ref<Tarsk::TextMeshUI> m_EventBonusTotalPointRateValueText;
  Engine::Ref<Engine::Image> m_EventLogoImage;
  std::vector<Engine::Ref<Engine::Image>> m_EventBonusCharacterIconList;
  Engine::Ref<Engine::Image> m_EventBannerImage;
  Engine::Ref<Tarsk::ButtonEvent> m_BonusDetailButton;

 public:
  LUMEVA_COMPONENT_DECLARE(DeckConfirmEventBonus);
};

class DeckConfirmEventConsum : public Fenlow::FenlowBehaviour {
 public:
  // Shown only for an event live (live type EVENT) of an open event that lists the live.
  void Setup(const Tarsk::EventData* eventData, const Tarsk::LiveData* liveData, Tarsk::LIVE_TYPE liveType);
  Tarsk::TextMeshUI* ValueText() const { return m_EventConsumValueText.Get(); }

 private:
  Engine::Ref<Tarsk::TextMeshUI> m_EventConsumValueText;

 public:
  LUMEVA_COMPONENT_DECLARE(DeckConfirmEventConsum);
};

class DeckConfirmLimitedLive : public Fenlow::FenlowBehaviour {
 public:
  LUMEVA_COMPONENT_DECLARE(DeckConfirmLimitedLive);
};

}  // namespace Lumeva::DeckConfirm
