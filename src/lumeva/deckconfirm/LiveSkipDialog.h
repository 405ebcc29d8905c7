#pragma once
// LiveSkipDialog: how many skip tickets a skip of a cleared live uses (1 to 10, at most the
// held count), with the tickets left and the stamina the skip costs. OK hands the count to
// the caller (OnOKButton), which sends the skip; the dialog only chooses. Its static
// operations answer the held ticket count and the ticket kind a skip consumes first, and hold
// what the screens with a skip button (deck confirmation, restart) ask alike: the checks of a
// tap on the button, the stamina of a chosen count and the result record of a skip.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/controls/Slider.h"
#include "lumeva/live/scene/LiveScene.h"
#include "engine/templates/ComponentFields.h"
#include "system/Delegate.h"
#include "tarsk/mst/gacha/ItemMstTable.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/dialog/DialogBase.h"

namespace Tarsk {
class LiveData;
class EventData;
}  // namespace Tarsk

namespace Lumeva {

class LiveSkipDialog : public Tarsk::DialogBase {
 public:
  static constexpr int kMaxTickets = 10;

  // What a skip of a number of tickets costs: the live-boost row of that number gives it, in
  // the event's stamina (the row's icon) for a song of an event, else in LP (the campaign cost
  // for a campaign live). `payable` is false only when the event's stamina does not cover it
  // (LP is checked by the caller after OK) or no row exists.
  struct SkipCost {
    std::int32_t cost = 0;
    bool eventStamina = false;
    bool payable = true;
    bool operator==(const SkipCost&) const = default;
  };
  static SkipCost CostOf(const Tarsk::LiveData& live, std::int32_t tickets);

  // The held skip tickets over every ticket kind.
  static std::int32_t GetSkipTicketAmount();
  // The held, usable kind that expires first (kinds with an expiry before those without);
  // without one held, the first kind without expiry; none when there is none.
  static Tarsk::MstPtr<Tarsk::ItemMst> FirstOrDefaultConsumedSkipTicket();
  // A tap on a skip button with `heldTickets` counted when the button was set up: a live never
  // cleared at any level says "Skip_Lock_Message", no ticket "Skip_Not_Enough_Ticket" (both
  // through `shortMessage`); the first skip of a live not cleared at `level` asks
  // "LiveSkipConfirm" once (stored when it closes). True when the skip dialog may open.
  static bool CanOpenForSkip(Engine::Component* lifecycle, const Tarsk::LiveData& live, Tarsk::LIVE_LEVEL level,
                             std::int32_t heldTickets, const System::Action<std::string>& shortMessage);
  // The player lacks the stamina a skip of `tickets` costs (event stamina or LP, CostOf).
  static bool LacksStaminaFor(const Tarsk::LiveData& live, std::int32_t tickets);
  // The result record of a skip before its request: the live, its type and value, level, deck
  // slot, guest and recommend id as given, the user record, the live's cleared missions (sorted)
  // and a copy of the event as they stand now, marked as a skip.
  static LiveResults SkipRecord(std::shared_ptr<Tarsk::LiveData> live, Tarsk::LIVE_TYPE liveType, std::uint32_t liveTypeValue,
                                Tarsk::LIVE_LEVEL level, std::uint32_t deckSlot, std::shared_ptr<Tarsk::FriendData> guest,
                                std::uint32_t recommendId, const Tarsk::EventData* event);

  void Initialize(std::shared_ptr<const Tarsk::LiveData> data, std::int32_t skipTicketValue);
  System::Action<std::int32_t> OnOKButton;

  std::int32_t Value() const;
  void SetValue(std::int32_t v);
  const SkipCost& Shown() const { return m_Shown; }
  Engine::Slider* SliderControl() const { return slider.Get(); }
  Tarsk::ButtonEvent* OkButton() const { return OnOK.Get(); }
  Tarsk::ButtonEvent* MaxButton() const { return maxButton.Get(); }
  Tarsk::ButtonEvent* MinButton() const { return minButton.Get(); }
  Tarsk::ButtonEvent* PlusButton() const { return plusButton.Get(); }
  Tarsk::ButtonEvent* MinusButton() const { return minusButton.Get(); }
  std::string HeldText() const { return skipTicketUseBeforeValueText ? skipTicketUseBeforeValueText->GetText() : std::string(); }
  std::string LeftText() const { return skipTicketUseAfterValueText ? skipTicketUseAfterValueText->GetText() : std::string(); }
  std::string UseText() const { return useSkipTicketText ? useSkipTicketText->GetText() : std::string(); }
  std::string StaminaText() const { return useStaminaText ? useStaminaText->GetText() : std::string(); }
  bool IsOkEnabled() const { return m_OkEnabled; }
  // The LP parts and the event-stamina parts are shown (every one of them).
  bool LpPartsShown() const { return AllShown(lpObjects); }
  bool EventPartsShown() const { return AllShown(eventObjects); }

 private:
  void OnValueChanged(float v);
  static bool AllShown(const std::vector<Engine::Ref<Engine::SceneObject>>& objects);

  Engine::Ref<Tarsk::ButtonEvent> minButton, maxButton, minusButton, plusButton;
  Engine::Ref<Engine::Slider> slider;
  Engine::Ref<Tarsk::TextMeshUI> skipTicketUseBeforeValueText, skipTicketUseAfterValueText, useSkipTicketText, useStaminaText;
  Engine::Ref<Tarsk::ButtonEvent> OnOK;
  Engine::Ref<Tarsk::ButtonEvent> cancelButton;
  std::vector<Engine::Ref<Engine::SceneObject>> lpObjects;
  std::vector<Engine::Ref<Engine::SceneObject>> eventObjects;

  std::shared_ptr<const Tarsk::LiveData> m_Live;
  std::int32_t m_Held = 0;
  SkipCost m_Shown;
  bool m_OkEnabled = true;
  bool m_Hooked = false;

 public:
  LUMEVA_COMPONENT_DECLARE(LiveSkipDialog);
};

}  // namespace Lumeva
