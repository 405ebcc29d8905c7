#pragma once
// The tutorial's settings asset ("TutorialSettings.asset", JSON keyed by the field names):
// the scenario of every story step (most of them per favourite band), the band BGMs, the
// tutorial live per band with nine sample cards, and each band's encounter story with the chat
// chapter after it. One shared copy is made by the first Load and kept for the process; the
// favourite band and member chosen in this run live on it. Until it is loaded every lookup
// answers its empty value.
//
// TutorialProgressSettings maps the local tutorial progress to the loading gauge's fill.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/AnimationCurve.h"
#include "lumeva/tutorial/LocalTutorialProgress.h"
#include "system/Delegate.h"
#include "tarsk/enums/BAND_CATEGORY.h"
#include "tarsk/enums/LIVE_LEVEL.h"
#include "tarsk/enums/LIVE_TYPE.h"
#include "tarsk/masterdata/GameMstTable.h"

namespace Tarsk {

class CardData;
struct StoryPartMst;
struct ChatChapterMst;

class TutorialSettings {
 public:
  static constexpr const char* kAssetPath = "TutorialSettings.asset";

  // A band and a text (a scenario id, a sound key or a decimal id).
  struct BandCommonParam {
    BAND_CATEGORY m_Key = BAND_CATEGORY::NONE;
    std::string m_Value;
  };
  using BandBgm = BandCommonParam;
  using BandScenario = BandCommonParam;

  // The tutorial live's input, with the fixed answers a live scene reads from it: a free live
  // of m_LiveId at m_LiveLevel without stamina, deck slot 0, the nine sample cards as the main
  // cards with the leader at index 2, no guest, no server requests, OnResult for the result.
  // No screen hands this record to the live scene: this client's tutorial live is chosen on the
  // music selection (FavoriteGroupLiveId) and played with the deck the server gave the player,
  // so that its result is the server's; the record stays the settings' account of that live.
  class LiveSettings {
   public:
    struct BandCategorypLiveId {
      BAND_CATEGORY m_BandCategory = BAND_CATEGORY::TRUV;
      std::uint32_t m_LiveId = 0;
    };
    LiveSettings();
    LiveSettings(const LiveSettings& other);
    LiveSettings& operator=(const LiveSettings& other);
    ~LiveSettings();

    // Builds the nine sample cards from m_Card1 .. m_Card9.
    void Setup();
    void SetResultEvent(System::Action<> onResult) { OnResult = std::move(onResult); }
    // The distinct live ids of the band list, in order of first appearance.
    std::vector<std::uint32_t> TutorialLiveIdList() const;
    const std::vector<BandCategorypLiveId>& LiveIdList() const { return m_BandCategorypLiveIdList; }
    const std::vector<std::shared_ptr<CardData>>& CardList() const { return m_CardList; }

    LIVE_TYPE LiveType() const { return LIVE_TYPE::FREE; }
    std::uint32_t LiveTypeValue() const { return 0; }
    std::uint32_t LiveId() const { return m_LiveId; }
    LIVE_LEVEL LiveLevel() const { return m_LiveLevel; }
    std::int32_t Stamina() const { return 0; }
    std::uint32_t DeckSlot() const { return 0; }
    bool AutoPlay() const { return false; }
    bool BluetoothAudio() const { return false; }
    bool HasGuest() const { return false; }
    std::uint32_t RecommendId() const { return 0; }
    bool UseStarAssist() const { return false; }
    int LeaderIndex() const { return 2; }
    const std::vector<std::shared_ptr<CardData>>& MainCards() const { return m_CardList; }
    bool IsSkipNetwork() const { return true; }
    const System::Action<>& ResultCallback() const { return OnResult; }
    bool IsLiveTest() const { return false; }

    std::uint32_t m_Card1 = 10011001, m_Card2 = 10031001, m_Card3 = 10041001, m_Card4 = 10061001, m_Card5 = 10051001,
                  m_Card6 = 10081001, m_Card7 = 10091001, m_Card8 = 10021001, m_Card9 = 10071001;
    std::uint32_t m_LiveId = 0;
    LIVE_LEVEL m_LiveLevel = LIVE_LEVEL::NORMAL;
    std::vector<BandCategorypLiveId> m_BandCategorypLiveIdList;
    System::Action<> OnResult;

   private:
    std::vector<std::shared_ptr<CardData>> m_CardList;
  };

