/*
 * Writes a song's data into the panel's widgets through four setters, each with its own group of
 * widgets, so a change of level or event needs no reload of the song. The jacket is the one part
 * that arrives later: Initialize stores the shown live id and the load handle, and the callback
 * compares against that id before it sets the sprite. Widgets are optional throughout, and a
 * missing one is skipped.
 */
#include "lumeva/musicselect/MusicDetailContent.h"

#include "fenlow/text/Format.h"
#include "lumeva/tutorial/TutorialController.h"
#include "tarsk/enums/EventTypeExtensions.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/music/MusicMstTable.h"
#include "tarsk/ui/nodes/SpriteLoader.h"

namespace Lumeva {

namespace {
void DetailContentSet(const Engine::Ref<Tarsk::TextMeshUI>& label, const std::string& text) {
  if (label) label->SetText(text);
}
void DetailContentShow(const Engine::Ref<Engine::SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}
// "Common_RankingRank" with the rank, or "---" for no rank.
std::string DetailContentRank(std::uint64_t rank) {
  return Fenlow::StringExtensions::AsFormat(Tarsk::TextMstTable::GetText("Common_RankingRank"),
                                            rank == 0 ? std::string("---") : std::to_string(rank));
}
}  // namespace

void MusicDetailContent::Initialize(const Tarsk::LiveData& data) {
  DetailContentSet(m_LiveName, data.MusicName());
  // A song without a master row still fills the panel; the artist is then blank.
  const auto music = Tarsk::MusicMstTable::Get(data.MusicId());
  DetailContentSet(m_ArtistName, music ? music->Artist() : std::string());
  DetailContentSet(m_HighScore, std::to_string(data.HighestScore()));
  DetailContentSet(m_MaxCombo, std::to_string(data.HighestMaxCombo()));
  DetailContentSet(m_ClearCount, std::to_string(data.GetTotalClearCount()));
  // The records above are rewritten on every call, since they can change for the same song, but
  // the jacket is loaded only when the live id changes.
  if (data.LiveId() == m_ShownLiveId || !m_Jacket) return;
  m_ShownLiveId = data.LiveId();
  // Ends the load of the previous song before the name check, so it is dropped even when the new
  // name is refused.
  m_JacketLoad.Dispose();
  const std::string& jacket = data.JacketImageName();
  if (!Tarsk::AssetNames::IsPlainName(jacket)) return;
  // The sprite may arrive after the panel is destroyed, so the callback tests a Ref instead of
  // using this. It also carries its own live id: if song 5 is loading and song 8 gets the focus, 5
  // no longer matches m_ShownLiveId and the sprite is ignored.
  Engine::Ref<MusicDetailContent> self(this);
  const std::uint32_t liveId = data.LiveId();
  m_JacketLoad = Tarsk::SpriteLoader::TryLoadSprite(this, "BundleObjects/Music/Jacket/" + jacket, [self, liveId](Engine::Sprite* sprite) {
    // The jacket of a song no longer shown is dropped.
    if (!self || !sprite || self->m_ShownLiveId != liveId || !self->m_Jacket) return;
    self->m_Jacket->setSprite(sprite);
  });
}

// Both labels are written on each call, so going from an all-perfect level to an uncleared one
// hides them both.
void MusicDetailContent::SetLabel(const Tarsk::LiveData& data, Tarsk::LIVE_LEVEL level) {
  DetailContentShow(m_AllPerfectLabel, data.IsPerfectFullCombo(level));
  // An all-perfect is a full combo too; the one label stands for both.
  DetailContentShow(m_FullComboLabel, data.IsFullCombo(level) && !data.IsPerfectFullCombo(level));
}

void MusicDetailContent::SetClearRate(Tarsk::LIVE_LEVEL level, const AllUserClearItemData* data) {
  // Levels count from 1 and the tables from 0: the level valued 1 gives index 0, the normal title
  // and normal().
  const int index = static_cast<int>(level) - 1;
  // Checked against the list's own size, since the sprites are set up apart from the four titles;
  // with a shorter list the image keeps its sprite.
  if (level != Tarsk::LIVE_LEVEL::NONE && m_ClearRateImage && index >= 0 && index < static_cast<int>(m_ClearRateImageList.size()))
    m_ClearRateImage->setSprite(m_ClearRateImageList[static_cast<std::size_t>(index)].Get());
  static const char* const kTitles[] = {"Common_DifficultyNormal", "Common_DifficultyHard", "Common_DifficultyExpert",
                                        "Common_DifficultyMaster"};
  const std::string none = Tarsk::TextMstTable::GetText("MusicSelect_NoClearRate");
  if (index < 0 || index > 3) {
    DetailContentSet(m_ClearRateTitle, "");
    DetailContentSet(m_ClearRate, none);
    return;
  }
  DetailContentSet(m_ClearRateTitle, Tarsk::TextMstTable::GetText(kTitles[index]));
  // Must keep the order of kTitles, as one index reads both. Null data gives four null entries,
  // which end in the same text as an empty rate.
  const std::string* rates[] = {data ? &data->normal() : nullptr, data ? &data->hard() : nullptr, data ? &data->expert() : nullptr,
                                data ? &data->master() : nullptr};
  const std::string* rate = rates[index];
  DetailContentSet(m_ClearRate, rate && !rate->empty() ? *rate : none);
}

void MusicDetailContent::SetEvent(const Tarsk::EventData* data) {
  // Everything is hidden first, so the early return for no event or a running tutorial leaves no
  // trace of the event shown before.
  DetailContentShow(m_EventPtRankingObj, false);
  DetailContentShow(m_EventScoreRankingObj, false);
  if (m_EventTopButton) m_EventTopButton->sceneObject()->SetActive(false);
  if (!data || Tarsk::TutorialController::IsTutorialDoing()) return;
  const auto type = data->EventType();
  DetailContentShow(m_EventScoreRankingObj, Tarsk::EventTypeExtensions::IsEventScoreShown(type));
  DetailContentSet(m_EventScoreRankingText, DetailContentRank(data->EventScoreRanking));
  const bool points = Tarsk::EventTypeExtensions::IsPointScoreShown(type);
  DetailContentShow(m_EventPtRankingObj, points);
  // This label shows the point total, not a rank: 1200 points give "1200" in the text and 0 gives
  // "---".
  if (points)
    DetailContentSet(m_EventPtRankingText,
                     Fenlow::StringExtensions::AsFormat(Tarsk::TextMstTable::GetText("Common_EventPoint"),
                                                        data->PointScore == 0 ? std::string("---") : std::to_string(data->PointScore)));
  else
    DetailContentSet(m_EventPtRankingText, DetailContentRank(data->PointScoreRanking));
  if (m_EventTopButton) m_EventTopButton->sceneObject()->SetActive(true);
}

void MusicDetailContent::OnDestroy() {
  // Disposed before the base clean-up, so no load outlasts the panel that asked for it.
  m_JacketLoad.Dispose();
  FenlowBehaviour::OnDestroy();
}

LUMEVA_COMPONENT_DEFINE(MusicDetailContent, "Lumeva.MusicDetailContent", m_Icon, m_LiveName, m_ArtistName, m_Jacket, m_ClearRate,
                        m_HighScore, m_AllPerfectLabel, m_MaxCombo, m_FullComboLabel, m_ClearCount, m_RankingButton, m_TargetButton,
                        m_DetailButton, m_ClearRateImage, m_ClearRateImageList, m_ClearRateTitle, m_EventPtRankingObj,
                        m_EventPtRankingText, m_EventScoreRankingObj, m_EventScoreRankingText, m_EventTopButton);

}  // namespace Lumeva
