#pragma once
// The small widgets of the event top screens, each filled from one event record by Setup and
// keeping nothing of its own: the player's points, the point ranking with its medal, the chosen
// favourite member with the member-ranking rank, the points still needed for the next point
// reward and for the next story part. The point and rank labels show "---" for 0. The ranking
// looks (medals per rank, the preset rank bands, the background per ranking kind) are one
// settings component shared by the widgets and the ranking list.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/render/Sprite.h"
#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "tarsk/data/model/EventData.h"
#include "tarsk/enums/RANKING_TYPE.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/icons/RewardIcon.h"

namespace Lumeva::Event {

// The figure a point or rank label formats: the decimal value, or "---" for 0 unless zero is to
// be shown.
std::string FigureText(std::int64_t value, bool isZeroVisible);

class PointView : public Fenlow::FenlowBehaviour {
 public:
  void Setup(std::uint64_t pt, bool isZeroVisible);
  void Setup(std::int64_t pt, bool isZeroVisible);
  void Setup(std::int32_t pt, bool isZeroVisible) { Setup(static_cast<std::int64_t>(pt), isZeroVisible); }
  void Setup(std::uint32_t pt, bool isZeroVisible) { Setup(static_cast<std::uint64_t>(pt), isZeroVisible); }
  std::string Text() const;

 private:
  Engine::Ref<Tarsk::TextMeshUI> m_PointText;

 public:
  LUMEVA_COMPONENT_DECLARE(PointView);
};

class RankView : public Fenlow::FenlowBehaviour {
 public:
  void Setup(std::uint32_t rank, bool isZeroVisible);
  void Setup(std::int32_t rank, bool isZeroVisible);
  void SetupAggregate();
  std::string Text() const;

 private:
  Engine::Ref<Tarsk::TextMeshUI> m_RankText;

 public:
  LUMEVA_COMPONENT_DECLARE(RankView);
};

}  // namespace Lumeva::Event

namespace Lumeva::Event::Settings {

struct RankViewInfo {
  Engine::Ref<Engine::Sprite> m_RankImage;
  Engine::Ref<Engine::Sprite> m_Background;
  Engine::Ref<Engine::Sprite> m_ScoreBg;
  LUMEVA_STRUCT_FIELDS(RankViewInfo, m_RankImage, m_Background, m_ScoreBg);
};

struct RankBandInfo {
  bool m_IsMyself = false;
  std::uint32_t m_RankBand = 0;
  RankBandInfo() = default;
  RankBandInfo(bool isMyself, std::uint32_t rankBand) : m_IsMyself(isMyself), m_RankBand(rankBand) {}
  bool IsMyself() const { return m_IsMyself; }
  std::uint32_t RankBand() const { return m_RankBand; }
  std::string RankBandString() const;
  bool operator==(const RankBandInfo&) const = default;
  LUMEVA_STRUCT_FIELDS(RankBandInfo, m_IsMyself, m_RankBand);
};

struct RankingCategoryInfo {
  Tarsk::RANKING_TYPE m_RankingType = Tarsk::RANKING_TYPE::NONE;
  Engine::Color m_BackgroundColor = Engine::Color::white();
  LUMEVA_STRUCT_FIELDS(RankingCategoryInfo, m_RankingType, m_BackgroundColor);
};

// Placed once in a screen's layout; the widgets and the ranking list name it.
class EventRankingSettings : public Fenlow::FenlowBehaviour {
 public:
  static bool IsTopRanker(std::uint32_t rank) { return rank >= 1 && rank <= 3; }
  const RankViewInfo& GetRankViewInfo(std::uint32_t rank) const;
  const RankViewInfo& OtherRankViewInfo() const { return m_RankingOther; }
  const std::vector<RankBandInfo>& RankBandInfos() const { return m_RankBandInfoList; }
  Engine::Color GetBackgroundColor(Tarsk::RANKING_TYPE rankingType) const;

