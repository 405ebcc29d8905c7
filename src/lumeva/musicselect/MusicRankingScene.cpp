/*
 * Loads and shows the ranking list of one live. ReloadScene restores which live is meant, starts
 * the song's preview, then runs the background capture and the ranking request in parallel under
 * an input lock. The rows that arrive go to MusicRankingScroll, which keeps them and hands one to
 * a cell whenever the list initialises that cell. Cells are filled again for other rows, so
 * UpdateContent has to set or hide everything an earlier row may have left. PostEnterScene and
 * PreExitScene leave the transitions to SideScreenTransition.
 */
#include "lumeva/musicselect/MusicRankingScene.h"

#include <algorithm>

#include "engine/Renderers.h"
#include "fenlow/tasks/TaskSequence.h"
#include "tarsk/data/managers/MngLiveData.h"
#include "tarsk/data/model/CardData.h"
#include "tarsk/data/model/UserData.h"
#include "tarsk/mst/music/LiveMstTable.h"
#include "tarsk/mst/music/MusicMstTable.h"
#include "tarsk/network/LoadingManager.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/anim/WipeSystem.h"
#include "tarsk/ui/nodes/IconLoaders.h"
#include "tarsk/ui/shell/MainHeader.h"

namespace Lumeva {

using Action = System::Action<>;

// ---- one row ----

void MusicRankingScrollCell::UpdateContent(const Tarsk::ProtocolData::LiveRanking& row) {
  const Tarsk::UserData user(row.user);
  // Other players' names are shown as they are, never as markup.
  if (m_RankText) m_RankText->SetText(std::to_string(user.Rank()));
  if (m_ScoreText) m_ScoreText->SetText(std::to_string(row.score));
  if (m_UserNameText) m_UserNameText->SetText(user.UserName());
  if (m_CharaIcon) {
    // Hidden until the new picture reports that it is loaded, so a reused cell does not show the
    // previous player's character beside the new name.
    m_CharaIcon->sceneObject()->SetActive(false);
    Engine::Ref<UI::CharaImageIcon> icon(m_CharaIcon.Get());
    m_CharaIcon->Initialize(Tarsk::CardData(row.favorite_card), Action([icon] {
                              if (icon) icon->sceneObject()->SetActive(true);
                            }));
  }
  // The load of the row shown before is given up first, whether or not this cell has a title image
  // to fill.
  m_TitleLoad.Dispose();
  if (m_TitleImage) {
    m_TitleImage->sceneObject()->SetActive(false);
    Engine::Ref<Engine::Image> title(m_TitleImage.Get());
    m_TitleLoad = Tarsk::TitleLoader::LoadImage(this, user.TitleId(), [title](Engine::Sprite* sprite) {
      // A title that gives no sprite stays hidden, since the image was switched off above and is
      // switched on only here.
      if (!title || !sprite) return;
      title->setSprite(sprite);
      title->sceneObject()->SetActive(true);
    });
  }
  // This is the place in the ranking. The rank from the user data, written to m_RankText above, is
  // the player's own and has nothing to do with the medal.
  const int rank = row.rank;
  const bool top = rank >= 1 && rank <= 3;
  // Place 1 gives 0 and place 3 gives 2. Place 4 and below, and also 0, give 3, so m_MedalSprite
  // needs a fourth entry for them while m_MedalBg needs only three.
  m_MedalIndex = top ? rank - 1 : 3;
  if (m_MedalImage && m_MedalIndex < static_cast<int>(m_MedalSprite.size()))
    m_MedalImage->setSprite(m_MedalSprite[static_cast<std::size_t>(m_MedalIndex)].Get());
  if (top && m_MedalBgImage && m_MedalIndex < static_cast<int>(m_MedalBg.size()))
    m_MedalBgImage->setSprite(m_MedalBg[static_cast<std::size_t>(m_MedalIndex)].Get());
  if (m_MedalText) m_MedalText->SetText(std::to_string(rank));
  // The top three get the effects and the medal background, everyone else gets the place as a
  // number. Both sides are switched on every fill, because a reused cell may come from the other
  // group.
  for (auto* object : {m_MusicRankingContentEffect.Get(), m_Mask.Get(), m_MedalEffect.Get()})
    if (object) object->SetActive(top);
  if (m_MedalBgImage) m_MedalBgImage->sceneObject()->SetActive(top);
  if (m_MedalText) m_MedalText->sceneObject()->SetActive(!top);
}

void MusicRankingScrollCell::OnDestroy() {
  m_TitleLoad.Dispose();
  ScrollItemBase::OnDestroy();
}

// ---- the list ----

void MusicRankingScroll::BindCells() {
  Engine::Ref<MusicRankingScroll> self(this);
  OnInitializeItem = System::Action<MusicRankingScrollCell*>([self](MusicRankingScrollCell* cell) {
    if (!self || !cell) return;
    // The same cell comes through here each time it is filled again, so it is added only when not
    // yet known. CellOf searches this list.
    if (std::find(self->m_Cells.begin(), self->m_Cells.end(), Engine::Ref<MusicRankingScrollCell>(cell)) == self->m_Cells.end())
      self->m_Cells.emplace_back(cell);
    const int index = cell->Index();
    if (index >= 0 && index < static_cast<int>(self->m_Rows.size())) cell->UpdateContent(self->m_Rows[static_cast<std::size_t>(index)]);
  });
}

void MusicRankingScroll::UpdateData(std::vector<Tarsk::ProtocolData::LiveRanking> rows, System::Action<> onComplete) {
  // The rows are stored and the callback bound before Create, because the callback reads m_Rows by
  // the cell's index. The completion action goes on to Create.
  m_Rows = std::move(rows);
  BindCells();
  Create(static_cast<int>(m_Rows.size()), 0, std::move(onComplete), false);
}

// Finds a cell by the row it shows now. A cell that is no longer active can still carry an old
// index, so the active check is part of the match. A row with no active cell gives null.
MusicRankingScrollCell* MusicRankingScroll::CellOf(int index) const {
  for (const auto& cell : m_Cells)
    if (cell && cell->Index() == index && cell->sceneObject()->activeInHierarchy()) return cell.Get();
  return nullptr;
}

// ---- the scene ----

MusicRankingScene::MyInput MusicRankingScene::CreateInput(std::string liveName, Tarsk::CARD_TYPE cardType, Tarsk::LIVE_TYPE liveType,
                                                          std::uint32_t liveId, Tarsk::LIVE_LEVEL liveLevel, std::uint32_t liveTypeValue) {
  // liveId and liveTypeValue have the same type and stand on either side of the level, so a
  // swapped pair at the call would compile unnoticed.
  MyInput input;
  input.LiveName = std::move(liveName);
  input.CardType = cardType;
  input.LiveType = liveType;
  input.LiveTypeValue = liveTypeValue;
  input.LiveId = liveId;
  input.LiveLevel = liveLevel;
  return input;
}

void MusicRankingScene::SetMainHeader() {
  Tarsk::MainHeader::SetupByTitleId(true, "MusicRanking", true, true, false, false, Tarsk::SceneType::SizeOf, {});
}

void MusicRankingScene::ReloadScene(bool isForward, Action onComplete) {
  SideScreenTransition::BeginLoad(m_CanvasGroup.Get(), blur.Get());
  // Entering forward takes the input, coming back takes the saved state. A pointer any_cast gives
  // null for another type, and then m_MySave keeps what it held. Everything below reads m_MySave,
  // so this has to come first.
  if (const auto* input = isForward ? std::any_cast<MyInput>(&InputData()) : nullptr) m_MySave = *input;
  else if (const auto* saved = !isForward ? std::any_cast<MySave>(&SaveData()) : nullptr) m_MySave = *saved;
  const auto live = Tarsk::LiveMstTable::Get(m_MySave.LiveId);
  const auto music = live ? Tarsk::MusicMstTable::Get(live->MasterMusicId()) : nullptr;
  // A live without a master row, or one whose song has none, starts no preview and leaves the
  // current music alone.
  if (music && Tarsk::SoundManager::IsInitialize())
    Tarsk::SoundManager::PlayBgmForceLoop(Tarsk::Sound::SoundId::Create(music->PreviewMasterBgmId()));
  if (m_MusicTitle) m_MusicTitle->SetText(m_MySave.LiveName);
  // Card types count from 1 and the sprite list from 0, so type 1 takes the first sprite. A type
  // of 0 or one past the list keeps the sprite the icon has.
  const int attribute = static_cast<int>(m_MySave.CardType) - 1;
  if (m_CardTypeIcon && attribute >= 0 && attribute < static_cast<int>(m_AttributeSpriteList.size()))
    m_CardTypeIcon->setSprite(m_AttributeSpriteList[static_cast<std::size_t>(attribute)].Get());
  // The indicator and the lock are taken together and given back together in finish. Each task
  // below must therefore call done on every path, or input would stay locked.
  Tarsk::LoadingManager::On();
  auto lock = Tarsk::InputManager::Lock(this);
  // The lock and the indicator go back once the list stands, also when the request fails (the
  // transport shows its error; the list then stays empty).
  auto finish = [lock, onComplete] {
    Tarsk::InputManager::Unlock(lock);
    Tarsk::LoadingManager::Off();
    onComplete.Call();
  };
  Engine::Ref<MusicRankingScene> self(this);
  // The still of the screen below and the list, side by side.
  Fenlow::ParallelTask tasks;
  tasks.Push(SideScreenTransition::CaptureBackground(this, blur.Get(), isForward));
  tasks.Push(Fenlow::TaskSequence::Task([self](Action done) {
    // Success and failure share this step. It takes the rows by value because the reply lends them
    // only as a const reference, while the list keeps its own copy. Without a scene or a list it
    // just reports done.
    auto show = [self, done](std::vector<Tarsk::ProtocolData::LiveRanking> rows) {
      if (!self || !self->m_ScrollView) return done.Call();
      // done is passed on instead of called here, so the task ends when the list reports that it
      // is built.
      self->m_ScrollView->UpdateData(std::move(rows), done);
      self->m_ScrollView->rectTransform()->setLocalPosition({0, 0, 0});
    };
    if (!self) return done.Call();
    Tarsk::MngLiveData::SendLiveRanking(
        self->m_MySave.LiveId,
        System::Action<const std::vector<Tarsk::ProtocolData::LiveRanking>&>(
            [show](const std::vector<Tarsk::ProtocolData::LiveRanking>& rows) { show(rows); }),
        System::Action<Tarsk::RESULT_CODE>([show](Tarsk::RESULT_CODE) { show({}); }));
  }));
  tasks.Process(Action(finish));
}

void MusicRankingScene::PostEnterScene(bool isForward, Action onComplete) {
  Engine::Ref<MusicRankingScene> self(this);
  // The header is set through a callback that PostEnter receives, and the scene is checked first
  // because it may be gone by the time it runs.
  SideScreenTransition::PostEnter(isForward, Action([self] { if (self) self->SetMainHeader(); }), m_CanvasGroup.Get(),
                                  std::move(onComplete), animator.Get());
}

// The header keeps its own back action here; leaving forward always prepares the wipe.
void MusicRankingScene::PreExitScene(bool isForward, Action onComplete) {
  SideScreenTransition::PreExit(isForward, std::move(onComplete), animator.Get(), blur.Get(), false);
}

// Only references to parts of the scene are named here. Working state such as m_TitleLoad and
// m_MedalIndex stays out of the list.
LUMEVA_DERIVED_COMPONENT_DEFINE(MusicRankingScrollCell, Tarsk::ScrollItemBase, "Lumeva.MusicRankingScrollCell", m_CharaIcon, m_ScoreText,
                                m_RankText, m_UserNameText, m_MedalImage, m_MedalBgImage, m_MedalText, m_MedalSprite, m_MedalBg,
                                m_MedalEffect, m_MusicRankingContentEffect, m_Mask, m_TitleImage);
LUMEVA_DERIVED_COMPONENT_DEFINE(MusicRankingScroll, Tarsk::ScrollBase<MusicRankingScrollCell>, "Lumeva.MusicRankingScroll");
LUMEVA_COMPONENT_DEFINE(MusicRankingScene, "Lumeva.MusicRankingScene", m_ScrollView, m_MusicTitle, m_CardTypeIcon, m_AttributeSpriteList,
                        m_CanvasGroup, animator, blur);

}  // namespace Lumeva
