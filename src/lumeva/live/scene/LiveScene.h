#pragma once
// LiveScene: the screen on which a live is played. It reads its input, builds the live
// (chart, song, systems; LiveSession), runs it every frame on the song's clock, draws the
// lanes, markers, sync lines and hold bands (LiveMarkerControl), and handles the pause, the
// failure with its continue offer, retire, restart and the end: the live-end record goes to
// the server through the live manager and the result record to the result screen.
//
// A deliberate departure: the tap and hold effects come from the tap-effect set the player
// chose in the options (the set the options preview and the tap-timing dialog show), set 1
// only when the choice has no row, rather than from set 1 whatever the choice.
//
// LiveResults: the record a finished live hands to the result screen.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "lumeva/live/LiveCharacterData.h"
#include "lumeva/live/LiveRunner.h"
#include "lumeva/live/LiveSession.h"
#include "lumeva/live/scene/MultiEventLiveCombo.h"
#include "lumeva/live/views/ComboUI.h"
#include "lumeva/live/views/InputEffectLayout.h"
#include "lumeva/live/views/InputEffectPool.h"
#include "lumeva/live/views/InputResultUI.h"
#include "lumeva/live/views/LaneRings.h"
#include "lumeva/live/views/LanePressEffect.h"
#include "lumeva/live/views/LifeBoard.h"
#include "lumeva/live/views/LiveBeatController.h"
#include "lumeva/live/views/LiveCaches.h"
#include "lumeva/live/views/LiveDialog.h"
#include "lumeva/live/views/LiveLaneControl.h"
#include "lumeva/live/views/LiveMarkerAtlas.h"
#include "lumeva/live/views/LiveProductions.h"
#include "lumeva/live/views/LiveScreenControl.h"
#include "lumeva/live/views/LiveStageEffectControl.h"
#include "lumeva/live/views/MarkerViews.h"
#include "lumeva/live/views/ScoreBoard.h"
#include "lumeva/live/views/SkillCutinController.h"
#include "lumeva/live/views/SkillInfoObject.h"
#include "tarsk/enums/LIVE_LEVEL.h"
#include "tarsk/enums/LIVE_TYPE.h"
#include "tarsk/data/managers/MngLiveData.h"
#include "tarsk/data/model/UserData.h"
#include "tarsk/scene/SceneBase.h"
#include "tarsk/sound/AudioRouteDetector.h"
#include "tarsk/sound/SoundKey.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/anim/Fade.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/webview/WebViewDialog.h"

namespace Tarsk {
class EventData;
struct LiveMst;
class FriendData;
class LiveData;
}

namespace Lumeva {

class MultiLiveFlow;

struct LiveResults {
  Tarsk::MngLiveData::LiveResultData result;
  std::shared_ptr<Tarsk::LiveData> live;
  std::uint32_t liveTypeValue = 0;
  Tarsk::LIVE_TYPE liveType = Tarsk::LIVE_TYPE::FREE;
  Tarsk::LIVE_LEVEL level = Tarsk::LIVE_LEVEL::NORMAL;
  std::uint32_t deck_slot = 0;
  std::int32_t slowCount = 0;
  std::int32_t fastCount = 0;
  bool bluetoothAudio = false;
  std::vector<std::uint32_t> beforeClearLiveMissionIds;
  bool isSkip = false;
  // The guest of the live, handed on to a replay or a skip.
  std::shared_ptr<Tarsk::FriendData> guest;
  std::uint32_t recommendId = 0;
  bool useStarAssist = false;
  // The player as the live began to be sent, and as the live-end answer left them.
  std::optional<Tarsk::UserData> beforeUserData;
  std::optional<Tarsk::UserData> afterUserData;
  // The live's event as it was before the live-end request (a copy), and as it is now.
  std::shared_ptr<Tarsk::EventData> beforeEventData;
  std::shared_ptr<Tarsk::EventData> eventData;

