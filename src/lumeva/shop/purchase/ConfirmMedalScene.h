#pragma once
// The paid-currency holdings overlay: the paid, free and total gems and, on its second tab, the
// paged payment log of the last three months. A micro scene of its own, loaded on first use and
// reused; the dialog opens only once unfinished orders are restored, the balance is refreshed
// and the log's first page is in.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/shop/MedalHistoryPager.h"
#include "mirqgamelib/PaymentRecords.h"
#include "system/Delegate.h"
#include "tarsk/enums/SceneType.h"
#include "tarsk/scene/SceneBase.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/dialog/DialogBase.h"
#include "tarsk/ui/widgets/TextScroll.h"

namespace Lumeva::Scenes::ConfirmMedal {

class MedalHistoryLog : public Fenlow::FenlowBehaviour {
 public:
  void Setup(const MirqGameLib::Transaction& transaction);
  // The rich-text colour of a change: default for 0, consume below, acquire above.
  std::string Coloured(std::int32_t change) const;
  Tarsk::TextMeshUI* DateText() const { return m_DateText.Get(); }
  Tarsk::TextMeshUI* ReasonText() const { return m_ReasonText.Get(); }
  Tarsk::TextMeshUI* ChargeAmountText() const { return m_ChargeAmountText.Get(); }
  Tarsk::TextMeshUI* FreeAmountText() const { return m_FreeAmountText.Get(); }
  Lumeva::TextScroll* ReasonScroll() const { return m_reasonTextScroll.Get(); }

 private:
  Engine::Ref<Tarsk::TextMeshUI> m_DateText, m_ReasonText, m_FreeAmountText, m_ChargeAmountText;
  // A reason wider than its mask slides sideways; the earlier slide stops and rewinds first.
  Engine::Ref<Lumeva::TextScroll> m_reasonTextScroll;
  Engine::Color m_DefaultTextColor = Engine::Color::white();
  Engine::Color m_ConsumeTextColor = Engine::Color::white();
  Engine::Color m_AcquireTextColor = Engine::Color::white();

 public:
  LUMEVA_COMPONENT_DECLARE(MedalHistoryLog);
};

class ComfirmGemTab : public Fenlow::FenlowBehaviour {
 public:
  void Setup(bool isGemSelect);

 private:
  Engine::Ref<Engine::SceneObject> m_GemTabOn, m_GemTabOff, m_LogTabOn, m_LogTabOff;
  Engine::Ref<Tarsk::TextMeshUI> m_GemTabText, m_LogTabText;

 public:
  LUMEVA_COMPONENT_DECLARE(ComfirmGemTab);
};

class ConfirmMedalDialog : public Tarsk::DialogBase {
 public:
  // Shows the amounts given, restores unfinished orders, refreshes the balance, loads the log's
  // first page and opens; a failed step leaves it closed and goes to onFailed.
  void Open(std::int64_t paid, std::int64_t free, std::int64_t total, System::Action<> onFailed);
  void UpdateHistory(int step, System::Action<> onComplete, System::Action<> onError);
  // Hides both page buttons and the empty text and binds the page buttons; runs once, before
  // the first opening.
  void Prepare();
  MedalHistoryPager* Pager() { return m_Pager.get(); }
  Tarsk::ButtonEvent* PrevButton() const { return m_prevHistoryBtn.Get(); }
  Tarsk::ButtonEvent* NextButton() const { return m_nextHistoryBtn.Get(); }
  Engine::SceneObject* EmptyText() const { return m_emptyText ? m_emptyText->sceneObject() : nullptr; }
  const std::vector<Engine::Ref<MedalHistoryLog>>& Rows() const { return m_historyLogList; }
  Tarsk::TextMeshUI* ChargeText() const { return m_chargeMedalNumText.Get(); }
  Tarsk::TextMeshUI* FreeText() const { return m_freeMedalNumText.Get(); }
  Tarsk::TextMeshUI* TotalText() const { return m_totalMedalNumText.Get(); }

 protected:
  // The rows are measured once they are on screen (a long reason's slide needs its width).
  void DoOnOpened() override { ShowPage(); }

 private:
  void ShowAmounts(std::int64_t paid, std::int64_t free, std::int64_t total);
  void ShowPage();

  Engine::Ref<Tarsk::TextMeshUI> m_chargeMedalNumText, m_freeMedalNumText, m_totalMedalNumText;
  Engine::Ref<Tarsk::ButtonEvent> m_prevHistoryBtn, m_nextHistoryBtn;
  std::vector<Engine::Ref<MedalHistoryLog>> m_historyLogList;
  Engine::Ref<Tarsk::TextMeshUI> m_emptyText;
  std::unique_ptr<MedalHistoryPager> m_Pager;
  int m_OpenGeneration = 0;
  bool m_Prepared = false;

 public:
  LUMEVA_COMPONENT_DECLARE(ConfirmMedalDialog);
};

}  // namespace Lumeva::Scenes::ConfirmMedal

namespace Lumeva {

class ConfirmMedalScene : public Fenlow::FenlowBehaviour, public Tarsk::ISceneType {
 public:
  enum class FirstTab { Before = 1, Log = 2 };

  Tarsk::SceneType SceneType() const override { return Tarsk::SceneType::ConfirmMedalScene; }
  // onClosed runs once: when the dialog closes, or at once when it could not open.
  static void Open(std::int64_t paid, std::int64_t free, std::int64_t total, System::Action<> onClosed, FirstTab firstTab);
  static ConfirmMedalScene* Instance();

  void OpenDialog(std::int64_t paid, std::int64_t free, std::int64_t total, System::Action<> onClosed, FirstTab firstTab);
  void SelectTab(bool isGemSelect);
  bool IsGemSelect() const { return _isGemSelect; }
  Scenes::ConfirmMedal::ConfirmMedalDialog* Dialog() const { return m_Dialog.Get(); }
  Tarsk::ButtonEvent* GemTabButton() const { return m_GemTabButton.Get(); }
  Tarsk::ButtonEvent* LogTabButton() const { return m_LogTabButton.Get(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  bool _isGemSelect = true;
  Engine::Ref<Scenes::ConfirmMedal::ConfirmMedalDialog> m_Dialog;
  Engine::Ref<Scenes::ConfirmMedal::ComfirmGemTab> m_ComfirmGemTab;
  Engine::Ref<Tarsk::ButtonEvent> m_GemTabButton, m_LogTabButton;
  Engine::Ref<Engine::SceneObject> m_GemObj, m_LogObj;

 public:
  LUMEVA_COMPONENT_DECLARE(ConfirmMedalScene);
};

}  // namespace Lumeva