  RankViewInfo m_Ranking1, m_Ranking2, m_Ranking3, m_RankingOther;
  std::vector<RankBandInfo> m_RankBandInfoList;
  std::vector<RankingCategoryInfo> m_RankingCategoryInfoList;
  Engine::Color m_DefaultBackgroundColor{0x23 / 255.0f, 0xDB / 255.0f, 0x69 / 255.0f, 1.0f};

 public:
  LUMEVA_COMPONENT_DECLARE(EventRankingSettings);
};

}  // namespace Lumeva::Event::Settings

namespace Lumeva::Event {

class TotalPointTopView : public Fenlow::FenlowBehaviour {
 public:
  void Setup(const Tarsk::EventData& eventData);
  PointView* Total() const { return m_TotalPoint.Get(); }

 private:
  Engine::Ref<PointView> m_TotalPoint;

 public:
  LUMEVA_COMPONENT_DECLARE(TotalPointTopView);
};

class PointRankingTopView : public Fenlow::FenlowBehaviour {
 public:
  void Setup(const Tarsk::EventData& eventData);
  RankView* Rank() const { return m_RankView.Get(); }
  Engine::Image* Medal() const { return m_MedalImage.Get(); }
  Engine::Image* AggregateMedal() const { return m_AggregateMedalImage.Get(); }
  Engine::SceneObject* Effect() const { return m_Effect.Get(); }

 private:
  Engine::Ref<Engine::Image> m_MedalImage;
  Engine::Ref<Engine::Image> m_AggregateMedalImage;
  Engine::Ref<Engine::SceneObject> m_Effect;
  Engine::Ref<RankView> m_RankView;
  Engine::Ref<Settings::EventRankingSettings> m_Settings;

 public:
  LUMEVA_COMPONENT_DECLARE(PointRankingTopView);
};

class FavoriteTopView : public Fenlow::FenlowBehaviour {
 public:
  static constexpr std::uint32_t DefaultCharaId = 9999;
  static std::string ImagePath(std::uint32_t characterId);
  void Setup(const Tarsk::EventData& eventData);
  RankView* Rank() const { return m_RankView.Get(); }
  Tarsk::TextMeshUI* NameText() const { return m_NameText.Get(); }

 private:
  void SetCharacter(std::uint32_t characterId);
  void LoadImage(std::uint32_t characterId, bool fallBack);

  Engine::Ref<Engine::Image> m_CharacterImage;
  Engine::Ref<Engine::Image> m_BackgroundImage;
  Engine::Ref<Tarsk::TextMeshUI> m_NameText;
  Engine::Ref<RankView> m_RankView;

 public:
  LUMEVA_COMPONENT_DECLARE(FavoriteTopView);
};

class EventNextRewardTopView : public Fenlow::FenlowBehaviour {
 public:
  // The point threshold the player reaches next; none when every reward is reached.
  static Tarsk::MstPtr<Tarsk::EventPointMst> NextRow(const Tarsk::EventData& eventData);
  void Setup(const Tarsk::EventData& eventData);
  PointView* NextPoint() const { return m_NextPoint.Get(); }
  Engine::SceneObject* GotAll() const { return m_RewardGotAll.Get(); }

 private:
  Engine::Ref<Tarsk::RewardIcon> m_RewardIcon;
  Engine::Ref<PointView> m_NextPoint;
  Engine::Ref<Engine::SceneObject> m_RewardGotAll;

 public:
  LUMEVA_COMPONENT_DECLARE(EventNextRewardTopView);
};

class EventNextStoryTopView : public Fenlow::FenlowBehaviour {
 public:
  // The fewest points still needed for a story part of the event's story; 0 when none waits.
  static std::int64_t NeededPoints(const Tarsk::EventData& eventData);
  void Setup(const Tarsk::EventData& eventData);
  PointView* NextPoint() const { return m_NextPoint.Get(); }

 private:
  Engine::Ref<PointView> m_NextPoint;
  Engine::Ref<Engine::SceneObject> m_Badge;
  Engine::Ref<Engine::SceneObject> m_StoryAllReleasaed;

 public:
  LUMEVA_COMPONENT_DECLARE(EventNextStoryTopView);
};

}  // namespace Lumeva::Event