  // The result screen's input: the last live's record (none before the first).
  static std::optional<LiveResults>& ResultData();
};

// The song text of the pause dialog: the song's detail, then its artist on a line of its own.
std::string PauseSongText(const std::string& detailInfo, const std::string& artist);

class LiveScene : public Tarsk::SceneBase, public Tarsk::ISceneType {
 public:
  // The ordinary input of a live.
  struct MyInput {
    Tarsk::LIVE_TYPE LiveType = Tarsk::LIVE_TYPE::FREE;
    std::uint32_t LiveTypeValue = 0;
    std::uint32_t LiveId = 0;
    Tarsk::LIVE_LEVEL LiveLevel = Tarsk::LIVE_LEVEL::NORMAL;
    std::int32_t Stamina = 0;
    std::uint32_t DeckSlot = 0;
    bool AutoPlay = false;
    bool BluetoothAudio = false;
    // The friend or guest who joined the live (none without one).
    std::shared_ptr<Tarsk::FriendData> Guest;
    std::uint32_t RecommendId = 0;
    bool UseStarAssist = false;
    // Play without any live request to the server.
    bool IsSkipProtocol = false;
  };
  // A live whose chart, rows and sounds are already gathered (the live tool, tests).
  struct PreparedInput {
    MyInput main;
    std::shared_ptr<const Scenes::Live::LiveRunConfig> config;
    Tarsk::Sound::SoundId music;
    Tarsk::Sound::SoundId tapSe;
    // Steps every frame by the configuration's frame rate instead of the frame's real time
    // (a scripted live that must repeat exactly).
    bool fixedFrameStep = false;
  };
  // Fingers by live time, in place of the engine's input (a scripted live).
  using TouchSource = Scenes::Live::LiveSession::TouchSource;
  // Where a retire leaves the live for when it does not go home or to the star event top.
  struct RetireDestination {
    enum class Kind { FreeLiveSelect, MusicSelect };
    Kind kind = Kind::MusicSelect;
    // For the music selection: the live type it lists, the event (0: none) and the live.
    Tarsk::LIVE_TYPE liveType = Tarsk::LIVE_TYPE::FREE;
    std::uint32_t eventId = 0;
    std::uint32_t liveId = 0;
  };
  // Opens the selection screens a retire goes to (installed by the client: those screens are
  // built above the live).
  using RetireRoute = System::Action<const RetireDestination&>;

  static constexpr const char* kTapSeKey = "LiveScene_Se_InputTapPerfect";
  static constexpr std::string_view kGameOverSeKey = Tarsk::SoundKey::LiveScene::Se::GameOver;
  static constexpr int kHoldEffectsPerLane = 4;
  // Holds that show their loop effect at once; a further one shows none.
  static constexpr int kHoldEffectHandles = 10;
  // The tap-effect set of a player who chose none, or one the tables do not hold.
  static constexpr std::uint32_t kDefaultTapEffectSet = 1;
  // The tap-effect set the live's effects come from: the player's choice when it has a row.
  static std::uint32_t TapEffectSet();
  // The tap sound of the player's tap sound set (its PERFECT sound), or the live's own tap
  // sound when the set or its sound has no row.
  static Tarsk::Sound::SoundId TapSound(std::uint32_t tapSeId);
  // All the touch sounds of the player's tap sound set; none when the set or its PERFECT sound
  // has no row (the live's own tap sound then sounds every hit).
  static std::optional<Scenes::Live::LiveTapSounds> TapSounds(std::uint32_t tapSeId);
  // The skins of a player who chose none, or one the tables do not hold.
  static constexpr std::uint32_t kDefaultRhythmIconSkin = 1;
  static constexpr std::uint32_t kDefaultLaneSkin = 1;
  // The marker skin and the lane skin the live is drawn with: the player's choice when it has a row.
  static std::uint32_t RhythmIconSkin();
  static std::uint32_t LaneSkin();
  // The lane skin's sprites: the stage picture (its lanes) and the judgement rings of the lanes
  // where the stage's lanes end by default (each lane's ring is cut from it and follows its lane).
  static constexpr const char* kLaneStageSprite = "lane_stage";
  static constexpr const char* kLaneRingsSprite = "lane_rings";

