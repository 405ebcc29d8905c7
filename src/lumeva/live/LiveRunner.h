#pragma once
// A whole live without a screen: chart, clock on the song of the headless audio output,
// touch surface and input control (or auto play), judgement, status, skills, sound,
// progress and performance, stepped at a fixed frame rate. It ends with the live-end record
// and the judgement sequence. The same configuration gives the same judgements and score
// at any frame rate where the scripted times keep their judgement windows.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "lumeva/live/LiveInputResultControl.h"
#include "lumeva/live/LiveStatusSystem.h"
#include "lumeva/live/LiveSystemBase.h"
#include "lumeva/live/LiveTapSounds.h"
#include "lumeva/live/LiveUtils.h"
#include "tarsk/sound/SoundManager.h"
#include "lumeva/live/NoteData.h"
#include "tarsk/enums/CARD_TYPE.h"
#include "tarsk/enums/LIVE_LEVEL.h"
#include "tarsk/records/ProtocolData.h"

namespace Tarsk {
class CardData;
class SkillData;
}

namespace Lumeva::Scenes::Live {

// One scripted touch event at a live time (seconds). A position, or a lane's judgement point
// plus an offset in pixels.
struct ScriptTouch {
  enum class Phase { Down, Move, Up };
  float time = 0.0f;
  int finger = 1;
  Phase phase = Phase::Down;
  std::optional<int> lane;
  Engine::Vector2 position;  // absolute, or the offset from the lane's point
};

// The player's pause at a live time, for `seconds` of frame time.
struct ScriptPause {
  float time = 0.0f;
  float seconds = 0.0f;
};

struct LiveRunConfig {
  NoteData chart;
  int fps = 60;
  bool autoPlay = true;
  std::vector<ScriptTouch> script;
  std::vector<ScriptPause> pauses;
  std::uint32_t seed = 1;
  // The live row and the level.
  std::int32_t bpm = 120;
  float startWait = 2.0f;
  float endWait = 1.0f;
  std::int32_t levelNumber = 1;
  std::int32_t fullCombo = 0;
  float scoreCoeff = 1.0f;
  // Song length in seconds; 0 takes the chart's last note plus two seconds, a negative
  // length plays without a song (the clock then ends after the last window).
  float songLength = 0.0f;
  // The level played and the player's live options: the level's note speed sets how long
  // markers travel before their hit time, the tap timings shift each lane's touches.
  Tarsk::LIVE_LEVEL level = Tarsk::LIVE_LEVEL::NORMAL;
  LiveOptions options;
  // The player's volumes (the live's own are used while it runs).
  Tarsk::Sound::ISoundSaveData::Volumes volumes;
  float outputLatency = 0.0f;
  // The sounds of the touches (the player's tap sound set); none: the live's tap sound for
  // every hit and no other.
  std::optional<LiveTapSounds> tapSounds;
  // Judgement and combo rows.
  std::vector<MarkerSystem::LiveInputResultControl::Window> windows;
  std::vector<MarkerSystem::LiveInputResultControl::Rule> rules;
  std::vector<StatusSystem::JudgementRow> judgementRows;
  std::vector<StatusSystem::LiveComboControl::Tier> comboTiers;
  // The deck: main cards by position (null or missing entries are empty slots); its parameter
  // (taken from the cards for the live's attribute when there are cards), the lane bonuses,
  // the starting life.
  std::vector<const Tarsk::CardData*> mainCards;
  std::vector<std::uint64_t> deckMainCardIds;
  // The guest's card for the live's attribute (none without a guest): its centre skill raises
  // the deck's parameter as the deck confirmation shows.
  const Tarsk::CardData* guestCard = nullptr;
  Tarsk::CARD_TYPE liveAttribute = Tarsk::CARD_TYPE::SMILE;
  std::int32_t totalParam = 0;
  LiveStatusSystem::LaneCards laneCards{};
  std::int32_t initLife = 1000;
  bool cannotLost = false;
  bool useStarAssist = false;
  // A rehearsal keeps at least one life and plays no cut-ins; a multi-play live's life marks
  // the penalty at zero and heals no more.
  bool isRehearsal = false;
  bool isMultiLive = false;
  // The player's skill-effect option: the picture of every skill that fires.
  bool optionDisplaySkillInfo = true;
  // The player's stored high score of the level (the auto-play record without star assist).
  std::int32_t storedHighScore = 0;
  // What the live systems read of the live itself: its kind, song, deck slot, event, guest and
  // the like (the session adds the clock, the level, auto play and star assist). A headless
  // live has no result screen and makes no server call.
  LiveSystemBase::Factors factors{.SkipsResult = true, .SkipsNetwork = true};
};

struct JudgementRecord {
  std::int32_t uniqueId = 0;
  std::int32_t lane = 0;
  Tarsk::INPUT_RESULT_TYPE result = Tarsk::INPUT_RESULT_TYPE::NONE;
  std::int32_t combo = 0;
  std::int32_t score = 0;
  std::int32_t life = 0;
  float time = 0.0f;  // live time of the judgement (frame-rate dependent; not in the JSON)
  float createdAt = 0.0f;  // live time at which the marker was created (likewise)
};

struct LiveRunResult {
  Tarsk::ProtocolData::LiveScore liveScore;
  std::vector<JudgementRecord> judgements;
  std::int32_t statusScore = 0;
  std::int32_t fastCount = 0;
  std::int32_t slowCount = 0;
  std::int32_t emptyTaps = 0;
  std::int32_t continues = 0;
  std::int32_t pauses = 0;
  std::int64_t tapSeCount = 0;
  bool isFullCombo = false;
  bool ended = false;
  std::int64_t frames = 0;
};

// The deck's parameter for the live's attribute (SMILE, PURE or COOL), with the leader's and
// the guest card's centre skills and the attribute power skills in play on every judgement.
// The deck keeps its positions (an empty one stays empty, so the leader stays at position 4).
// Without a card in the deck it is the given total throughout.
class SkillRaisedParam {
 public:
  SkillRaisedParam(std::int32_t totalParam, std::vector<const Tarsk::CardData*> deck, Tarsk::CARD_TYPE attribute,
                   const Tarsk::CardData* guestCard = nullptr);
  // The parameter without skills (the score's base).
  std::int32_t Base() const { return m_Base; }
  // With the skills in play; 0 for a live of another attribute.
  std::int32_t Get(const std::vector<const Tarsk::SkillData*>& playing) const;

