#pragma once
// The total high-score rate: the lives that make up a player's rate, each with its music
// icon, difficulty, rate and names, under the total. The own rate comes from the own live
// records; another player's from the record his profile carries, where a live this client has
// no row of is left out.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "fenlow/tween/TweenTransforms.h"
#include "tarsk/data/model/HighScoreRate.h"
#include "tarsk/data/model/nodes/DataNodes.h"
#include "tarsk/ui/controls/ScrollBase.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/dialog/DialogBase.h"
#include "tarsk/ui/nodes/SpriteLoadHandle.h"

namespace Lumeva::Scenes::PlayerProfile {

using HighScoreRateData = Tarsk::HighScoreRateUtils::HighScoreRateData;

// Another player's entries in the record's order; a detail naming a live without a master
// row is left out.
std::vector<HighScoreRateData> CreateHighScoreRateDataList(const Tarsk::ProtocolData::HighScoreRate& record);
// The own entries: the best of the live manager's lives.
std::vector<HighScoreRateData> CreateOwnHighScoreRateDataList();

class PlayerProfileTotalHighScoreRateScrollItem : public Tarsk::ScrollItemBase {
 public:
  // Nothing without a live.
  void Setup(const std::shared_ptr<const Tarsk::LiveData>& live, Tarsk::LIVE_LEVEL difficulty, std::int32_t rate);
  Tarsk::TextMeshUI* RateText() const { return m_rateText.Get(); }
  Tarsk::TextMeshUI* MusicNameText() const { return m_musicNameText.Get(); }
  Tarsk::TextMeshUI* LiveNameText() const { return m_liveNameText.Get(); }
  // Which of the difficulty number displays shows.
  std::vector<bool> DifficultyNumShown() const;
  // The names run from their start to where their ends meet the masks' right edges (not at
  // all when they fit), together; when one run ends both start again after a pause.
  void StartNameScroll();
  void StopNameScroll();
  // Where the music name's and the live name's runs end (their x).
  float MusicNameScrollEnd() const;
  float LiveNameScrollEnd() const;

 protected:
  void OnDestroy() override;

 private:
  Engine::Ref<Engine::Image> m_musicIcon, m_difficultyImage;
  std::vector<Engine::Ref<Engine::Sprite>> m_difficultySprite;
  std::vector<Engine::Ref<Tarsk::TextMeshUI>> m_difficultyNumList;
  Engine::Ref<Tarsk::TextMeshUI> m_rateText, m_musicNameText, m_liveNameText, m_labelText;
  Engine::Ref<Tarsk::MusicDataNode> m_musicDataNode;
  Engine::Ref<Engine::RectTransform> m_musicNameMask, m_liveNameMask;
  int m_LiveNameMaskLongWidth = 775;
  int m_LiveNameMaskShortWidth = 695;
  float m_MusicNameViewWaitTime = 1.0f;
  float m_NameScrollDuration = 4.0f;
  Engine::Ref<Fenlow::TweenAnchoredPosition> m_musicNameTween, m_liveNameTween;
  int m_NameScrollRun = 0;  // a new run or a stop makes pending restarts stale
  Tarsk::SpriteLoadHandle m_IconLoad;

  Fenlow::TweenAnchoredPosition* NameTween(Engine::Ref<Fenlow::TweenAnchoredPosition>& held, Tarsk::TextMeshUI* text,
                                           Engine::RectTransform* mask);
  void OnNameScrollEnd();

 public:
  LUMEVA_COMPONENT_DECLARE(PlayerProfileTotalHighScoreRateScrollItem);
};

class PlayerProfileTotalHighScoreRateScroll : public Tarsk::ScrollBase<PlayerProfileTotalHighScoreRateScrollItem> {
 public:
  LUMEVA_COMPONENT_DECLARE(PlayerProfileTotalHighScoreRateScroll);
};

class PlayerProfileTotalHighScoreRateDialog : public Tarsk::DialogBase {
 public:
  // The own entries and their total.
  void Init();
  void Init(std::vector<HighScoreRateData> list, std::int32_t total);
  // Another player's, from his profile's record.
  void Init(const Tarsk::ProtocolData::HighScoreRate& record);

  const std::vector<HighScoreRateData>& Entries() const { return m_HighScoreRateDataList; }
  PlayerProfileTotalHighScoreRateScroll* Scroll() const { return m_scroll.Get(); }
  bool ListShown() const;
  bool EmptyTextShown() const;
  std::string TotalText() const { return m_totalHighScoreRateNum ? m_totalHighScoreRateNum->GetText() : std::string(); }

 protected:
  void DoStart() override;

 private:
  Engine::Ref<PlayerProfileTotalHighScoreRateScroll> m_scroll;
  Engine::Ref<Tarsk::TextMeshUI> m_titleText, m_totalRateText, m_totalHighScoreRateNum, m_emptyText;
  std::vector<HighScoreRateData> m_HighScoreRateDataList;

 public:
  LUMEVA_COMPONENT_DECLARE(PlayerProfileTotalHighScoreRateDialog);
};

}  // namespace Lumeva::Scenes::PlayerProfile