  Tarsk::SceneType SceneType() const override { return Tarsk::SceneType::LiveScene; }
  static LiveScene* Instance() { return ms_Instance.Get(); }
  Tarsk::AudioRouteDetector* AudioRouteDetector() const { return m_AudioRouteDetector.Get(); }
  // A content folder whose source tables (mst/*.csv) and charts ("charts/<name>.json") an
  // ordinary live is read from (the live tool); by default the loaded master tables and the
  // package's charts.
  static void SetContentRoot(std::filesystem::path root);
  // One seed for the skill draws of every live opened from its input, so a recorded run plays
  // the same way each time (1 until set); none gives each live a fresh seed, as the client
  // installs at boot.
  static void SetSkillSeed(std::optional<std::uint32_t> seed);
  static void SetTouchSource(TouchSource source);
  // Runs right after each frame of the live has begun, before the engine's updates (a
  // headless output renders its samples there).
  static void SetAfterFrameStart(System::Action<> action);
  // The client's edge of the live: the selection screens its retire goes to (the live's options
  // come through the live utilities' option source, which the client installs with the managers).
  static void InstallPorts(RetireRoute route);
  static bool IsRetireRouteInstalled();
  // Where a retire from a live of `ownType` naming `retireType` goes (Home: the first scene).
  enum class RetireTarget { Home, FreeLiveSelect, StarEventTop, MusicSelect };
  static RetireTarget RetireTargetFor(bool isTutorial, Tarsk::LIVE_TYPE ownType, Tarsk::LIVE_TYPE retireType,
                                      const Tarsk::EventData* event);
  // The running event a live counts for: the event of an event live's type value; else the
  // first running one (a multiplayer one for a cooperative live); none when there is none.
  static std::shared_ptr<Tarsk::EventData> FindLiveEvent(Tarsk::LIVE_TYPE liveType, std::uint32_t liveTypeValue);
  // The score a multiplayer event counts: the score raised by the deck's event point bonus
  // rate (ten-thousandths; none below 1).
  static std::int32_t MultiTotalScore(std::int32_t score, std::int32_t bonusRate);

  // The frame rate of the live frame-rate option: 30, 60 or 120 for 0, 1 and 2, else the game's
  // default.
  static int LiveFrameRate(std::int32_t liveFpsType);
  // The live row of the live being played: set as the live starts, cleared as the scene is left.
  static std::shared_ptr<const Tarsk::LiveMst> PlayingLiveMst();

  void SetMainHeader() override;
  void LoadScene(bool isForward, Action onComplete) override;
  void ReloadScene(bool isForward, Action onComplete) override { onComplete.Call(); }
  void PostEnterScene(bool isForward, Action onComplete) override;
  void PreExitScene(bool isForward, Action onComplete) override;
  bool IsCachable() const override { return false; }