 private:
  std::int32_t Of(const std::vector<const Tarsk::SkillData*>& playing) const;

  std::vector<const Tarsk::CardData*> m_Deck;
  Tarsk::CARD_TYPE m_Attribute;
  const Tarsk::CardData* m_GuestCard;
  bool m_HasCards = false;
  std::int32_t m_Base = 0;
};

// Throws std::invalid_argument for a configuration that cannot run (frame rate, no BAD row).
LiveRunResult RunLive(const LiveRunConfig& config);

// The result as JSON: {"live_score": {...}, "judgements": [...], "summary": {...}}. Nothing in
// it depends on the frame rate.
std::string LiveRunResultJson(const LiveRunResult& result);

// An input script: {"touches": [{"time": s, "finger": n, "phase": "down"|"move"|"up",
// "lane": n, "dx": px, "dy": px} or with "x", "y"], "pauses": [{"time": s, "seconds": s}]}
// ("pauses" may be left out). Throws std::invalid_argument naming the entry at fault.
struct InputScript {
  std::vector<ScriptTouch> touches;
  std::vector<ScriptPause> pauses;
};
InputScript ParseInputScript(std::string_view json);
// The input script in the file at `path`; throws std::invalid_argument when it cannot be read.
InputScript LoadInputScript(const std::filesystem::path& path);

// The screen point where lane `lane` is judged in the headless stage (1920x1080).
Engine::Vector2 HeadlessLanePoint(int lane);

// A live from the content's source tables (live, music level, judgement and combo rows) and
// its chart under `contentDir`/charts. Throws std::invalid_argument naming what is missing.
LiveRunConfig LoadLiveConfig(const std::filesystem::path& contentDir, std::uint32_t liveId, Tarsk::LIVE_LEVEL level);
// The client's form, from the loaded master tables: the asset path of the chart of a live at a
// level (the live settings' chart path template with the level's chart file name), and the live's configuration around that chart. Both throw
// std::invalid_argument for a live or level the tables do not have.
std::string LiveChartAsset(std::uint32_t liveId, Tarsk::LIVE_LEVEL level);
LiveRunConfig LiveConfigFromTables(std::uint32_t liveId, Tarsk::LIVE_LEVEL level, NoteData chart);

}  // namespace Lumeva::Scenes::Live
