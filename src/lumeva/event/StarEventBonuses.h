#pragma once
// Small pieces of the star event: the bonus strip (star bonus, skill bonus and the daily play
// count while the event runs), the star level-up dialog, the confirmation of a star live that
// spends one star-assist ticket, and the confirmation of a target's change of song with its price.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "tarsk/data/model/EventData.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/dialog/DialogBase.h"

namespace Lumeva {

class StarEventBonusContent : public Fenlow::FenlowBehaviour {
 public:
  struct Figures {
    float starBonus = 0;   // percent
    float skillBonus = 0;  // percent
    std::uint32_t dailyCount = 0;
    std::int32_t dailyMax = 0;
    bool IsMax() const { return static_cast<std::int64_t>(dailyCount) >= dailyMax; }
  };
  // The figures of the record from the constants (products taken in 64 bits: no wrap).
  static Figures FiguresOf(const Tarsk::EventData& eventData);
  void Initialize(const Tarsk::EventData& eventData);

  std::string StarBonusText() const;
  std::string SkillBonusText() const;
  std::string PlayCountText() const;
  bool ShowsMax() const;

 private:
  Engine::Ref<Tarsk::TextMeshUI> starBounusTextMeshUI, skillBonusTextMeshUI, musicPlayCountTextMeshUI, maxTextTextMeshUI;
  Engine::Ref<Tarsk::ButtonEvent> starBounusHelpButtonEvent, skillBonusHelpButtonEvent;

 public:
  LUMEVA_COMPONENT_DECLARE(StarEventBonusContent);
};

class StarLvUpDialog : public Tarsk::DialogBase {
 public:
  void Initialize(int beforeLevel, int afterLevel);
  std::string BeforeText() const;
  std::string AfterText() const;

 protected:
  void DoOnOpen() override;

 private:
  Engine::Ref<Tarsk::TextMeshUI> lvBeforeTextMeshUI, lvAfterTextMeshUI;

 public:
  LUMEVA_COMPONENT_DECLARE(StarLvUpDialog);
};

class StarAssistsConfirmDialog : public Tarsk::DialogBase {
 public:
  // The tickets held before and after, the bonus of the assist; OK runs `onOk` (the dialog
  // stays open), the close button closes it.
  void Initialize(const Tarsk::EventData& data, Action onOk);
  std::string BeforeText() const;
  std::string AfterText() const;
  std::string BuffText() const;
  Tarsk::ButtonEvent* OkButton() const { return okButtonButtonEvent.Get(); }

 private:
  Engine::Ref<Tarsk::ButtonEvent> closeButtonButtonEvent, okButtonButtonEvent;
  Engine::Ref<Tarsk::TextMeshUI> beforeTextMeshUI, afterTextMeshUI, buffInfoTextMeshUI;

 public:
  LUMEVA_COMPONENT_DECLARE(StarAssistsConfirmDialog);
};

class StarMissionChangeConfirmDialog : public Tarsk::DialogBase {
 public:
  // The coins held before and after the change's price (none for the event's first change) and
  // the song of the target at `position` that the change replaces.
  void Initialize(const Tarsk::EventData& eventData, std::uint32_t position);
  // What OK runs (the dialog stays open); the escape button and the back key close it and
  // nothing is sent.
  void SetOnChange(Action onChange);
  std::string InfoText() const;
  std::string BeforeText() const;
  std::string AfterText() const;
  Tarsk::ButtonEvent* OkButton() const { return okButtonButtonEvent.Get(); }

 private:
  Engine::Ref<Tarsk::TextMeshUI> infoTextTextMeshUI, beforeTextMeshUI, afterTextMeshUI;
  Engine::Ref<Tarsk::ButtonEvent> okButtonButtonEvent;

 public:
  LUMEVA_COMPONENT_DECLARE(StarMissionChangeConfirmDialog);
};

}  // namespace Lumeva
