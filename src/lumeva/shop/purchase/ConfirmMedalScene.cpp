/*
 * Opens the gem holdings overlay and fills its amounts, its tabs and its paged transaction log.
 * The scene's static Open loads the overlay, OpenDialog picks the first tab and hands over to the
 * dialog, and the dialog becomes visible only at the end of a chain of callbacks. The pager holds
 * the transactions of the current page, and ShowPage spreads them over a fixed list of rows.
 * Callbacks may arrive late, so they test a Ref, and those of an opening also test its generation
 * number. The caller's onClosed sits behind a shared flag that lets it run once per opening.
 */
#include "lumeva/shop/purchase/ConfirmMedalScene.h"

#include <algorithm>
#include <utility>

#include "engine/Log.h"
#include "fenlow/layout/ColorUtils.h"
#include "fenlow/text/Format.h"
#include "fenlow/time/GameTime.h"
#include "lumeva/shop/GemShopController.h"
#include "tarsk/data/managers/MngCurrencyData.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/scene/MicroSceneOverlay.h"

namespace Lumeva::Scenes::ConfirmMedal {

// ---- one log row ----

std::string MedalHistoryLog::Coloured(std::int32_t change) const {
  // Zero is tested first, so only real changes reach the sign test: -50 takes the consume colour,
  // 120 the acquire colour. The minus sign comes from to_string, which adds no plus to a gain.
  const Engine::Color color = change == 0 ? m_DefaultTextColor : change < 0 ? m_ConsumeTextColor : m_AcquireTextColor;
  return Fenlow::StringExtensions::AsFormat(Fenlow::ColorUtils::ColorToRGBATagFormat(color), std::to_string(change));
}

void MedalHistoryLog::Setup(const MirqGameLib::Transaction& transaction) {
  if (m_DateText)
    m_DateText->SetText(
        Fenlow::GameTime::TryParseLocal(transaction.getDate()).ToPattern(Fenlow::DateTimePattern::YMD_HM));
  // Type 2 puts the reason into a text table entry as its argument; other types show it as it
  // came.
  if (m_ReasonText) {
    // The library's text: shown as plain text (the label has rich text off).
    const std::string reason = transaction.getType() == 2
                                   ? Tarsk::TextMstTable::GetText("ConfirmMedal_ChargeGemReason", transaction.getReason())
                                   : transaction.getReason();
    m_ReasonText->SetText(reason);
    if (m_reasonTextScroll) m_reasonTextScroll->SetText(reason);
  }
  if (m_FreeAmountText) m_FreeAmountText->SetText(Coloured(transaction.getFree()));
  if (m_ChargeAmountText) m_ChargeAmountText->SetText(Coloured(transaction.getCharge()));
  // ShowPage switches only the row object, so the labels are switched on here one by one.
  for (const auto& label : {m_DateText, m_ReasonText, m_FreeAmountText, m_ChargeAmountText})
    if (label) label->sceneObject()->SetActive(true);
}

// ---- tabs ----

void ComfirmGemTab::Setup(bool isGemSelect) {
  const auto show = [](const Engine::Ref<Engine::SceneObject>& o, bool on) {
    if (o) o->SetActive(on);
  };
  // Each tab has an "on" and an "off" object, and one of the two is shown at a time. With
  // isGemSelect true these are the gem tab's "on" and the log tab's "off".
  show(m_GemTabOn, isGemSelect);
  show(m_GemTabOff, !isGemSelect);
  show(m_LogTabOn, !isGemSelect);
  show(m_LogTabOff, isGemSelect);
  // The inner GetText finds the tab's name, and the outer one sets that name into the entry for
  // the selected or the normal colour.
  const auto label = [](const Engine::Ref<Tarsk::TextMeshUI>& text, const char* id, bool selected) {
    if (text)
      text->SetText(Tarsk::TextMstTable::GetText(selected ? "Common_WhiteText" : "Common_NormalColor",
                                                 Tarsk::TextMstTable::GetText(id)));
  };
  label(m_GemTabText, "ConfirmMedal_Gem", isGemSelect);
  label(m_LogTabText, "ConfirmMedal_Log", !isGemSelect);
}

// ---- the dialog ----

void ConfirmMedalDialog::Prepare() {
  // Awake and Open both call this. exchange returns the old flag, so the first call does the work
  // and later ones stop here, leaving the page buttons as ShowPage last set them.
  if (std::exchange(m_Prepared, true)) return;
  if (m_prevHistoryBtn) m_prevHistoryBtn->sceneObject()->SetActive(false);
  if (m_nextHistoryBtn) m_nextHistoryBtn->sceneObject()->SetActive(false);
  if (m_emptyText) m_emptyText->sceneObject()->SetActive(false);
  Engine::Ref<ConfirmMedalDialog> self(this);
  if (m_prevHistoryBtn)
    m_prevHistoryBtn->SetOnClick(Action([self] {
      if (self) self->UpdateHistory(-1, nullptr, nullptr);
    }));
  if (m_nextHistoryBtn)
    m_nextHistoryBtn->SetOnClick(Action([self] {
      if (self) self->UpdateHistory(1, nullptr, nullptr);
    }));
}

// The total is shown as given, not summed from the other two.
void ConfirmMedalDialog::ShowAmounts(std::int64_t paid, std::int64_t free, std::int64_t total) {
  if (m_chargeMedalNumText) m_chargeMedalNumText->SetText(static_cast<long long>(paid));
  if (m_freeMedalNumText) m_freeMedalNumText->SetText(static_cast<long long>(free));
  if (m_totalMedalNumText) m_totalMedalNumText->SetText(static_cast<long long>(total));
}

// Runs when a page arrives and again from DoOnOpened. With 10 rows and 3 transactions, rows 0 to 2
// are filled and rows 3 to 9 hidden.
void ConfirmMedalDialog::ShowPage() {
  // The pager is made by the first UpdateHistory, so until then there is nothing to show.
  if (!m_Pager) return;
  const auto& shown = m_Pager->Shown();
  for (std::size_t i = 0; i < m_historyLogList.size(); ++i) {
    auto* row = m_historyLogList[i].Get();
    if (!row) continue;
    row->sceneObject()->SetActive(i < shown.size());
    if (i < shown.size()) row->Setup(shown[i]);
  }
  if (m_emptyText) m_emptyText->sceneObject()->SetActive(shown.empty());
  if (m_nextHistoryBtn) m_nextHistoryBtn->sceneObject()->SetActive(m_Pager->ShowsNext());
  if (m_prevHistoryBtn) m_prevHistoryBtn->sceneObject()->SetActive(m_Pager->ShowsPrevious());
}

void ConfirmMedalDialog::UpdateHistory(int step, System::Action<> onComplete, System::Action<> onError) {
  // A page is as long as the row list, so no fetched transaction lacks a row. The lower bound of 1
  // keeps the page size positive when the list is empty.
  if (!m_Pager) m_Pager = std::make_unique<MedalHistoryPager>(std::max<std::int32_t>(1, static_cast<std::int32_t>(m_historyLogList.size())));
  Engine::Ref<ConfirmMedalDialog> self(this);
  m_Pager->UpdateHistory(
      step,
      Action([self, onComplete] {
        // The rows are filled before onComplete, because in an opening that callback makes the
        // dialog visible.
        if (self) self->ShowPage();
        onComplete.Call();
      }),
      std::move(onError));
}

void ConfirmMedalDialog::Open(std::int64_t paid, std::int64_t free, std::int64_t total, System::Action<> onFailed) {
  Prepare();
  sceneObject()->SetActive(false);
  // These amounts are provisional; the refreshed balance replaces them further down the chain.
  ShowAmounts(paid, free, total);
  // Marks this opening as the current one. If a second Open raises the number from 1 to 2 while
  // the first still waits, the first one's callbacks compare 1 with 2 and return without effect.
  const int generation = ++m_OpenGeneration;
  Engine::Ref<ConfirmMedalDialog> self(this);
  // Each step starts when the one before succeeded; a failure ends the opening once.
  auto failed = [self, generation, onFailed] {
    if (!self || self->m_OpenGeneration != generation) return;
    // Raising the number makes any later callback of this opening stale, so onFailed cannot run
    // twice.
    ++self->m_OpenGeneration;
    onFailed.Call();
  };
  GemShopController::RestoreUnfinishedOrders(
      [self, generation, failed](const std::vector<MirqGameLib::Order>&) {
        if (!self || self->m_OpenGeneration != generation) return;
        ShopBilling::SendGetMyCredit(
            [self, generation, failed] {
              if (!self || self->m_OpenGeneration != generation) return;
              // Read only after the credit request has succeeded, so the labels follow the
              // currency data and not the arguments of Open.
              self->ShowAmounts(Tarsk::MngCurrencyData::ChargeGemAmount(), Tarsk::MngCurrencyData::FreeGemAmount(),
                                Tarsk::MngCurrencyData::TotalGemAmount());
              // Step 0 asks for a page without moving; the page buttons use -1 and 1.
              self->UpdateHistory(
                  0,
                  [self, generation] {
                    if (!self || self->m_OpenGeneration != generation) return;
                    // The base must be named, since the four-argument Open of this class hides it.
                    self->Tarsk::DialogBase::Open();
                  },
                  failed);
            },
            failed);
      },
      failed);
}

}  // namespace Lumeva::Scenes::ConfirmMedal