  // The player's pause (button or back key): opens the pause dialog.
  void UserPause();
  bool IsPlaying() const;
  // The loading has ended and the live has begun (its opening plays).
  bool IsBegun() const { return m_Started; }
  bool IsLiveEnded() const { return m_EndStarted; }
  bool IsLoadError() const { return m_LoadError; }
  // Loaded and set up, waiting (up to a second) for the frame rate to settle before the song.
  bool IsWaitingForSteadyFrames() const { return m_WaitingForSteadyFrames; }
  Scenes::Live::LiveSession* Session() const { return m_Session.get(); }
  // The live-end record once the live has ended.
  const std::optional<Scenes::Live::LiveRunResult>& EndRecord() const { return m_EndRecord; }
  Scenes::Live::LiveDialog* Dialog() const { return m_LiveDialog.Get(); }
  Tarsk::WebViewDialog* WebView() const { return m_WebViewDialog.Get(); }
  Scenes::Live::LiveMarkerControl* MarkerControl() const { return m_MarkerControl.Get(); }
  LiveBeatController* BeatController() const { return m_BeatController.Get(); }
  Scenes::Live::LiveScreenControl* ScreenControl() const { return m_ScreenControl.Get(); }
  Tarsk::ButtonEvent* PauseButton() const { return m_PauseButton.Get(); }
  Scenes::Live::ScoreBoard* ScoreBoard() const { return m_ScoreBoard.Get(); }
  Scenes::Live::LiveStageEffectControl* StageEffect() const { return m_StageEffect.Get(); }
  Scenes::Live::LifeBoard* LifeBoard() const { return m_LifeBoard.Get(); }
  // The combo and judgement displays the options chose: the centred or the small one.
  Scenes::Live::ComboUI* Combo() const { return m_ShownCombo.Get(); }
  Engine::SceneObject* AutoModeMark() const { return m_AutoModeMark.Get(); }
  Scenes::Live::InputResultUI* InputResult() const { return m_ShownInputResult.Get(); }
  Scenes::Live::ComboUI* CenterCombo() const { return m_Combo.Get(); }
  Scenes::Live::ComboUI* SmallCombo() const { return m_SmallCombo.Get(); }
  Scenes::Live::InputResultUI* CenterInputResult() const { return m_InputResult.Get(); }
  Scenes::Live::InputResultUI* SmallInputResult() const { return m_SmallInputResult.Get(); }
  Scenes::Live::SkillCutinController* SkillCutin() const { return m_SkillCutin.Get(); }
  Scenes::Live::SkillInfoObject* SkillInfo() const { return m_SkillInfo.Get(); }
  Scenes::Live::InputEffectLayout* TapEffects() const { return m_TapEffects.Get(); }
  // The tap effects of a marker's kind (flick, skill, a hold's tap, else tap; none for a marker
  // of no kind), and of an empty tap.
  Scenes::Live::InputEffectLayout* EffectsFor(const Scenes::Live::MarkerData& marker) const;
  Scenes::Live::InputEffectLayout* EmptyTapEffects() const { return m_EmptyTapEffects.Get(); }
  Scenes::Live::InputEffectLayout* LongEffects() const { return m_LongEffects.Get(); }
  // The highlight of a lane, lit while a finger is on the lane.
  Scenes::Live::LanePressEffect* LanePress(int lane) const;
  Scenes::Live::InputEffectPool* HoldEffects() const { return m_HoldEffects.Get(); }
  // The deck's members at the lane ends.
  Scenes::Live::LiveLaneControl* LaneControl() const { return m_LaneControl.Get(); }
  LiveMarkerAtlas* MarkerAtlas() const { return m_MarkerAtlas.Get(); }
  // The live's own sprites (the judgement labels), cached and drawn once while the live loads.
  Scenes::Live::LiveSpriteCache* SpriteCache() const { return m_SpriteCache.Get(); }
  Engine::Image* StageArt() const { return m_StageArt ? m_StageArt->Image() : nullptr; }
  Scenes::Live::LaneRings* LaneRings() const { return m_LaneRings.Get(); }
  Scenes::Live::LiveStartControl* StartControl() const { return m_StartControl.Get(); }
  Scenes::Live::LiveEndControl* EndControl() const { return m_EndControl.Get(); }
  Scenes::Live::LivePauseCountDown* CountDown() const { return m_CountDown.Get(); }
  // The hold effect playing at a lane (none while the lane holds nothing).
  Scenes::Live::InputEffectPlayer* HoldEffect(int lane) const;
  // Screen point of a lane's judgement point.
  Engine::Vector2 LaneScreenPoint(int lane) const;
  // The tutorial live (the local tutorial progress is at its live).
  bool IsTutorial() const { return m_IsTutorial; }
  const std::shared_ptr<Tarsk::EventData>& Event() const { return m_EventData; }
  // The live belongs to an event whose data the live has (the event forms of the messages).
  bool IsEventLiveWithEvent() const;
  int RetireCount() const { return m_RetireCount; }
  // A multiplayer live: the room's members play it together (their states, combos and results
  // go through the room; MultiLiveFlow).
  bool IsMultiLive() const;
  MultiLiveFlow* MultiFlow() const { return m_MultiFlow.get(); }
  // The other members' combos (shown in a multiplayer live only).
  MultiEventLiveCombo* MultiCombo() const { return m_MultiCombo.Get(); }
  // The multiplayer live was cut off (lost connection, or the room gave up on this player): the
  // live stopped and the disconnect dialog leads home.
  bool IsMultiInterrupted() const { return m_MultiInterrupted; }
  int RestartCount() const { return m_RestartCount; }

 protected:
  void DoAwake() override;
  void DoOnDestroy() override;
  void LateUpdate() override;
  // Losing the focus or the application being paused pauses a running live.
  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationPause(bool pauseStatus) override;

 private:
  void ReadInput();
  void ReadInputRecord();
  void StartLive();
  void BeginLive();
  void BeginLiveUncovered();
  void FailStart(const std::string& why);
  void FrameStart();
  float FrameStep() const;
  void UpdateViews();
  void InitDisplays();
  void UpdateBoard();
  void UpdateHoldEffects(float liveTime);
  void StepHoldEffect(const Scenes::Live::MarkerData& marker, Tarsk::INPUT_RESULT_TYPE result);
  void UpdateLanePress(float deltaTime);
  void ShowJudgement(Scenes::Live::MarkerData* marker, Tarsk::INPUT_RESULT_TYPE result, bool isFast);
  void PlayLaneEffect(Scenes::Live::InputEffectLayout* layout, int lane, Tarsk::INPUT_RESULT_TYPE result);
  std::array<Scenes::Live::InputEffectLayout*, 5> EffectLayouts() const;
  // The stage around the notes: the screen behind it and the beat, set up with the live.
  void SetupStage();
  void UpdateStage(float liveTime);
  Scenes::Live::LiveStageGeometry StageGeometry() const;
  Scenes::Live::MarkerUIBehaviourSettings* LaneLayout() const;
  void ApplyLaneOptions();
  const std::vector<Engine::Touch>& EngineTouches(float liveTime);

