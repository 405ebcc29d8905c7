#pragma once
// Live helpers shared by the live systems and the screens around the live: charts, the base
// score per note and the all-PERFECT estimate, the score-rank gauge, the live conditions a
// deck does not meet, and the player's live options as times (lane tap offsets, marker
// travel, judgement windows, icon delay, the fall curves). Nothing is cached: every call
// reads the master tables and the options as they are now.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "lumeva/live/NoteData.h"
#include "system/Delegate.h"
#include "tarsk/enums/LIVE_LEVEL.h"
#include "tarsk/enums/LIVE_TYPE.h"
#include "tarsk/masterdata/GameMstTable.h"

namespace Engine {
class Component;
}

namespace Tarsk {
class CardData;
class DeckData;
class LiveData;
struct LiveConditionMst;
}  // namespace Tarsk

namespace Lumeva {

// The player's live options of the option save data that the live turns into times. The
// defaults are those of a new player's save data.
struct LiveOptions {
  float rhythmIconSpeedNormal = 4.0f;
  float rhythmIconSpeedHard = 5.7f;
  float rhythmIconSpeedExpart = 7.5f;
  float rhythmIconSpeedMaster = 8.5f;
  float tapTimingLeft = 0.0f;
  float tapTimingCenter = 0.0f;
  float tapTimingRight = 0.0f;
  std::int32_t iconAttenuationType = 0;
};

struct LiveUtils {
  static constexpr float ICON_DELAY = 0.515f;
  static constexpr float ANIME_BEAT_VALUE = 2.0f;
  static constexpr float LP_CAMPAIGN_VALUE = 0.5f;
  static constexpr std::int32_t SELECT_STAMINA_BOOST = 1;
  static constexpr std::int32_t SELECT_EVENT_STAMINA_BOOST = 1;
  static constexpr std::int32_t SELECT_MULTI_STAMINA_BOOST = 1;
  static constexpr float StartRate = 0.01392f;
  static constexpr float EndRate = 1.0f;

  // The live boost chosen for event lives (the ordinary and multiplayer selections and the
  // campaign factor are the stamina utilities' settings).
  static std::int32_t SelectEventStaminaBoost;
  // Restores the boost selections and the campaign factor to their defaults.
  static void ResetValues();

  // Where the options come from (the option save data, installed by its owner); until then
  // a new player's defaults.
  static void SetOptionSource(System::Func<LiveOptions> source);
  static LiveOptions Options();
  // The player's current title id (the user data); 0 (none) until its owner installs it.
  static void SetCurrentTitleSource(System::Func<std::uint32_t> source);

  // The chart of a level: the settings' path template with the level's chart file name,
  // under `assetRoot`. The name must be a plain file name. Throws NoteDataError.
  static NoteData LoadNoteData(const std::filesystem::path& assetRoot, std::string_view noteDataFileName);
  // The chart of the live's level; throws NoteDataError also for a level the live lacks.
  static NoteData LoadNoteData(const std::filesystem::path& assetRoot, const Tarsk::LiveData& liveData,
                               Tarsk::LIVE_LEVEL liveLevel);

  // The chart of the live's level as the live loads it: the live settings (the chart path)
  // first, then the chart asset through the asset loader for the life of `lifeCycle`.
  // `onComplete` is called once with the chart, or with none when the level, the asset or its
  // text fails; not at all once `lifeCycle` is gone.
  static void LoadNoteData(Engine::Component* lifeCycle, const Tarsk::LiveData& liveData, Tarsk::LIVE_LEVEL liveLevel,
                           System::Action<std::shared_ptr<const NoteData>> onComplete);

  // ceil(totalStatus * 0.0125); the other two are not used.
  static std::int32_t CalculateBaseScorePerNote(std::int32_t totalStatus, std::int32_t musicLevelNumber,
                                                std::int32_t noteCount);

  struct ComboTier {
    std::int32_t comboNum;
    float scoreUpRate;
  };
  // Score of an all-PERFECT play of `chart` (rows from 1 on): the base per note of
  // `totalStatus` times the level's and the PERFECT row's coefficients (1 without the row),
  // each note with the rate of its combo tier: the tiers, ordered by combo number, are taken
  // one a note once the count reaches the current tier's own combo number (with tiers at 0,
  // 50 and 100, notes 1-49 take the rate at 50 and notes from 50 on the rate at 100). 0
  // without a level row or played rows; saturates at the largest int.
  static std::int32_t EstimatePerfectScore(std::optional<float> levelScoreCoeff, std::optional<float> perfectScoreCoeff,
                                           std::vector<ComboTier> tiers, std::int32_t totalStatus, const NoteData& chart);
  // The same from the live's level row, the PERFECT judgement row and the combo table.
  static std::int32_t EstimatePerfectScore(const Tarsk::LiveData& liveData, Tarsk::LIVE_LEVEL liveLevel,
                                           std::int32_t totalStatus, const NoteData& chart);

  // Where `totalScore` lies on the rank gauge (0 to 1): `gaugeRates` holds the gauge
  // positions of the borders 0, C, B, A, S and the live's maximum (at least six values; 1
  // with fewer). Cooperative lives use the multiplayer borders.
  static float CalculateScoreRankGaugeRate(Tarsk::LIVE_TYPE liveType, const Tarsk::LiveData& liveData,
                                           std::int32_t totalScore, std::span<const float> gaugeRates);

  using ConditionList = std::vector<Tarsk::MstPtr<Tarsk::LiveConditionMst>>;
  // The live's conditions that the deck does not meet (none without a live or a deck).
  static ConditionList CreateUnmatchedLiveConditionList(const Tarsk::LiveData* liveData, const Tarsk::DeckData* deck);
  // The given conditions against the deck's main and support cards, as the card manager
  // holds them (cards it does not hold are left out).
  static ConditionList CreateUnmatchedLiveConditionList(const ConditionList& query, const Tarsk::DeckData* deck);
  // The given conditions, in their order, that `cards` (null entries are skipped) do not meet.
  static ConditionList CreateUnmatchedLiveConditionList(const ConditionList& query,
                                                        const std::vector<const Tarsk::CardData*>& cards);

  // Tap timing of a lane in seconds: the right option below the centre lane, the centre
  // option on it, the left option above it, each / the target frame rate * 0.4.
  static float GetLaneTapOffset(int lane);
  static float GetLaneTapOffset(int lane, const LiveOptions& options);
  static float GetTapTimingDelay(bool isBluetooth);
  // The sound manager's output latency estimate in seconds.
  static float GetMusicLatency();
  // Marker travel time for a note-speed option value (4.6 s down to 0.1 s), and for the
  // saved speed of a level (1.725 s for a level without one).
  static float GetMarkerMoveTime(float speed);
  static float GetMarkerMoveTime(Tarsk::LIVE_LEVEL level);
  static float GetMarkerMoveTime(Tarsk::LIVE_LEVEL level, const LiveOptions& options);
  // The BAD row's window (slider column for slider markers) and the PERFECT row's slider
  // window; 0 when the judgement table lacks the row.
  static float GetMissOffsetTime(bool isSlider);
  static float GetPerfectSliderOffsetTime();
  static float CalcMarkerProgressRateF(float t);
  static float GetIconDelay();
  static float CalcAnimeRate(float rate, float delay);

  // The engine's target frame rate, 60 while it is the platform default.
  static int TargetFrameRate();
};

}  // namespace Lumeva