namespace Lumeva {

namespace {
using ConfirmMedalOverlay = Tarsk::MicroSceneOverlay<ConfirmMedalScene>;
}  // namespace

ConfirmMedalScene* ConfirmMedalScene::Instance() { return ConfirmMedalOverlay::Instance(); }

void ConfirmMedalScene::Awake() {
  // An instance that does not get the claim stops here, with no tab buttons bound and its dialog
  // not prepared.
  if (!ConfirmMedalOverlay::Claim(this)) return;
  Engine::Ref<ConfirmMedalScene> self(this);
  if (m_GemTabButton)
    m_GemTabButton->SetOnClick(System::Action<>([self] {
      if (self) self->SelectTab(true);
    }));
  if (m_LogTabButton)
    m_LogTabButton->SetOnClick(System::Action<>([self] {
      if (self) self->SelectTab(false);
    }));
  if (m_Dialog) {
    m_Dialog->Prepare();
    m_Dialog->sceneObject()->SetActive(false);
  }
}

void ConfirmMedalScene::OnDestroy() { ConfirmMedalOverlay::Release(this); }

// Only switches objects and loads nothing; the log's first page is already in when the dialog
// appears.
void ConfirmMedalScene::SelectTab(bool isGemSelect) {
  _isGemSelect = isGemSelect;
  if (m_ComfirmGemTab) m_ComfirmGemTab->Setup(isGemSelect);
  if (m_GemObj) m_GemObj->SetActive(isGemSelect);
  if (m_LogObj) m_LogObj->SetActive(!isGemSelect);
}

void ConfirmMedalScene::OpenDialog(std::int64_t paid, std::int64_t free, std::int64_t total, System::Action<> onClosed,
                                   FirstTab firstTab) {
  // The flag is shared because `once` is copied into both the close handler and the failure
  // handler; a bool captured by value would give each copy its own.
  auto closed = std::make_shared<bool>(false);
  auto once = [closed, onClosed] {
    if (std::exchange(*closed, true)) return;
    onClosed.Call();
  };
  // Without a dialog nothing could ever close, so the caller is told at once.
  if (!m_Dialog) {
    once();
    return;
  }
  m_Dialog->OnClosedOnce = Tarsk::DialogBase::ResultAction([once](Tarsk::DialogResultCode) { once(); });
  // Any value other than Log selects the gem tab.
  SelectTab(firstTab != FirstTab::Log);
  Engine::Ref<Scenes::ConfirmMedal::ConfirmMedalDialog> dialog = m_Dialog;
  // On failure the dialog never opened, so its close handler is removed before the caller is told.
  m_Dialog->Open(paid, free, total, System::Action<>([dialog, once] {
                   // The platform's error handling has told the player; the caller goes on.
                   if (dialog) dialog->OnClosedOnce = nullptr;
                   once();
                 }));
}

void ConfirmMedalScene::Open(std::int64_t paid, std::int64_t free, std::int64_t total, System::Action<> onClosed,
                             FirstTab firstTab) {
  ConfirmMedalOverlay::Load(Tarsk::SceneType::ConfirmMedalScene,
                            System::Action<ConfirmMedalScene*>([paid, free, total, onClosed, firstTab](ConfirmMedalScene* scene) {
                              // The return ends the callback, so the error and the direct onClosed
                              // below belong to a failed load only.
                              if (scene) return scene->OpenDialog(paid, free, total, onClosed, firstTab);
                              Engine::Log::Error("shop: the holdings overlay could not be loaded");
                              onClosed.Call();
                            }));
}

LUMEVA_COMPONENT_DEFINE(ConfirmMedalScene, "Lumeva.ConfirmMedalScene", m_Dialog, m_ComfirmGemTab, m_GemTabButton, m_LogTabButton,
                        m_GemObj, m_LogObj);

}  // namespace Lumeva

namespace Lumeva::Scenes::ConfirmMedal {
LUMEVA_COMPONENT_DEFINE(MedalHistoryLog, "Lumeva.Scenes.ConfirmMedal.MedalHistoryLog", m_DateText, m_ReasonText, m_FreeAmountText,
                        m_ChargeAmountText, m_reasonTextScroll, m_DefaultTextColor, m_ConsumeTextColor, m_AcquireTextColor);
LUMEVA_COMPONENT_DEFINE(ComfirmGemTab, "Lumeva.Scenes.ConfirmMedal.ComfirmGemTab", m_GemTabOn, m_GemTabOff, m_LogTabOn, m_LogTabOff,
                        m_GemTabText, m_LogTabText);
// The pager, the opening number and the prepared flag are runtime state and are not listed here.
LUMEVA_DERIVED_COMPONENT_DEFINE(ConfirmMedalDialog, Tarsk::DialogBase, "Lumeva.Scenes.ConfirmMedal.ConfirmMedalDialog",
                                m_chargeMedalNumText, m_freeMedalNumText, m_totalMedalNumText, m_prevHistoryBtn, m_nextHistoryBtn,
                                m_historyLogList, m_emptyText);
}  // namespace Lumeva::Scenes::ConfirmMedal