  // The productions: loaded with the live, the opening before the song, the closing after the
  // last marker, the count-down before play resumes.
  void InitProductions();
  void ReleaseSession();
  void LoadProductions(Action onComplete);
  void LoadTapEffects(Action onComplete);
  // The chosen marker skin (its sprites for the live's card type and its line material) and
  // lane skin; what a skin does not give keeps the template's pictures.
  void LoadSkins(Action onComplete);
  void StepProductions(float deltaTime);
  void OnPlayStarted();
  void PlayEndProduction();
  void PauseAction(bool paused);

  void OpenPauseDialog(bool withSound = true);
  void OpenRetireConfirm(bool fromFailure);
  // The dialog a restart confirmation was opened from, where its cancel returns.
  enum class RestartFrom { Pause, Failure, GemShortage };
  void OpenRestartConfirm(RestartFrom from);
  void PlayLiveFailureEffect();
  void OpenFailureDialog();
  // Forward from the failure, backward from the restart confirmation's cancel.
  void OpenGemShortageDialog(bool isForward = true);
  void OpenContinueDialog();
  void OpenTutorialSkipDialog();
  void TutorialSkip();
  void GoAfterRetire();
  void Resume();
  void Continue();
  void Retire();
  void Restart();
  void OnLiveEnd();
  void SendLiveEnd();
  // The multiplayer live: the start once every member is ready, the end through the room.
  void BeginMultiLive();
  void SendMultiLiveEnd();
  void InterruptMultiLive();
  void HandOver();
  void LeaveUnder(Tarsk::Fade::FadeColor cover, Action go);
  Tarsk::ProtocolData::LiveScore LiveScoreRecord();

  static inline Engine::Ref<LiveScene> ms_Instance;

  Engine::Ref<Scenes::Live::LiveMarkerControl> m_MarkerControl;
  Engine::Ref<Scenes::Live::LiveDialog> m_LiveDialog;
  // Opened by the continue dialog's caution buttons.
  Engine::Ref<Tarsk::WebViewDialog> m_WebViewDialog;
  Engine::Ref<Tarsk::ButtonEvent> m_PauseButton;
  Engine::Ref<Scenes::Live::ScoreBoard> m_ScoreBoard;
  Engine::Ref<Scenes::Live::LifeBoard> m_LifeBoard;
  Engine::Ref<Scenes::Live::ComboUI> m_Combo;
  Engine::Ref<Scenes::Live::InputResultUI> m_InputResult;
  Engine::Ref<Scenes::Live::ComboUI> m_SmallCombo;
  Engine::Ref<Scenes::Live::InputResultUI> m_SmallInputResult;
  Engine::Ref<Scenes::Live::ComboUI> m_ShownCombo;
  // Shown from the start of an auto-played live to its end.
  Engine::Ref<Engine::SceneObject> m_AutoModeMark;
  Engine::Ref<Scenes::Live::InputResultUI> m_ShownInputResult;
  Engine::Ref<Scenes::Live::SkillCutinController> m_SkillCutin;
  Engine::Ref<Scenes::Live::SkillInfoObject> m_SkillInfo;
  Engine::Ref<Scenes::Live::InputEffectLayout> m_TapEffects;
  Engine::Ref<Scenes::Live::InputEffectLayout> m_FlickEffects;
  Engine::Ref<Scenes::Live::InputEffectLayout> m_LongEffects;
  Engine::Ref<Scenes::Live::InputEffectLayout> m_SkillEffects;
  Engine::Ref<Scenes::Live::InputEffectLayout> m_EmptyTapEffects;
  std::vector<Engine::Ref<Scenes::Live::LanePressEffect>> m_LanePressEffects;
  // The fingers the live read this frame.
  const std::vector<Engine::Touch>* m_FrameTouches = nullptr;
  // The effect last played at each lane, whichever layout it belongs to.
  std::array<Engine::Ref<Scenes::Live::InputEffectPlayer>, Scenes::Live::LiveConst::LaneCount> m_LaneEffects;
  float m_TapEffectSize = 100.0f;
  Engine::Ref<Scenes::Live::InputEffectPool> m_HoldEffects;
  Engine::Ref<Scenes::Live::LiveLaneControl> m_LaneControl;
  Engine::Ref<LiveMarkerAtlas> m_MarkerAtlas;
  Engine::Ref<Scenes::Live::LiveSpriteCache> m_SpriteCache;
  Engine::Ref<Tarsk::ImageUI> m_StageArt;
  Engine::Ref<Scenes::Live::LaneRings> m_LaneRings;
  // The lane skin's atlas, kept while its sprite is shown.
  Engine::Ref<Engine::SpriteAtlas> m_LaneAtlas;
  Engine::Ref<Engine::Sprite> m_TemplateStage;
  // The deck positions whose skills play this frame (sized once).
  std::vector<const Tarsk::SkillData*> m_PlayingSkills;
  // The loop effect of a hold on its way to `next`, at the lane of the marker before it (a
  // handle may have no player when that lane's pool is empty).
  struct HoldEffectHandle {
    const Scenes::Live::MarkerData* next = nullptr;
    int lane = -1;
    Engine::Ref<Scenes::Live::InputEffectPlayer> player;
  };
  std::array<HoldEffectHandle, kHoldEffectHandles> m_HoldEffectHandles;
  Engine::Ref<Tarsk::TextMeshUI> m_MusicTitleText;
  Engine::Ref<Engine::RectTransform> m_Stage;
  Engine::Ref<LiveBeatController> m_BeatController;
  Engine::Ref<Scenes::Live::LiveScreenControl> m_ScreenControl;
  Engine::Ref<Scenes::Live::LiveStageEffectControl> m_StageEffect;
  Engine::Ref<Scenes::Live::LiveStartControl> m_StartControl;
  Engine::Ref<Scenes::Live::LiveEndControl> m_EndControl;
  Engine::Ref<Scenes::Live::LivePauseCountDown> m_CountDown;
  Engine::Ref<MultiEventLiveCombo> m_MultiCombo;

