/*
 * Shows the high score rates of a player, either the own ones from the live data or those in a
 * server record. Both public ways in end in one Init, which stores the entries, sets the total and
 * lets the scroll create its rows; each row then fetches its entry by index. A row slides names
 * that are wider than their masks, waits, and starts over. A run counter in the row ties the
 * delayed callbacks to the run that started them.
 */
#include "lumeva/profile/HighScoreRateDialog.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/text/Text.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "tarsk/data/managers/MngLiveData.h"
#include "tarsk/data/managers/MngMusicData.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/music/LiveMstTable.h"
#include "tarsk/ui/dialog/TextDialog.h"
#include "tarsk/ui/nodes/IconLoaders.h"

namespace Lumeva::Scenes::PlayerProfile {

// Details whose live is not in the master table are left out, so the list can be shorter than the
// record.
std::vector<HighScoreRateData> CreateHighScoreRateDataList(const Tarsk::ProtocolData::HighScoreRate& record) {
  std::vector<HighScoreRateData> list;
  list.reserve(record.detail.size());
  for (const auto& detail : record.detail)
    if (Tarsk::LiveMstTable::Get(detail.master_live_id)) list.push_back(HighScoreRateData::CreateFriendacherPointData(detail));
  return list;
}

// ---- one entry ----

void PlayerProfileTotalHighScoreRateScrollItem::Setup(const std::shared_ptr<const Tarsk::LiveData>& live, Tarsk::LIVE_LEVEL difficulty,
                                                      std::int32_t rate) {
  if (!live) return;
  // A row can be set up again for another entry, so the earlier icon load is dropped first; its
  // sprite would otherwise arrive late and replace the new one.
  m_IconLoad.Dispose();
  if (m_musicIcon) {
    Engine::Ref<Engine::Image> icon(m_musicIcon.Get());
    m_IconLoad = Tarsk::MusicLoader::LoadIcon(this, &live->MusicMst(), [icon](Engine::Sprite* sprite) {
      if (icon && sprite) icon->setSprite(sprite);
    });
  }
  // Difficulties count from 1 and the sprites from 0, so difficulty 3 uses sprite 2. A value out
  // of range leaves the image as it was.
  const int index = static_cast<int>(difficulty) - 1;
  if (m_difficultyImage && index >= 0 && index < static_cast<int>(m_difficultySprite.size()))
    m_difficultyImage->setSprite(m_difficultySprite[static_cast<std::size_t>(index)].Get());
  // Entry i belongs to level i + 1. All numbers receive their text, but only the one of the given
  // difficulty is active.
  for (std::size_t i = 0; i < m_difficultyNumList.size(); ++i) {
    auto* num = m_difficultyNumList[i].Get();
    if (!num) continue;
    const auto level = static_cast<Tarsk::LIVE_LEVEL>(i + 1);
    num->sceneObject()->SetActive(level == difficulty);
    num->SetText(live->GetMusicLevel(level));
  }
  if (m_rateText) m_rateText->SetText(rate);
  if (m_musicDataNode) m_musicDataNode->Broadcast(Tarsk::MngMusicData::GetMusicData(live->MusicId()), nullptr);
  if (m_musicNameText) m_musicNameText->SetText(live->MusicName());
  if (m_liveNameText) m_liveNameText->SetText(live->MusicMst().Name());
  // The width has to be set before StartNameScroll, which measures the name against this mask.
  if (m_liveNameMask) {
    auto size = m_liveNameMask->sizeDelta();
    size.x = static_cast<float>(m_LiveNameMaskLongWidth);
    m_liveNameMask->setSizeDelta(size);
  }
  if (m_labelText) m_labelText->SetText(Tarsk::TextMstTable::GetText("Profile_HighScoreRateDialogValue"));
  StartNameScroll();
}

Fenlow::TweenAnchoredPosition* PlayerProfileTotalHighScoreRateScrollItem::NameTween(Engine::Ref<Fenlow::TweenAnchoredPosition>& held,
                                                                                    Tarsk::TextMeshUI* text, Engine::RectTransform* mask) {
  if (!text || !mask) return nullptr;
  auto* rect = text->rectTransform();
  // The tween is created once for each text, and the text's position at that moment stays the
  // start of every later slide. It begins disabled so that it does not move before a run starts
  // it.
  if (!held) {
    held = text->sceneObject()->AddComponent<Fenlow::TweenAnchoredPosition>();
    held->setFrom(rect->anchoredPosition());
    held->setDurationBase(m_NameScrollDuration);
    held->setEnabled(false);
  }
  auto* mesh = text->TextMesh();
  const float textWidth = mesh ? mesh->preferredWidth() : 0.0f;
  const Engine::Vector2 from = held->From();
  // The end lies to the left by the part that does not fit. With a mask of 300 and a text of 420
  // it is from.x - 120; a text of 200 gives min(100, 0) = 0, so start and end are equal and
  // nothing slides.
  held->setTo(Engine::Vector2(from.x + std::min(mask->sizeDelta().x - textWidth, 0.0f), from.y));
  return held.Get();
}

void PlayerProfileTotalHighScoreRateScrollItem::StartNameScroll() {
  StopNameScroll();
  // Read after StopNameScroll has raised the counter, so the callbacks below belong to this run
  // and those of earlier runs no longer match.
  const int run = m_NameScrollRun;
  for (auto* tween : {NameTween(m_musicNameTween, m_musicNameText.Get(), m_musicNameMask.Get()),
                      NameTween(m_liveNameTween, m_liveNameText.Get(), m_liveNameMask.Get())}) {
    // When both names fit, no tween starts and no wait follows either; the row stays still until
    // the next Setup.
    if (!tween || tween->From() == tween->To()) continue;
    Engine::Ref<PlayerProfileTotalHighScoreRateScrollItem> self(this);
    tween->setEnabled(true);
    tween->BeginForward(System::Action<>([self, run] {
      if (self && self->m_NameScrollRun == run) self->OnNameScrollEnd();
    }));
  }
}

// When both names slide, the first to finish ends the run for both: the stop raises the counter,
// and the callback of the other is ignored. This keeps one wait, and so one restart, for each run.
void PlayerProfileTotalHighScoreRateScrollItem::OnNameScrollEnd() {
  StopNameScroll();
  const int run = m_NameScrollRun;
  Engine::Ref<PlayerProfileTotalHighScoreRateScrollItem> self(this);
  Fenlow::CoroutineManager::CallWaitForSeconds(m_MusicNameViewWaitTime, System::Action<>([self, run] {
    if (self && self->m_NameScrollRun == run) self->StartNameScroll();
  }));
}

void PlayerProfileTotalHighScoreRateScrollItem::StopNameScroll() {
  // Raising the counter is what cancels pending tween and wait callbacks, as they are not removed
  // themselves.
  ++m_NameScrollRun;
  for (auto* tween : {m_musicNameTween.Get(), m_liveNameTween.Get()}) {
    if (!tween) continue;
    tween->ResetToBeginning();
    tween->setEnabled(false);
  }
}

float PlayerProfileTotalHighScoreRateScrollItem::MusicNameScrollEnd() const { return m_musicNameTween ? m_musicNameTween->To().x : 0.0f; }
float PlayerProfileTotalHighScoreRateScrollItem::LiveNameScrollEnd() const { return m_liveNameTween ? m_liveNameTween->To().x : 0.0f; }

void PlayerProfileTotalHighScoreRateScrollItem::OnDestroy() {
  // A wait may still be pending when the row goes away, so the counter is raised here as well. The
  // tweens are left alone.
  ++m_NameScrollRun;
  m_IconLoad.Dispose();
}

// A missing number yields false instead of being skipped, so positions in the result still match
// the difficulties.
std::vector<bool> PlayerProfileTotalHighScoreRateScrollItem::DifficultyNumShown() const {
  std::vector<bool> shown;
  for (const auto& num : m_difficultyNumList) shown.push_back(num && num->sceneObject()->activeSelf());
  return shown;
}

// ---- the dialog ----

void PlayerProfileTotalHighScoreRateDialog::DoStart() {
  if (m_titleText) m_titleText->SetText(Tarsk::TextMstTable::GetText("Profile_HighScoreRateDialogTitle"));
  if (m_totalRateText) m_totalRateText->SetText(Tarsk::TextMstTable::GetText("Profile_HighScoreRateDialogTotalHighScore"));
  SetAppendButtonAction(0, Action([this] { Tarsk::TextDialog::Open(this, "TeacherPointDetail", {}); }));
}

std::vector<HighScoreRateData> CreateOwnHighScoreRateDataList() {
  std::vector<std::shared_ptr<const Tarsk::LiveData>> lives;
  for (const auto& live : Tarsk::MngLiveData::LiveDataList()) lives.push_back(live);
  return Tarsk::HighScoreRateUtils::CreateHighScoreRateDataList(lives);
}

void PlayerProfileTotalHighScoreRateDialog::Init() {
  auto list = CreateOwnHighScoreRateDataList();
  // Computed in a statement of its own because the list is moved in the next call, and the order
  // in which arguments are evaluated is not fixed.
  const std::int32_t total = Tarsk::HighScoreRateUtils::GetTotalHighScoreRate(list);
  Init(std::move(list), total);
}

void PlayerProfileTotalHighScoreRateDialog::Init(const Tarsk::ProtocolData::HighScoreRate& record) {
  // The total comes from the record and is not summed from the list, so it also holds when entries
  // were left out.
  Init(CreateHighScoreRateDataList(record), record.rate);
}

void PlayerProfileTotalHighScoreRateDialog::Init(std::vector<HighScoreRateData> list, std::int32_t total) {
  m_HighScoreRateDataList = std::move(list);
  if (m_totalHighScoreRateNum) m_totalHighScoreRateNum->SetText(total);
  const bool any = !m_HighScoreRateDataList.empty();
  if (m_emptyText) {
    m_emptyText->sceneObject()->SetActive(!any);
    if (!any) m_emptyText->SetText(Tarsk::TextMstTable::GetText("Profile_HighScoreRateDialogEmpty"));
  }
  if (!m_scroll) return;
  m_scroll->sceneObject()->SetActive(any);
  // The scroll keeps the handler after this function returns; the reference lets it notice that
  // the dialog is gone.
  Engine::Ref<PlayerProfileTotalHighScoreRateDialog> self(this);
  m_scroll->OnInitializeItem = System::Action<PlayerProfileTotalHighScoreRateScrollItem*>([self](PlayerProfileTotalHighScoreRateScrollItem* item) {
    if (!self || !item) return;
    // Looked up at each call instead of captured, so rows filled after another Init show the new
    // entries.
    const auto& entries = self->m_HighScoreRateDataList;
    const int i = item->Index();
    if (i < 0 || i >= static_cast<int>(entries.size())) return;
    const auto& entry = entries[static_cast<std::size_t>(i)];
    item->Setup(entry.LiveData, entry.LiveLevel, entry.Rate);
  });
  // Comes last, since the rows it creates need both the handler and the stored list. It also runs
  // with a count of 0 when there are no entries.
  m_scroll->Create(static_cast<int>(m_HighScoreRateDataList.size()), nullptr);
}

bool PlayerProfileTotalHighScoreRateDialog::ListShown() const { return m_scroll && m_scroll->sceneObject()->activeSelf(); }
bool PlayerProfileTotalHighScoreRateDialog::EmptyTextShown() const { return m_emptyText && m_emptyText->sceneObject()->activeSelf(); }

LUMEVA_DERIVED_COMPONENT_DEFINE(PlayerProfileTotalHighScoreRateScrollItem, Tarsk::ScrollItemBase,
                                "Lumeva.Scenes.PlayerProfile.PlayerProfileTotalHighScoreRateScrollItem", m_musicIcon, m_difficultyImage,
                                m_difficultySprite, m_difficultyNumList, m_rateText, m_musicNameText, m_liveNameText, m_labelText,
                                m_musicDataNode, m_musicNameMask, m_liveNameMask, m_LiveNameMaskLongWidth, m_LiveNameMaskShortWidth,
                                m_MusicNameViewWaitTime, m_NameScrollDuration);
LUMEVA_DERIVED_COMPONENT_DEFINE(PlayerProfileTotalHighScoreRateScroll, Tarsk::ScrollBase<PlayerProfileTotalHighScoreRateScrollItem>,
                                "Lumeva.Scenes.PlayerProfile.PlayerProfileTotalHighScoreRateScroll");
LUMEVA_DERIVED_COMPONENT_DEFINE(PlayerProfileTotalHighScoreRateDialog, Tarsk::DialogBase,
                                "Lumeva.Scenes.PlayerProfile.PlayerProfileTotalHighScoreRateDialog", m_scroll, m_titleText, m_totalRateText,
                                m_totalHighScoreRateNum, m_emptyText);

}  // namespace Lumeva::Scenes::PlayerProfile