  // Loads the shared copy once; later calls only call back. A missing asset logs the error
  // and never calls back (every lookup then answers its empty value).
  static void Load(System::Action<> onComplete);
  static bool IsLoaded();
  // Reads the asset's text; throws std::runtime_error naming the key on a bad value.
  static std::unique_ptr<TutorialSettings> Parse(const std::string& text);
  // The favourite band and member of the user save section.
  void Setup();

  static std::string Scenario_Intro();
  static std::string Scenario_GroupDecision();
  static std::string Scenario_GroupSelectEnd();
  static std::string Scenario_MemberDecision();
  static std::string Scenario_Gacha();
  static std::string Scenario_GachaResult();
  static std::string Scenario_MusicSelect();
  static std::string Scenario_DeckConfilm();
  static std::string Scenario_LiveResult();
  static std::string Scenario_LiveEnd();
  static std::string Scenario_NameInputAfter();
  static std::string TargetGroupSoundKey();
  static std::uint32_t GetGroupSettingSoundId(BAND_CATEGORY group);
  static std::uint32_t FavoriteGroupLiveId();
  static LiveSettings LiveInput();
  // Both do nothing until loaded.
  static void FavoriteBand(BAND_CATEGORY band);
  static void FavoriteChara(std::uint32_t charaId);
  // The value of the favourite band's entry; the empty text without one.
  static std::string GetTargetValue(const std::vector<BandCommonParam>& list);

  static MstPtr<StoryPartMst> GetEncountStoryPartMst(BAND_CATEGORY group);
  static bool IsReadEncountStory(BAND_CATEGORY group);
  static void SendStoryRead(BAND_CATEGORY group, System::Action<> onComplete);
  static void OpenStartEncountDialog(BAND_CATEGORY group);
  static void StartEncountStory(BAND_CATEGORY group);
  static bool IsEncountStory(std::uint32_t storyPartId);
  static MstPtr<ChatChapterMst> GetEncountAfterChatChapter(std::uint32_t storyPartId);

  // Test and reset support: the shared copy itself (null before Load).
  static TutorialSettings* Instance();
  static void SetInstance(std::unique_ptr<TutorialSettings> settings);

  LiveSettings m_LiveSettings;
  std::vector<BandBgm> m_GroupSettingSoundId;
  std::vector<BandBgm> m_SceneSoundKey;
  std::string m_Scenario_Intro;
  std::vector<BandScenario> m_Scenario_GroupDecision;
  std::vector<BandScenario> m_ScenarioList_GroupSelectEnd_ADV;
  std::string m_ScenarioList_MemberDecision;
  std::vector<BandScenario> m_ScenarioList_Gacha;
  std::vector<BandScenario> m_ScenarioList_GachaResult;
  std::vector<BandScenario> m_ScenarioList_MusicSelect;
  std::vector<BandScenario> m_ScenarioList_DeckConfilmFix;
  std::vector<BandScenario> m_ScenarioList_LiveResult;
  std::vector<BandScenario> m_ScenarioList_LiveEnd_ADV;
  std::vector<BandScenario> m_ScenarioList_NameInputAfter_ADV;
  std::vector<BandScenario> m_Scenario_Encounter_ADV;
  std::vector<BandScenario> m_EncounterAfter_Chat;
  BAND_CATEGORY m_FavoriteBand = BAND_CATEGORY::TRUV;
  std::uint32_t m_FavoriteChara = 0;
};

class TutorialProgressSettings {
 public:
  struct ProgressData {
    LOCAL_TUTORIAL_PROGRESS Progress = LOCAL_TUTORIAL_PROGRESS::NONE;
    float Value = 0;
    bool Enable = true;
  };
  // The build's table, in the resources folder beside the loading indicator's template.
  static constexpr const char* kResource = "TutorialProgressSettings";

  TutorialProgressSettings();
  // Reads the asset's text (keys "m_curve": [[time, value], ...], "m_progressTable").
  static TutorialProgressSettings Parse(const std::string& text);
  // The build's table; none (with the error logged) when it is missing or unreadable.
  static std::optional<TutorialProgressSettings> LoadResource();

  // The first entry (in table order) whose progress is at least `progress`; null without one.
  const ProgressData* Get(LOCAL_TUTORIAL_PROGRESS progress) const;
  float GetProgress(LOCAL_TUTORIAL_PROGRESS progress) const;
  bool GetEnable(LOCAL_TUTORIAL_PROGRESS progress) const;

  Engine::AnimationCurve m_curve;
  std::vector<ProgressData> m_progressTable;
};

}  // namespace Tarsk