  MyInput m_Input;
  std::shared_ptr<const Scenes::Live::LiveRunConfig> m_Config;
  // The chart of an ordinary live at the live settings' path (after the settings load).
  void LoadChart(Action onComplete);
  // An ordinary live's chart as the loader gave it, or why there is none.
  std::optional<NoteData> m_LoadedChart;
  std::string m_ChartError;
  // The deck of the live by position, which its configuration and systems point at.
  Scenes::Live::LiveCharacterData m_CharacterData;
  // The guest's card for the live's attribute, kept for the run (none without a guest).
  std::shared_ptr<Tarsk::CardData> m_GuestCard;
  Tarsk::Sound::SoundId m_Music{0, 0}, m_TapSe{0, 0};
  std::string m_MusicTitle, m_MusicInfo, m_MusicJacket;
  std::unique_ptr<Scenes::Live::LiveSession> m_Session;
  std::optional<Scenes::Live::LiveRunResult> m_EndRecord;
  std::shared_ptr<void> m_Lock;
  std::vector<Engine::Touch> m_Touches;
  bool m_Started = false;
  bool m_StageStarted = false;
  bool m_StagePaused = false;
  bool m_FrameBegun = false;
  bool m_FixedStep = false;
  bool m_EndStarted = false;
  bool m_EndProductionStarted = false;
  // Between the end of the opening and the closing a loss of focus pauses.
  bool m_PausesOnFocusLoss = false;
  // Where the sound goes: watched during the live, whose change pauses it.
  Engine::Ref<Tarsk::AudioRouteDetector> m_AudioRouteDetector;
  bool m_LoadError = false;
  bool m_WaitingForSteadyFrames = false;
  bool m_Leaving = false;
  int m_RetireCount = 0;
  int m_RestartCount = 0;
  std::int32_t m_InitLife = 1;
  // The heals whose recovery effect the life board has shown.
  int m_ShownRecovers = 0;
  // The score gauge's segment the stage stands at: a higher one levels the stage up.
  int m_StageLevel = 0;
  bool m_IsTutorial = false;
  std::shared_ptr<Tarsk::EventData> m_EventData;
  std::shared_ptr<Tarsk::LiveData> m_LiveData;
  std::optional<Tarsk::UserData> m_BeforeUserData;
  std::shared_ptr<Tarsk::EventData> m_BeforeEventData;
  std::vector<std::uint32_t> m_BeforeClearMissionIds;
  std::array<std::int32_t, 4> m_RankScores{};
  std::unique_ptr<MultiLiveFlow> m_MultiFlow;
  bool m_MultiInterrupted = false;
  // Held while the end goes through the room; released when it ends or the scene goes.
  Tarsk::InputManager::LockPtr m_MultiEndLock;

 public:
  LUMEVA_COMPONENT_DECLARE(LiveScene);
};

}  // namespace Lumeva
