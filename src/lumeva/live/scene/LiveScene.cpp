#include "lumeva/live/scene/LiveScene.h"

#include <algorithm>
#include <random>
#include <string>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Player.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "lumeva/live/LiveMarkerSystem.h"
#include "lumeva/live/LiveSettings.h"
#include "lumeva/live/LiveUtils.h"
#include "lumeva/live/loading/LiveLoadingScene.h"
#include "lumeva/live/LiveProgressSystem.h"
#include "lumeva/live/LiveSkillController.h"
#include "lumeva/live/LiveSoundController.h"
#include "lumeva/live/LiveStatusSystem.h"
#include "lumeva/live/LiveUtils.h"
#include "lumeva/multi/core/MultiEventTopInput.h"
#include "lumeva/multi/core/MultiLiveFlow.h"
#include "lumeva/multi/core/MultiPlayManager.h"
#include "lumeva/multi/core/MultiUtil.h"
#include "lumeva/tutorial/TutorialController.h"
#include "lumeva/tutorial/TutorialScreenSteps.h"
#include "system/Statics.h"
#include "tarsk/loader/Loader.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/data/managers/MngCardData.h"
#include "tarsk/data/model/FriendData.h"
#include "tarsk/data/managers/MngCurrencyData.h"
#include "tarsk/data/managers/MngDeckData.h"
#include "tarsk/data/managers/MngEventData.h"
#include "tarsk/data/managers/MngUserData.h"
#include "tarsk/data/model/DeckEventBonus.h"
#include "tarsk/data/model/DeckStatus.h"
#include "tarsk/data/model/EventData.h"
#include "tarsk/data/model/LiveData.h"
#include "tarsk/data/model/StorePurchase.h"
#include "tarsk/enums/EventTypeExtensions.h"
#include "tarsk/enums/LiveTypeExtensions.h"
#include "tarsk/masterdata/ConstId.h"
#include "tarsk/masterdata/ConstMstTable.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/music/LiveBoostMstTable.h"
#include "tarsk/mst/music/LiveMstTable.h"
#include "tarsk/mst/music/LiveLaneSkinMstTable.h"
#include "tarsk/mst/music/LiveTapEffectMstTable.h"
#include "tarsk/mst/music/LiveTapSeMstTable.h"
#include "tarsk/mst/story/SoundCueTables.h"
#include "tarsk/mst/music/RhythmIconMstTable.h"
#include "lumeva/live/views/LiveSkinLoaders.h"
#include "tarsk/mst/music/MusicMstTable.h"
#include "tarsk/mst/story/SoundKeyTables.h"
#include "tarsk/system/BackKeyManager.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/system/TarskUtils.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/scene/SceneRegistry.h"
#include "tarsk/ui/dialog/TextDialog.h"
#include "tarsk/ui/anim/Fade.h"
#include "tarsk/ui/notice/NoticeManager.h"
#include "tarsk/ui/shell/MainFooter.h"
#include "tarsk/ui/shell/MainHeader.h"
#include "tarsk/ui/tapeffect/TapEffectManager.h"
#include "tarsk/boot/ServerConfig.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/sound/SysVoice.h"
#include "tarsk/sound/SoundKey.h"

namespace Lumeva {

using namespace Scenes::Live;
using Tarsk::INPUT_RESULT_TYPE;
using Tarsk::TextMstTable;

namespace {

struct SceneStatics {
  std::filesystem::path contentRoot;
  // Fixed until the client installs its ports: a live run without the client (a tool, a
  // scene on its own) plays the same way each time.
  std::optional<std::uint32_t> skillSeed = 1u;
  LiveScene::TouchSource touches;
  System::Action<> afterFrameStart;
  std::optional<LiveResults> results;
  LiveScene::RetireRoute retireRoute;
  bool frameHooked = false;
  std::shared_ptr<const Tarsk::LiveMst> playingLive;
};
SceneStatics& Statics() {
  static SceneStatics s;
  return s;
}
System::StaticReset s_liveSceneReset([] { Statics() = {}; });

std::string Text(const char* id) { return TextMstTable::GetText(id); }

// The longest wait for a steady frame rate before the song, in seconds.
constexpr float kSteadyFramesTimeOut = 1.0f;
constexpr int kMouseFinger = 100;
constexpr int kKeyFingerBase = 200;

}  // namespace

std::optional<LiveResults>& LiveResults::ResultData() { return Statics().results; }

std::string PauseSongText(const std::string& detailInfo, const std::string& artist) {
  return detailInfo + "\n" + TextMstTable::GetText("Common_MusicArtistFormat", artist);
}

void LiveScene::InstallPorts(RetireRoute route) {
  Statics().retireRoute = std::move(route);
}

bool LiveScene::IsRetireRouteInstalled() { return static_cast<bool>(Statics().retireRoute); }

LiveScene::RetireTarget LiveScene::RetireTargetFor(bool isTutorial, Tarsk::LIVE_TYPE ownType, Tarsk::LIVE_TYPE retireType,
                                                   const Tarsk::EventData* event) {
  using Tarsk::LIVE_TYPE;
  if (isTutorial) return RetireTarget::Home;
  if (retireType == LIVE_TYPE::FREE && ownType != LIVE_TYPE::FREE) return RetireTarget::FreeLiveSelect;
  if (event && event->EventType() == Tarsk::EVENT_TYPE::STAR && retireType == LIVE_TYPE::STAR) return RetireTarget::StarEventTop;
  return RetireTarget::MusicSelect;
}

std::shared_ptr<Tarsk::EventData> LiveScene::FindLiveEvent(Tarsk::LIVE_TYPE liveType, std::uint32_t liveTypeValue) {
  if (Tarsk::LiveTypeExtensions::IsEventPlay(liveType)) return Tarsk::MngEventData::GetEventData(liveTypeValue);
  for (const auto& event : Tarsk::MngEventData::FindInSessionEventDataCollection()) {
    if (!event) continue;
    if (liveType != Tarsk::LIVE_TYPE::COOP || Tarsk::EventTypeExtensions::IsMulti(event->EventType())) return event;
  }
  return nullptr;
}

bool LiveScene::IsEventLiveWithEvent() const { return m_EventData && m_LiveData && m_LiveData->IsEventLive(); }

int LiveScene::LiveFrameRate(std::int32_t liveFpsType) {
  switch (liveFpsType) {
    case 0: return 30;
    case 1: return 60;
    case 2: return 120;
    default: return Tarsk::AppSettings::DefaultFps();
  }
}

std::shared_ptr<const Tarsk::LiveMst> LiveScene::PlayingLiveMst() { return Statics().playingLive; }

// A live shows no header parts and no footer.
void LiveScene::SetMainHeader() {
  Tarsk::MainHeader::Setup(false, "", false, false, "", false, false, Tarsk::SceneType::SizeOf, {});
  Tarsk::MainFooter::SetHide();
}

void LiveScene::SetContentRoot(std::filesystem::path root) { Statics().contentRoot = std::move(root); }
void LiveScene::SetSkillSeed(std::optional<std::uint32_t> seed) { Statics().skillSeed = seed; }
void LiveScene::SetTouchSource(TouchSource source) { Statics().touches = std::move(source); }
void LiveScene::SetAfterFrameStart(System::Action<> action) { Statics().afterFrameStart = std::move(action); }

void LiveScene::DoAwake() {
  // Only the newest live scene is the instance; an older one's destruction leaves it alone.
  ms_Instance = this;
}

void LiveScene::DoOnDestroy() {
  if (ms_Instance.Get() == this) ms_Instance = nullptr;
  if (m_MultiFlow) {
    m_MultiFlow->Cancel();
    m_MultiFlow.reset();
  }
  if (m_MultiEndLock) Tarsk::InputManager::Unlock(m_MultiEndLock);
  m_MultiEndLock.reset();
  if (m_Lock) Tarsk::InputManager::Unlock(std::static_pointer_cast<Tarsk::IInputLockData>(m_Lock));
  m_Lock.reset();
  ReleaseSession();
  Engine::Input::setMultiTouchEnabled(false);
  Tarsk::TapEffectManager::SetEnableEffect(true);
  Tarsk::Loader::SetIsStopUpdate(false);
  if (m_EndStarted) Tarsk::NoticeManager::SetObserverActive(Tarsk::NoticeChannelName::MissionClear, true);
  // A restart keeps the loading card for the restart screen.
  if (m_RestartCount == 0) LiveLoadingScene::Release();
}

void LiveScene::LoadScene(bool, Action onComplete) {
  // The live settings first (the chart path, the alert life, the flick window), then an
  // ordinary live's chart through the asset loader (the package's charts) at the settings'
  // path; what fails is told as the live opens.
  m_LoadedChart.reset();
  m_ChartError.clear();
  Engine::Ref<LiveScene> self(this);
  LiveSettings::Load(Action([self, onComplete] {
    if (!self) return onComplete.Call();
    self->LoadChart(onComplete);
  }));
}

void LiveScene::LoadChart(Action onComplete) {
  const auto* input = std::any_cast<MyInput>(&InputData());
  if (input == nullptr || !Statics().contentRoot.empty()) return onComplete.Call();
  std::string path;
  try {
    path = LiveChartAsset(input->LiveId, input->LiveLevel);
  } catch (const std::exception& e) {
    m_ChartError = e.what();
    return onComplete.Call();
  }
  if (!Tarsk::Loader::Exists()) Tarsk::Loader::Construct();
  Engine::Ref<LiveScene> self(this);
  Tarsk::Loader::LoadAsset(
      path,
      System::Action<Engine::TextAsset*>([self, path, onComplete](Engine::TextAsset* asset) {
        if (self) {
          try {
            self->m_LoadedChart = NoteData::Parse(asset->text(), path);
          } catch (const std::exception& e) {
            self->m_ChartError = e.what();
          }
        }
        onComplete.Call();
      }),
      Action([self, path, onComplete] {
        if (self) self->m_ChartError = "cannot load " + path;
        onComplete.Call();
      }));
}

void LiveScene::PreExitScene(bool, Action onComplete) {
  Tarsk::BackKeyManager::PopAction(Action::Bind(this, &LiveScene::UserPause));
  Tarsk::AppSettings::SetDefaultFps();
  Statics().playingLive.reset();
  onComplete.Call();
}

void LiveScene::ReadInput() {
  ReadInputRecord();
  // The tutorial's live, the event the live counts for and the live's record.
  m_IsTutorial = Tarsk::TutorialController::LocalTutorialProgress() == Tarsk::LOCAL_TUTORIAL_PROGRESS::LIVE_PLAY;
  m_EventData = FindLiveEvent(m_Input.LiveType, m_Input.LiveTypeValue);
  if (m_Input.LiveType != Tarsk::LIVE_TYPE::LIMITED) m_Input.LiveTypeValue = m_EventData ? m_EventData->EventId() : 0;
  m_LiveData = Tarsk::MngLiveData::GetLiveData(m_Input.LiveId);
  // The tutorial's live and multi-play lives cannot be lost: their life never ends them. A
  // rehearsal keeps at least one life and shows no cut-ins; the player's skill-effect option
  // shows the picture of each skill that fires.
  if (m_Config) {
    const bool multiPlay = Tarsk::LiveTypeExtensions::IsMultiPlay(m_Input.LiveType);
    auto config = std::make_shared<LiveRunConfig>(*m_Config);
    config->cannotLost = config->cannotLost || m_IsTutorial || multiPlay;
    config->isMultiLive = multiPlay;
    config->isRehearsal = m_Input.LiveType == Tarsk::LIVE_TYPE::REHEARSAL;
    config->optionDisplaySkillInfo = Tarsk::MngSaveData::OptionSaveData().OptionData().IsShowSkillEffect();
    // The live as its systems see it: the deck slot names the leader whose voice the failure
    // plays. The records pointed at are the scene's, which outlives its session.
    LiveSystemBase::Factors& f = config->factors;
    f.LiveType = m_Input.LiveType;
    f.LiveTypeValue = m_Input.LiveTypeValue;
    f.LiveData = m_LiveData.get();
    f.Stamina = m_Input.Stamina;
    f.DeckSlot = m_Input.DeckSlot;
    f.IsBluetoothAudio = m_Input.BluetoothAudio;
    f.IsTutorial = m_IsTutorial;
    f.CharacterData = &m_CharacterData;
    f.EventData = m_EventData.get();
    f.SkipsResult = false;
    f.SkipsNetwork = m_Input.IsSkipProtocol;
    f.Guest = m_Input.Guest.get();
    f.RecommendId = m_Input.RecommendId;
    m_Config = std::move(config);
  }
}

void LiveScene::ReadInputRecord() {
  const std::any& data = InputData();
  if (const auto* prepared = std::any_cast<PreparedInput>(&data)) {
    m_Input = prepared->main;
    m_Config = prepared->config;
    m_Music = prepared->music;
    m_TapSe = prepared->tapSe;
    m_FixedStep = prepared->fixedFrameStep;
    // The live's own cards are its deck.
    if (m_Config) m_CharacterData.SetLiveCharacterData(&m_Config->mainCards, m_Input.DeckSlot, m_Input.LiveType);
    if (const auto live = Tarsk::LiveMstTable::Get(m_Input.LiveId))
      if (const auto music = Tarsk::MusicMstTable::Get(live->MasterMusicId())) {
        m_MusicTitle = music->Name();
  if (Tarsk::LiveTypeExtensions::IsCooperation(m_Input.LiveType))
    m_RankScores = {live->MultiScoreC(), live->MultiScoreB(), live->MultiScoreA(), live->MultiScoreS()};
  else
    m_RankScores = {live->ScoreC(), live->ScoreB(), live->ScoreA(), live->ScoreS()};
        m_MusicInfo = PauseSongText(music->DetailInfo(), music->Artist());
  m_MusicJacket = music->JacketImageName();
      }
    return;
  }
  if (const auto* input = std::any_cast<MyInput>(&data)) m_Input = *input;
  const auto live = Tarsk::LiveMstTable::Get(m_Input.LiveId);
  if (!live) throw std::invalid_argument("no live " + std::to_string(m_Input.LiveId));
  const auto music = Tarsk::MusicMstTable::Get(live->MasterMusicId());
  if (!music) throw std::invalid_argument("no music for live " + std::to_string(m_Input.LiveId));
  std::shared_ptr<LiveRunConfig> config;
  if (!Statics().contentRoot.empty()) {
    config = std::make_shared<LiveRunConfig>(LoadLiveConfig(Statics().contentRoot, m_Input.LiveId, m_Input.LiveLevel));
  } else {
    if (!m_LoadedChart) throw std::invalid_argument(m_ChartError.empty() ? "the live's chart was not loaded" : m_ChartError);
    config = std::make_shared<LiveRunConfig>(LiveConfigFromTables(m_Input.LiveId, m_Input.LiveLevel, std::move(*m_LoadedChart)));
    m_LoadedChart.reset();
  }
  // The player's deck of the slot plays the live (sample cards without one): its cards give
  // the score's parameter, the skills, the members at the lanes and the voices.
  m_CharacterData.SetLiveCharacterData(nullptr, m_Input.DeckSlot, m_Input.LiveType);
  config->mainCards = m_CharacterData.MainCardList();
  // The live starts with the deck's life, the HP of its main cards (the deck screens show it
  // with the default live power added); a live without a stored deck keeps its configured life.
  if (const auto deck = Tarsk::MngDeckData::GetDeckDataByID(m_Input.DeckSlot)) {
    config->deckMainCardIds = deck->MainCardIds();
    config->initLife = Tarsk::DeckUtils::CalcSkillLife(m_Input.DeckSlot);
  }
  // Each lane's card of the deck (its main cards reversed) adds the bonuses of the live's
  // attribute and of the song's group; a live without a stored deck has none.
  config->laneCards = LiveStatusSystem::LaneCardsOf(config->mainCards, config->liveAttribute, music->MasterGroupId());
  // The guest's card of the live's attribute adds its centre skill, as on the deck
  // confirmation; a guest who shows no card of that type brings none.
  m_GuestCard = m_Input.Guest ? m_Input.Guest->GetFavoriteCard(config->liveAttribute) : nullptr;
  if (m_GuestCard && m_GuestCard->CardId() == 0) m_GuestCard.reset();
  config->guestCard = m_GuestCard.get();
  if (const auto data = Tarsk::MngLiveData::GetLiveData(m_Input.LiveId)) config->storedHighScore = data->GetHighScore(m_Input.LiveLevel);
  config->autoPlay = m_Input.AutoPlay;
  config->useStarAssist = m_Input.UseStarAssist;
  // In the client each live draws its skill activations from a fresh seed (a prepared live
  // keeps the seed of its configuration).
  config->seed = Statics().skillSeed ? *Statics().skillSeed : std::random_device{}();
  config->songLength = -1.0f;
  // The live starts its clock late by the tap-timing delay only: the song position it follows
  // is the position already heard, so the output's latency is in it.
  config->outputLatency = LiveUtils::GetTapTimingDelay(m_Input.BluetoothAudio);
  // The player's note speeds and tap timings as the options store them.
  config->options = LiveUtils::Options();
  m_Config = config;
  m_Music = {music->MasterBgmId(), 0};
  m_TapSe = TapSound(Tarsk::MngSaveData::OptionSaveData().OptionData().TapSEId());
  config->tapSounds = TapSounds(Tarsk::MngSaveData::OptionSaveData().OptionData().TapSEId());
  m_MusicTitle = music->Name();
  if (Tarsk::LiveTypeExtensions::IsCooperation(m_Input.LiveType))
    m_RankScores = {live->MultiScoreC(), live->MultiScoreB(), live->MultiScoreA(), live->MultiScoreS()};
  else
    m_RankScores = {live->ScoreC(), live->ScoreB(), live->ScoreA(), live->ScoreS()};
  m_MusicInfo = PauseSongText(music->DetailInfo(), music->Artist());
  m_MusicJacket = music->JacketImageName();
}

Engine::Vector2 LiveScene::LaneScreenPoint(int lane) const { return StageGeometry().lanePoints[static_cast<std::size_t>(std::clamp(lane, 0, 8))]; }

LiveStageGeometry LiveScene::StageGeometry() const {
  // The stage is drawn 1920 x 1080 in its own units, centred and scaled with the canvas; its
  // lanes lie where the lane options moved them.
  const float sw = static_cast<float>(Engine::Screen::width()), sh = static_cast<float>(Engine::Screen::height());
  float scale = std::min(sw / 1920.0f, sh / 1080.0f);
  if (m_Stage) scale = m_Stage->lossyScale().x;
  const Engine::Vector2 offset{sw * 0.5f - 960.0f * scale, sh * 0.5f - 540.0f * scale};
  if (const MarkerUIBehaviourSettings* lanes = LaneLayout(); lanes && lanes->IsInitialized())
    return LiveStageGeometry::FromLanes(lanes->GetLaneSettingArray(), scale, offset, {0.0f, 0.0f, sw, sh});
  return LiveStageGeometry::Standard(scale, offset, {0.0f, 0.0f, sw, sh});
}

MarkerUIBehaviourSettings* LiveScene::LaneLayout() const {
  return m_MarkerControl ? m_MarkerControl->sceneObject()->GetComponent<MarkerUIBehaviourSettings>() : nullptr;
}

// The player's lane options move the lanes before anything is put on them: the touch areas,
// markers, bands and lines, rings, highlights, members and effects all read the moved points.
void LiveScene::ApplyLaneOptions() {
  MarkerUIBehaviourSettings* lanes = LaneLayout();
  if (!lanes || !lanes->IsInitialized()) return;
  const auto& options = Tarsk::MngSaveData::OptionSaveData().OptionData();
  lanes->UpdateEndPosition(static_cast<float>(options.RhythmLaneLength() + 100) / 100.0f,
                           static_cast<float>(options.RhythmIconsPositon()), static_cast<float>(options.RhythmStartIconPosition()));
  if (m_LaneRings) m_LaneRings->Place();
}

void LiveScene::PostEnterScene(bool, Action onComplete) {
  SetMainHeader();
  onComplete.Call();
  m_Lock = Tarsk::InputManager::Lock(this);
  // The live's surroundings: no notice toasts, no tap effects over the lanes, no BGM, the frame
  // rate the player chose for lives.
  Tarsk::NoticeManager::Clear();
  Tarsk::TapEffectManager::SetEnableEffect(false);
  Tarsk::SoundManager::StopBgm();
  Tarsk::AppSettings::SetFPS(LiveFrameRate(Tarsk::MngSaveData::OptionSaveData().OptionData().LiveFpsType()));
  m_AudioRouteDetector = Tarsk::AudioRouteDetector::Attach(sceneObject());
  try {
    ReadInput();
    m_InitLife = std::max(1, m_Config->initLife);
    ApplyLaneOptions();
    m_Session = std::make_unique<LiveSession>(*m_Config, StageGeometry(), m_Music, m_TapSe);
  } catch (const std::exception& e) {
    FailStart(std::string("LoadAsset Error: ") + e.what());
    return;
  }
  if (m_MusicTitleText) m_MusicTitleText->SetText(m_MusicTitle);
  m_Session->SetContinuesAtOnce(false);
  TouchSource touches = Statics().touches ? Statics().touches
                                            : TouchSource([this](float t) -> const std::vector<Engine::Touch>& { return EngineTouches(t); });
  m_Session->SetTouchSource([this, touches](float t) -> const std::vector<Engine::Touch>& {
    const std::vector<Engine::Touch>& frame = touches(t);
    m_FrameTouches = &frame;
    return frame;
  });
  if (m_MarkerControl) {
    // Markers and bands are drawn at the player's rhythm-icon size.
    m_MarkerControl->Init(MarkerUIBehaviourSettings::OptionIconSize());
    const auto& options = Tarsk::MngSaveData::OptionSaveData().OptionData();
    m_MarkerControl->SetSyncLineOptions(options.IsShowSameTimePushLine(), options.IsSliderShowSameTimePushLine());
    m_MarkerControl->SetLongLineColor(options.LongPressLineDepth() / 100.0f);
  }
  m_Session->OnMarkersCreated = [this](const LiveSession::MarkerList& group, float t) {
    if (!m_MarkerControl) return;
    m_MarkerControl->CreateMarkerUI(group, t);
    m_MarkerControl->CreateLongMarkerBandUI(group, t);
  };
  if (m_MultiCombo) m_MultiCombo->sceneObject()->SetActive(IsMultiLive());
  if (IsMultiLive()) {
    m_MultiFlow = std::make_unique<MultiLiveFlow>();
    // A lost connection stops the live and leads home through the disconnect dialog.
    Engine::Ref<LiveScene> self(this);
    MultiPlayManager::OnDisconnectedOnce = [self](MultiPlayManager::DisconnectType) {
      if (self) self->InterruptMultiLive();
    };
  }
  m_Session->OnJudged = [this](MarkerData* m, INPUT_RESULT_TYPE r, bool isFast) {
    // Every member sees this player's combo after every judged note.
    if (m_MultiFlow && !m_EndStarted) MultiLiveFlow::PublishCombo(m_Session->Status().Combo());
    ShowJudgement(m, r, isFast);
    if (!m_MarkerControl) return;
    m_MarkerControl->JudgeMarkerUI(m, r);
  };
  m_Session->OnEmptyTap = [this](int lane) { PlayLaneEffect(m_EmptyTapEffects.Get(), lane, INPUT_RESULT_TYPE::NONE); };
  m_Session->OnSkillCutIn = [this](int position) {
    if (m_SkillCutin) m_SkillCutin->Play(position, m_Session->Clock().ElapsedTime());
  };
  m_Session->OnSkillPicture = [this](int index) {
    if (m_SkillInfo) m_SkillInfo->Play(0, m_SkillInfo->InfoSprite(index), 0.5f);
  };
  InitDisplays();
  m_Session->OnFailed = [this] { PlayLiveFailureEffect(); };
  SetupStage();
  m_Session->Progress().Initialize(
      {m_IsTutorial, Tarsk::LiveTypeExtensions::IsMultiPlay(m_Input.LiveType), m_Input.IsSkipProtocol, 0.0f, 0.0f});
  InitProductions();
  m_Session->Progress().SendLiveContinue = [this](System::Action<> resume) {
    auto lock = Tarsk::InputManager::Lock(this);
    Tarsk::MngLiveData::SendLiveContinue(
        m_Input.LiveId, m_Input.LiveLevel,
        [lock, resume] {
          Tarsk::InputManager::Unlock(lock);
          resume.Call();
        },
        [this, lock](Tarsk::RESULT_CODE) {
          Tarsk::InputManager::Unlock(lock);
          OpenFailureDialog();
        });
  };
  Engine::Input::setMultiTouchEnabled(true);
  // One hook for every live: it begins the frame of the live scene there is.
  if (!Statics().frameHooked) {
    Statics().frameHooked = true;
    Engine::Player::AddFrameStartHook(Action([] {
      if (LiveScene* live = ms_Instance.Get()) live->FrameStart();
    }));
  }
  Engine::Ref<LiveScene> self(this);
  m_Session->WhenLoadEnded([self] {
    if (self) self->StartLive();
  });
}

void LiveScene::FailStart(const std::string& why) {
  Engine::Log::Error("LiveScene: " + why);
  m_LoadError = true;
  if (m_Lock) Tarsk::InputManager::Unlock(std::static_pointer_cast<Tarsk::IInputLockData>(m_Lock));
  m_Lock.reset();
  if (!m_LiveDialog) return Tarsk::TarskUtils::ResetApplication();
  m_LiveDialog->SetTitleAndMessage(Text("LiveLoadError_Title"), Text("LiveLoadError"))
      .SetButtonEvents(0, {Action([this] {
        m_LiveDialog->Close();
        Tarsk::TarskUtils::ResetApplication();
      })});
  m_LiveDialog->Open();
}

void LiveScene::StartLive() {
  // A song that did not load, or one shorter than the shortest a live may have, cannot start.
  const float minimum = static_cast<float>(Tarsk::ConstMstTable::GetInt(Tarsk::ConstId::LIVE_ERORR_TIME, 0));
  const float total = m_Session->MusicTotalTime();
  const bool known = m_Config->songLength < 0.0f ? Tarsk::SoundManager::GetTotalMilliseconds(Tarsk::SOUND_TYPE::BGM, m_Music) > 0
                                                 : true;
  if (!m_Session->IsLoaded() || !known || !(total > 0.0f) || total < minimum)
    return FailStart("the song of live " + std::to_string(m_Input.LiveId) + " could not be loaded");
  // The loading card, when there is one, is waited for and put away before the song starts;
  // the productions' sounds load meanwhile.
  Engine::Ref<LiveScene> self = this;
  auto pending = std::make_shared<int>(6);
  Action ready([self, pending] {
    if (--*pending != 0 || !self) return;
    // Everything is set up: the song waits for the frame rate to settle after the loading
    // (at most a second), so its first notes are not judged on uneven frames.
    self->m_WaitingForSteadyFrames = true;
    self->CallWaitForStableFps(kSteadyFramesTimeOut, Action([self] {
      if (!self) return;
      self->m_WaitingForSteadyFrames = false;
      if (self->m_MultiFlow) return self->BeginMultiLive();
      self->BeginLive();
    }));
  });
  LoadProductions(ready);
  LoadTapEffects(ready);
  LoadSkins(ready);
  m_Session->LoadSkillVoices(ready);
  m_Session->Sound().LoadSe(std::string(kGameOverSeKey), ready);
  // The loading card goes under a white cover, which the live's beginning lifts.
  LiveLoadingScene::Wait(Action([ready] {
    Tarsk::Fade::FadeOut(Tarsk::Fade::FadeColor::White, Action([ready] {
      LiveLoadingScene::Close();
      LiveLoadingScene::Release();
      ready.Call();
    }));
  }));
}

// The loading has ended: what the loading left unreferenced goes, the white cover lifts, and
// the live begins under an input lock of its own.
void LiveScene::BeginLive() {
  if (m_Lock) Tarsk::InputManager::Unlock(std::static_pointer_cast<Tarsk::IInputLockData>(m_Lock));
  m_Lock = Tarsk::InputManager::Lock(this);
  Engine::Ref<LiveScene> self(this);
  Tarsk::Loader::UnloadUnusedAssets(Action([self] {
    if (!self) return;
    Tarsk::Fade::FadeIn(Tarsk::Fade::FadeColor::White, Action([self] {
      if (self) self->BeginLiveUncovered();
    }));
  }));
}

void LiveScene::BeginLiveUncovered() {
  if (m_Lock) Tarsk::InputManager::Unlock(std::static_pointer_cast<Tarsk::IInputLockData>(m_Lock));
  m_Lock.reset();
  // Every picture of the loaded live gets room for its quad now, so one first shown mid-song
  // (a pooled marker, an effect, a label) allocates nothing in the frame that shows it.
  for (Engine::Graphic* g : sceneObject()->GetComponentsInChildren<Engine::Graphic>(true)) g->mesh().Reserve(4, 6);
  Engine::Ref<LiveScene> self(this);
  if (m_AudioRouteDetector) m_AudioRouteDetector->StartObservation();
  const Action start([self] {
    if (!self) return;
    // Headphones pulled out or a Bluetooth device gone (or come) pauses the live.
    if (self->m_AudioRouteDetector)
      self->m_AudioRouteDetector->NotifyAudioRouteChange = System::Action<Tarsk::AudioRouteDetector::AudioRoute>(
          [self](Tarsk::AudioRouteDetector::AudioRoute) {
            if (self) self->UserPause();
          });
    self->m_Started = true;
    // The live's row is the playing one, and the loader's per-frame work waits until it ends.
    Statics().playingLive = Tarsk::LiveMstTable::Get(self->m_Input.LiveId);
    Tarsk::Loader::SetIsStopUpdate(true);
    if (self->m_PauseButton) self->m_PauseButton->SetOnClick(Action::Bind(self.Get(), &LiveScene::UserPause));
    self->m_Session->Start();
  });
  // While the main tutorial runs, its live guide comes before the song.
  if (!Tarsk::TutorialScreenSteps::BeforeSong(start)) start.Call();
}

bool LiveScene::IsMultiLive() const { return m_Input.LiveType == Tarsk::LIVE_TYPE::COOP && !m_Input.IsSkipProtocol; }

// Loaded: Ready, and the song starts once every member is ready (or the bounded wait ran out).
void LiveScene::BeginMultiLive() {
  if (m_MultiInterrupted || m_Leaving) return;
  Engine::Ref<LiveScene> self(this);
  m_MultiFlow->Ready([self](MultiLiveFlow::Outcome outcome) {
    if (!self || self->m_MultiInterrupted || self->m_Leaving) return;
    if (outcome == MultiLiveFlow::Outcome::Disconnected) return self->InterruptMultiLive();
    self->m_MultiFlow->Begin();
    if (self->m_MultiCombo) self->m_MultiCombo->Initialize();
    self->BeginLive();
  });
}

// The connection is gone (or the room gave up on this player): the live stops, its waits are
// dropped, and the disconnect dialog ends multiplayer play on the home screen. Runs once.
void LiveScene::InterruptMultiLive() {
  if (m_MultiInterrupted) return;
  m_MultiInterrupted = true;
  m_Leaving = true;
  if (m_MultiFlow) m_MultiFlow->Cancel();
  MultiPlayManager::OnDisconnectedOnce = nullptr;
  Tarsk::BackKeyManager::PopAction(Action::Bind(this, &LiveScene::UserPause));
  // A multiplayer live cannot be paused by the player: the system pauses it.
  if (m_Session && m_Started && !m_EndStarted) {
    m_Session->Progress().ForcePause();
    if (m_MarkerControl) m_MarkerControl->Pause();
  }
  if (m_LiveDialog) m_LiveDialog->Close();
  if (m_Lock) Tarsk::InputManager::Unlock(std::static_pointer_cast<Tarsk::IInputLockData>(m_Lock));
  m_Lock.reset();
  if (m_MultiEndLock) Tarsk::InputManager::Unlock(m_MultiEndLock);
  m_MultiEndLock.reset();
  MultiPlayManager::OpenDisconnectDialog();
}

// --- the productions ---------------------------------------------------------------------------

// The session goes with the sounds the dialog plays through it.
void LiveScene::ReleaseSession() {
  if (m_LiveDialog) m_LiveDialog->SetSoundController(nullptr);
  m_Session.reset();
}

void LiveScene::InitProductions() {
  LiveSoundController* sound = &m_Session->Sound();
  // The pause button shows once the opening has ended.
  if (m_PauseButton) m_PauseButton->sceneObject()->SetActive(false);
  if (m_StartControl) {
    m_StartControl->Init(sound);
    m_StartControl->SetMusicTitle(m_MusicTitle);
  }
  if (m_EndControl) m_EndControl->Init(sound);
  if (m_CountDown) m_CountDown->Init(sound);
  if (m_LiveDialog) m_LiveDialog->SetSoundController(sound);
  LiveProgressSystem& progress = m_Session->Progress();
  progress.PlayStartProduction = [this](System::Action<> start) {
    Action started([this, start] {
      OnPlayStarted();
      start.Call();
    });
    if (!m_StartControl) return started.Call();
    m_StartControl->Play(started);
  };
  progress.PlayCountDown = [this](System::Action<> resume) {
    Action resumed([this, resume] {
      if (m_MarkerControl) m_MarkerControl->Resume();
      resume.Call();
    });
    if (!m_CountDown) return resumed.Call();
    m_CountDown->Play(resumed);
  };
  progress.CancelCountDown = [this] {
    if (m_CountDown) m_CountDown->Cancel();
  };
}

void LiveScene::LoadProductions(Action onComplete) {
  auto pending = std::make_shared<int>(3);
  Action one([pending, onComplete] {
    if (--*pending == 0) onComplete.Call();
  });
  m_StartControl ? m_StartControl->Load(one) : one.Call();
  m_EndControl ? m_EndControl->Load(false, one) : one.Call();
  m_CountDown ? m_CountDown->Load(one) : one.Call();
}

void LiveScene::StepProductions(float deltaTime) {
  if (m_StartControl) m_StartControl->Step(deltaTime);
  if (m_EndControl) m_EndControl->Step(deltaTime);
  if (m_CountDown) m_CountDown->Step(deltaTime);
}

// The opening has ended: from here to the closing the player can pause, but never in a
// multiplayer live, which shows no pause button (its back key and focus loss then pause nothing).
void LiveScene::OnPlayStarted() {
  if (m_PauseButton) m_PauseButton->sceneObject()->SetActive(!Tarsk::LiveTypeExtensions::IsMultiPlay(m_Input.LiveType));
  Tarsk::BackKeyManager::PopAction(Action::Bind(this, &LiveScene::UserPause));
  Tarsk::BackKeyManager::PushAction(Action::Bind(this, &LiveScene::UserPause), false);
  m_PausesOnFocusLoss = true;
}

// The last marker has passed: no more pausing, and the closing plays (it is not waited for).
void LiveScene::PlayEndProduction() {
  if (m_EndProductionStarted) return;
  m_EndProductionStarted = true;
  m_PausesOnFocusLoss = false;
  Tarsk::BackKeyManager::PopAction(Action::Bind(this, &LiveScene::UserPause));
  if (m_PauseButton) m_PauseButton->sceneObject()->SetActive(false);
  if (!m_EndControl) return;
  m_EndControl->SetFullCombo(m_Session->IsFullCombo(), m_Session->IsAllPerfect());
  m_EndControl->Play(nullptr);
}

void LiveScene::PauseAction(bool paused) {
  if (paused && m_PausesOnFocusLoss) UserPause();
}

void LiveScene::OnApplicationFocus(bool hasFocus) { PauseAction(!hasFocus); }
void LiveScene::OnApplicationPause(bool pauseStatus) { PauseAction(pauseStatus); }

float LiveScene::FrameStep() const {
  return m_FixedStep ? 1.0f / static_cast<float>(m_Config->fps) : Engine::Time::unscaledDeltaTime();
}

void LiveScene::FrameStart() {
  if (!m_Started || !m_Session || m_EndStarted || !isActiveAndEnabled()) return;
  m_Session->BeginFrame(FrameStep());
  m_FrameBegun = true;
  Statics().afterFrameStart.Call();
}

void LiveScene::LateUpdate() {
  // The room's waits, and while playing the watch for a room that gave up on this player.
  if (m_MultiFlow && !m_MultiInterrupted) {
    m_MultiFlow->Update();
    // The connection gone while playing (the waits of the start and the end see it themselves).
    if (m_Started && !m_EndStarted && !m_Leaving && !MultiPlayManager::IsConnected()) InterruptMultiLive();
  }
  // The productions run on frame time, through pauses and after the end.
  if (m_Started && m_Session && !m_Leaving) StepProductions(FrameStep());
  // A live begins with a whole frame: none ends that did not begin.
  if (!m_FrameBegun || !m_Session || m_EndStarted) return;
  m_FrameBegun = false;
  m_Session->EndFrame(FrameStep());
  UpdateViews();
  if (m_Session->IsEnded()) PlayEndProduction();
  if (m_Session->IsDone() || m_Session->IsOverTime()) OnLiveEnd();
}

bool LiveScene::IsPlaying() const {
  return m_Session && m_Session->Clock().IsInLive() && !m_Session->Progress().IsPaused();
}

const std::vector<Engine::Touch>& LiveScene::EngineTouches(float) {
  m_Touches = Engine::Input::touches();
  // The mouse is one more finger; the keys 1 to 9 press lanes 0 to 8.
  if (Engine::Input::mousePresent()) {
    const bool down = Engine::Input::GetMouseButtonDown(0), held = Engine::Input::GetMouseButton(0),
               up = Engine::Input::GetMouseButtonUp(0);
    if (down || held || up)
      m_Touches.push_back({kMouseFinger, Engine::Input::mousePosition(), {},
                           down ? Engine::TouchPhase::Began : up ? Engine::TouchPhase::Ended : Engine::TouchPhase::Moved});
  }
  for (int lane = 0; lane < LiveConst::LaneCount; ++lane) {
    const auto key = static_cast<Engine::KeyCode>(static_cast<int>(Engine::KeyCode::Alpha1) + lane);
    const bool down = Engine::Input::GetKeyDown(key), held = Engine::Input::GetKey(key), up = Engine::Input::GetKeyUp(key);
    if (down || held || up)
      m_Touches.push_back({kKeyFingerBase + lane, LaneScreenPoint(lane), {},
                           down ? Engine::TouchPhase::Began : up ? Engine::TouchPhase::Ended : Engine::TouchPhase::Stationary});
  }
  return m_Touches;
}

void LiveScene::UpdateViews() {
  UpdateLanePress(FrameStep());
  const float liveTime = m_Session->Clock().ElapsedTime();
  if (m_MarkerControl) m_MarkerControl->UpdatePosition(liveTime, m_Session->TappingMarkers());
  UpdateStage(liveTime);
  UpdateBoard();
}

void LiveScene::InitDisplays() {
  const auto& options = Tarsk::MngSaveData::OptionSaveData().OptionData();
  const float t = m_Session->Clock().ElapsedTime();
  if (m_ScoreBoard) m_ScoreBoard->Initialize(m_RankScores, t);
  m_StageLevel = m_ScoreBoard ? m_ScoreBoard->GaugeRateIndex() : 0;
  if (m_LifeBoard) m_LifeBoard->Initialize(m_Session->Status().Life(), m_InitLife, t);
  // Both forms start hidden; the options choose the one that plays, and size and
  // transparency apply to the centred one only.
  for (ComboUI* combo : {m_Combo.Get(), m_SmallCombo.Get()})
    if (combo) combo->Init();
  if (m_Combo) {
    m_Combo->SetSize(static_cast<float>(options.ComboSize()));
    m_Combo->SetTransparent(static_cast<float>(options.ComboTransparent()) / 100.0f);
  }
  m_ShownCombo = options.IsComboViewCenter() || !m_SmallCombo ? m_Combo : m_SmallCombo;
  m_Session->Status().SetViews(m_AutoModeMark.Get(), [this] {
    if (m_ShownCombo) m_ShownCombo->Deactivate();
  });
  for (InputResultUI* label : {m_InputResult.Get(), m_SmallInputResult.Get()}) {
    if (!label) continue;
    label->Init();
    label->SetTimingEffect(options.IsTaimingEffect());
  }
  if (m_InputResult) {
    m_InputResult->SetSize(static_cast<float>(options.InputResultSize()));
    m_InputResult->SetTransparent(static_cast<float>(options.InputResultTransparent()) / 100.0f);
  }
  m_ShownInputResult = options.IsInputResultCenter() || !m_SmallInputResult ? m_InputResult : m_SmallInputResult;
  m_TapEffectSize = static_cast<float>(options.TapEffectSize());
  if (m_MarkerControl)
    if (auto* settings = m_MarkerControl->sceneObject()->GetComponent<MarkerUIBehaviourSettings>(); settings && settings->IsInitialized()) {
      // Each lane's highlight at the lane's judgement point.
      const auto& lanes = settings->GetLaneSettingArray();
      for (std::size_t lane = 0; lane < m_LanePressEffects.size() && lane < lanes.size(); ++lane) {
        LanePressEffect* effect = m_LanePressEffects[lane].Get();
        if (!effect) continue;
        const Engine::Vector3 p = lanes[lane].EndPosition();
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(effect->transform())) rect->setAnchoredPosition({p.x, p.y});
        effect->Initialize();
      }
    }
  // The cut-in of each deck position in the colour of the live's band; a position without a
  // card picture shows the stage's own.
  if (m_SkillCutin) {
    std::optional<Engine::Color> bandColor;
    if (const auto live = Tarsk::LiveMstTable::Get(m_Input.LiveId))
      if (const auto music = Tarsk::MusicMstTable::Get(live->MasterMusicId())) bandColor = m_SkillCutin->ColorSetFor(music->BandCategory());
    m_SkillCutin->Init({}, bandColor, options.IsShowSkillLiveEffect(), static_cast<std::uint32_t>(m_Input.LiveId) + 1u);
    m_SkillCutin->LoadCards(m_CharacterData.MainCardList());
  }
  // The popup of the skills that fire; its erase action moves it up a column (the live plays it
  // at column 0 only, where that leaves it).
  if (m_SkillInfo) {
    Engine::Ref<Scenes::Live::SkillInfoObject> info(m_SkillInfo.Get());
    m_SkillInfo->Initilaize(Action([info] {
      if (info) info->UpdateIndex();
    }));
  }
  // The deck's members at the lane ends, sized as the markers are.
  if (m_LaneControl) m_LaneControl->Load(m_CharacterData.MainCardList(), MarkerUIBehaviourSettings::OptionIconSize(), nullptr);
  m_PlayingSkills.reserve(LiveConst::SkillCount);
}

namespace {
// The player's tap sound set when it has a row with a PERFECT sound that has one.
Tarsk::LiveTapSeMstTable::RowPtr PlayableTapSet(std::uint32_t tapSeId) {
  const auto set = Tarsk::LiveTapSeMstTable::Get(tapSeId);
  if (set && set->TapPerfectSoundId() != 0 && Tarsk::SeMstTable::Get(set->TapPerfectSoundId(), 0u)) return set;
  return nullptr;
}
}  // namespace

Tarsk::Sound::SoundId LiveScene::TapSound(std::uint32_t tapSeId) {
  if (const auto set = PlayableTapSet(tapSeId)) return Tarsk::Sound::SoundId{set->TapPerfectSoundId(), 0};
  const auto tap = Tarsk::SoundKeyMstTable::Get(kTapSeKey);
  return tap ? tap->SoundId() : Tarsk::Sound::SoundId{0, 0};
}

std::optional<LiveTapSounds> LiveScene::TapSounds(std::uint32_t tapSeId) {
  if (const auto set = PlayableTapSet(tapSeId)) return LiveTapSounds::FromSet(*set);
  return std::nullopt;
}

std::uint32_t LiveScene::TapEffectSet() {
  const std::uint32_t chosen = Tarsk::MngSaveData::OptionSaveData().OptionData().TapEffectId();
  return Tarsk::LiveTapEffectMstTable::Get(chosen) ? chosen : kDefaultTapEffectSet;
}

std::uint32_t LiveScene::RhythmIconSkin() {
  const std::uint32_t chosen = Tarsk::MngSaveData::OptionSaveData().OptionData().RhythmIconId();
  return Tarsk::RhythmIconMstTable::Get(chosen) ? chosen : kDefaultRhythmIconSkin;
}

std::uint32_t LiveScene::LaneSkin() {
  const std::uint32_t chosen = Tarsk::MngSaveData::OptionSaveData().OptionData().LaneId();
  return Tarsk::LiveLaneSkinMstTable::Get(chosen) ? chosen : kDefaultLaneSkin;
}

// The live's own sprites first: the sprite cache copies every sprite of the live's atlas at
// once (the judgement labels the marker atlas hands on) and draws each once. Then the marker
// skin: its atlas, then its line material, then the sprites of the live's card type for the
// marker views and the labels for the judgement views. The lane skin alongside: its stage
// picture and its rings in place of the template's. Each ends once, whatever it finds.
void LiveScene::LoadSkins(Action onComplete) {
  Engine::Ref<LiveScene> self(this);
  auto pending = std::make_shared<int>(3);
  Action one([pending, onComplete] {
    if (--*pending == 0) onComplete.Call();
  });
  if (m_SpriteCache) {
    m_SpriteCache->Init();
    m_SpriteCache->Load(one);
  } else {
    one.Call();
  }
  const auto live = Tarsk::LiveMstTable::Get(m_Input.LiveId);
  const Tarsk::CARD_TYPE type = live ? live->Type() : Tarsk::CARD_TYPE::SMILE;
  if (m_MarkerControl) m_MarkerControl->SetBandCardType(type);
  if (Engine::Ref<LiveMarkerAtlas> atlas = m_MarkerAtlas.Get()) {
    const std::uint32_t skin = RhythmIconSkin();
    atlas->Load(skin, Action([self, atlas, skin, type, one] {
      if (!self || !atlas) return one.Call();
      atlas->LoadMat(skin, type, Action([self, atlas, type, one] {
        if (self && atlas) {
          atlas->Setup(type);
          if (self->m_MarkerControl) self->m_MarkerControl->SetMarkerAtlas(atlas.Get());
          for (InputResultUI* label : {self->m_InputResult.Get(), self->m_SmallInputResult.Get()})
            if (label) label->SetResultSprites(*atlas);
        }
        one.Call();
      }));
    }));
  } else {
    one.Call();
  }
  // A scene kept for later lives keeps the template's stage picture for a skin without one.
  if (StageArt() && !m_TemplateStage) m_TemplateStage = StageArt()->sprite();
  LiveLaneSkinLoader::LoadAtlas(this, LaneSkin(), System::Action<Engine::SpriteAtlas*>([self, one](Engine::SpriteAtlas* lanes) {
    if (self) {
      Engine::Sprite* stage = lanes ? lanes->GetSprite(kLaneStageSprite) : nullptr;
      Engine::Sprite* rings = lanes ? lanes->GetSprite(kLaneRingsSprite) : nullptr;
      self->m_LaneAtlas = stage || rings ? lanes : nullptr;
      if (self->m_StageArt) self->m_StageArt->SetSprite(stage ? stage : self->m_TemplateStage.Get());
      if (self->m_LaneRings) self->m_LaneRings->SetPicture(rings);
    }
    one.Call();
  }));
}

// The tap effects of the player's effect set, per kind of marker and lane, and the held
// markers' loops; then their players at the lanes (the template's own effect where the set
// has none).
void LiveScene::LoadTapEffects(Action onComplete) {
  auto* settings = m_MarkerControl ? m_MarkerControl->sceneObject()->GetComponent<MarkerUIBehaviourSettings>() : nullptr;
  if (!settings || !settings->IsInitialized()) return onComplete.Call();
  const std::uint32_t effectSet = TapEffectSet();
  Engine::Ref<LiveScene> self(this);
  Engine::Ref<MarkerUIBehaviourSettings> lanes(settings);
  auto pending = std::make_shared<int>(1);
  Action one([self, lanes, pending, onComplete] {
    if (--*pending > 0) return;
    if (self && lanes) {
      for (InputEffectLayout* layout : self->EffectLayouts())
        if (layout) layout->Create(lanes->GetLaneSettingArray(), 1.0f);
      if (self->m_HoldEffects) self->m_HoldEffects->Create(lanes->GetLaneSettingArray(), kHoldEffectsPerLane);
    }
    onComplete.Call();
  });
  for (InputEffectLayout* layout : EffectLayouts())
    if (layout) {
      ++*pending;
      layout->Load(effectSet, one);
    }
  if (m_HoldEffects) {
    ++*pending;
    m_HoldEffects->Load(effectSet, one);
  }
  one.Call();
}

void LiveScene::ShowJudgement(MarkerData* m, INPUT_RESULT_TYPE r, bool isFast) {
  if (!m) return;
  // A miss is late: no touch came in time.
  if (m_ShownInputResult) m_ShownInputResult->Play(r, r != INPUT_RESULT_TYPE::MISS && isFast);
  // A miss shows no effect (and leaves the lane's effect playing).
  if (r != INPUT_RESULT_TYPE::MISS) PlayLaneEffect(EffectsFor(*m), m->LaneNumber, r);
  StepHoldEffect(*m, r);
  LiveStatusSystem& status = m_Session->Status();
  if (!m_ShownCombo) return;
  // Every hit that counts for the combo pops the number; a broken combo hides it.
  if (status.Combo() == 0)
    m_ShownCombo->Deactivate();
  else if (status.ComboControl().EnablesCombo(r))
    m_ShownCombo->Play(status.Combo(), m_Session->Clock().ElapsedTime());
}

std::array<InputEffectLayout*, 5> LiveScene::EffectLayouts() const {
  return {m_TapEffects.Get(), m_FlickEffects.Get(), m_LongEffects.Get(), m_SkillEffects.Get(), m_EmptyTapEffects.Get()};
}

InputEffectLayout* LiveScene::EffectsFor(const MarkerData& m) const {
  switch (m.MarkerType) {
    case MarkerType::Flick: return m_FlickEffects.Get() ? m_FlickEffects.Get() : m_TapEffects.Get();
    case MarkerType::Skill: return m_SkillEffects.Get() ? m_SkillEffects.Get() : m_TapEffects.Get();
    case MarkerType::Tap: return m.IsLongMarker() && m_LongEffects ? m_LongEffects.Get() : m_TapEffects.Get();
    case MarkerType::None: break;
  }
  return nullptr;
}

// A lane shows one effect at a time: the one it played before stops first.
void LiveScene::PlayLaneEffect(InputEffectLayout* layout, int lane, INPUT_RESULT_TYPE r) {
  if (!layout || lane < 0 || lane >= LiveConst::LaneCount) return;
  auto& last = m_LaneEffects[static_cast<std::size_t>(lane)];
  if (last) last->Stop();
  last = layout->Play(lane, r, m_Session->Clock().ElapsedTime(), m_TapEffectSize);
}

void LiveScene::SetupStage() {
  const auto& options = Tarsk::MngSaveData::OptionSaveData().OptionData();
  const bool lightMode = options.IsLiveModeLight() == 2;
  if (m_StageEffect) m_StageEffect->Init(lightMode);
  if (m_BeatController && m_Stage) {
    // The beat is drawn on the stage, under the lanes and markers (and so under the dialog).
    m_BeatController->transform()->SetParent(m_Stage.Get(), false);
    m_BeatController->transform()->SetSiblingIndex(1);
  }
  if (m_BeatController)
    m_BeatController->Setup(options.IsLiveSmallIcon(), m_Config->startWait, static_cast<float>(m_Config->bpm), nullptr);
  if (!m_ScreenControl) return;
  // The screen is drawn behind the stage, right over the backdrop.
  m_ScreenControl->transform()->SetParent(transform(), false);
  m_ScreenControl->transform()->SetSiblingIndex(1);
  Scenes::Live::LiveScreenControl::Params params;
  params.liveType = m_Input.LiveType;
  params.liveData = m_LiveData;
  params.liveLevel = m_Input.LiveLevel;
  if (const auto live = Tarsk::LiveMstTable::Get(m_Input.LiveId)) {
    params.rehearsalImagePath = live->RehearsalImagePath();
    // The background needs the live's row and song; a live the player's records do not hold
    // (a tutorial live, one opened from its row alone) takes them from the row.
    if (!params.liveData) params.liveData = std::make_shared<Tarsk::LiveData>(live);
  }
  params.useStarAssist = m_Input.UseStarAssist;
  params.movieBrightness = options.LiveMovieBrightness();
  params.lightMode = lightMode;
  m_ScreenControl->Init(&m_Session->Clock(), std::move(params));
  // The live loads its background set for the song; a set or movie that fails to load leaves
  // the live as it is: the load only reports its end.
  m_ScreenControl->Load(nullptr);
  m_ScreenControl->Setup();
}

void LiveScene::UpdateStage(float liveTime) {
  const bool inLive = m_Session->Clock().IsInLive() || m_Session->Clock().CurrentState() == LiveTimeController::State::EndWait;
  if (!m_StageStarted && (inLive || liveTime > 0.0f)) {
    m_StageStarted = true;
    if (m_BeatController) m_BeatController->StartBeat();
    if (m_ScreenControl) m_ScreenControl->LiveStart();
  }
  // Every pause of the live (the player's, a failure's) holds the stage with it.
  const bool paused = m_Session->Progress().IsPaused();
  if (paused != m_StagePaused) {
    m_StagePaused = paused;
    if (m_ScreenControl) paused ? m_ScreenControl->Pause() : m_ScreenControl->Resume();
    if (m_StageEffect) paused ? m_StageEffect->Pause() : m_StageEffect->Resume();
    if (m_SkillInfo) paused ? m_SkillInfo->Pause() : m_SkillInfo->Resume();
  }
  if (paused) return;
  if (m_BeatController) m_BeatController->UpdateTime(liveTime);
  if (m_ScreenControl) m_ScreenControl->UpdateTime(liveTime);
}

void LiveScene::UpdateBoard() {
  LiveStatusSystem& status = m_Session->Status();
  const float t = m_Session->Clock().ElapsedTime();
  if (m_ScoreBoard) {
    m_ScoreBoard->Set(status.Score(), 0, t);
    m_ScoreBoard->Step(t);
    // The stage levels up with every higher segment of the gauge.
    if (m_ScoreBoard->GaugeRateIndex() > m_StageLevel) {
      m_StageLevel = m_ScoreBoard->GaugeRateIndex();
      if (m_StageEffect) m_StageEffect->PlayLevelUpEffect();
    }
  }
  if (m_LifeBoard) {
    m_LifeBoard->Set(status.Life(), t);
    const auto& life = status.LifeControl();
    m_LifeBoard->SetAlert(life.IsAlert());
    m_LifeBoard->SetPenalty(life.PenaltyShown());
    if (life.RecoverCount() != m_ShownRecovers) {
      m_ShownRecovers = life.RecoverCount();
      m_LifeBoard->PlayRecover(t);
    }
    m_LifeBoard->Step(t);
  }
  if (m_ShownCombo) m_ShownCombo->Step(t);
  if (m_ShownInputResult) m_ShownInputResult->Step(t);
  if (m_SkillCutin) m_SkillCutin->Step(t);
  if (m_LaneControl) {
    m_Session->Skills().FillPlayingSkillList(m_PlayingSkills);
    m_LaneControl->UpdateSkillIcon(m_PlayingSkills);
  }
  for (InputEffectLayout* layout : EffectLayouts())
    if (layout) layout->Step(t);
  UpdateHoldEffects(t);
}

// A hold shows a looping effect from the pool, a step of its chain at a time: from the
// judgement of one of its markers (not a miss) until the next one is judged, at the lane of the
// judged one, so a slide's effect moves on lane by lane. It is sized as the tap effects.
void LiveScene::StepHoldEffect(const MarkerData& m, INPUT_RESULT_TYPE r) {
  if (!m_HoldEffects) return;
  for (HoldEffectHandle& h : m_HoldEffectHandles) {
    if (h.next != &m) continue;
    if (h.player) m_HoldEffects->Free(h.player.Get(), h.lane);
    h = {};
  }
  if (r == INPUT_RESULT_TYPE::MISS || !m.ChildMarkerData || m.LaneNumber < 0 || m.LaneNumber >= LiveConst::LaneCount) return;
  HoldEffectHandle* handle = nullptr;
  for (HoldEffectHandle& h : m_HoldEffectHandles) {
    if (h.next == m.ChildMarkerData) return;
    if (!h.next && !handle) handle = &h;
  }
  if (!handle) return;
  handle->next = m.ChildMarkerData;
  handle->lane = m.LaneNumber;
  if (InputEffectPlayer* p = m_HoldEffects->Alloc(m.LaneNumber)) {
    p->SetSize(m_TapEffectSize);
    p->Play(INPUT_RESULT_TYPE::PERFECT, m_Session->Clock().ElapsedTime());
    handle->player = p;
  }
}

void LiveScene::UpdateHoldEffects(float t) {
  for (HoldEffectHandle& h : m_HoldEffectHandles)
    if (h.player) h.player->Step(t);
}

// A lane is pressed while a finger that has not been lifted lies in its touch area.
void LiveScene::UpdateLanePress(float dt) {
  if (m_LanePressEffects.empty()) return;
  const LiveStageGeometry stage = StageGeometry();
  for (std::size_t lane = 0; lane < m_LanePressEffects.size() && lane < stage.lanePoints.size(); ++lane) {
    LanePressEffect* effect = m_LanePressEffects[lane].Get();
    if (!effect) continue;
    bool pressed = false;
    if (m_FrameTouches && m_Session->Clock().IsInLive() && !m_Session->Progress().IsPaused())
      for (const Engine::Touch& touch : *m_FrameTouches) {
        if (touch.phase == Engine::TouchPhase::Ended || touch.phase == Engine::TouchPhase::Canceled) continue;
        const Engine::Vector2 d{touch.position.x - stage.lanePoints[lane].x, touch.position.y - stage.lanePoints[lane].y};
        const Engine::Rect& area = stage.collision;
        if (d.x > area.xMin() && d.x < area.xMax() && d.y > area.yMin() && d.y < area.yMax()) pressed = true;
      }
    effect->Trigger(pressed);
    effect->Step(dt);
  }
}

LanePressEffect* LiveScene::LanePress(int lane) const {
  return lane >= 0 && static_cast<std::size_t>(lane) < m_LanePressEffects.size() ? m_LanePressEffects[static_cast<std::size_t>(lane)].Get()
                                                                                  : nullptr;
}

InputEffectPlayer* LiveScene::HoldEffect(int lane) const {
  for (const HoldEffectHandle& h : m_HoldEffectHandles)
    if (h.next && h.lane == lane && h.player) return h.player.Get();
  return nullptr;
}

// --- pause, failure and the confirmations --------------------------------------------------

void LiveScene::UserPause() {
  if (!m_Session || m_EndStarted || m_EndProductionStarted || m_Leaving) return;
  // The pause button stands for the player's pauses: none while it is hidden, but a pause
  // during the count-down (when the dialog has just closed) is always taken.
  const bool countingDown = m_Session->Progress().IsCountingDown();
  if (!countingDown && m_PauseButton && !m_PauseButton->sceneObject()->activeInHierarchy()) return;
  if (!m_Session->UserPause()) return;
  if (m_MarkerControl) m_MarkerControl->Pause();
  OpenPauseDialog();
}

void LiveScene::OpenPauseDialog(bool withSound) {
  if (!m_LiveDialog) return;
  if (withSound) m_Session->Sound().PlaySe(std::string(Tarsk::SoundKey::LiveScene::Se::PauseButton), nullptr);
  // Before the main tutorial is done the pause only offers to skip the live.
  if (!Tarsk::TutorialController::IsMainTutorialDone() && Tarsk::TextDialog::Object()) return OpenTutorialSkipDialog();
  const bool canRetire = m_Session->Progress().CanRetire();
  const std::string title = Text("LiveScene_Dialog_PauseTitle");
  const std::string message = Text(!canRetire                ? "LiveScene_Dialog_PauseMessage_CannotRetire"
                                   : IsEventLiveWithEvent() ? "LiveScene_Dialog_PauseMessage_EventChallenge"
                                                            : "LiveScene_Dialog_PauseMessage");
  // Back from a confirmation, the pause's contents enter the other way.
  if (m_LiveDialog->IsOpen())
    m_LiveDialog->EnterContents(title, message, false, nullptr);
  else
    m_LiveDialog->SetTitleAndMessage(title, message);
  m_LiveDialog
      ->SetButtonEvents(1, {Action([this] { OpenRetireConfirm(false); }), Action::Bind(this, &LiveScene::Resume),
                           Action([this] { OpenRestartConfirm(RestartFrom::Pause); })})
      .SetButtonText({Text("LiveScene_Dialog_SuspendButton"), Text("LiveScene_Dialog_ResumeButton"),
                      Text("LiveScene_Dialog_RestartConfirmTitle")})
      .SetButtonEnable({canRetire, true, true});
  const char* levels[] = {"", "NORMAL", "HARD", "EXPERT", "MASTER"};
  const auto level = static_cast<int>(m_Input.LiveLevel);
  const std::string levelText = level >= 1 && level <= 4 ? std::string(levels[level]) + " " + std::to_string(m_Config->levelNumber) : "";
  m_LiveDialog->Open();
  m_LiveDialog->SetMusicInfo(m_MusicTitle, levelText, m_MusicInfo, m_MusicJacket);
}

void LiveScene::OpenRetireConfirm(bool fromFailure) {
  const bool rehearsal = m_Input.LiveType == Tarsk::LIVE_TYPE::REHEARSAL;
  m_LiveDialog->EnterContents(Text("LiveScene_Dialog_RetireConfirmTitle"),
                              Text(rehearsal && !fromFailure ? "LiveScene_Dialog_ReheasalRetireConfirmMessage"
                                   : IsEventLiveWithEvent()   ? "LiveScene_Dialog_RetireConfirmMessage_EventChallenge"
                                                              : "LiveScene_Dialog_RetireConfirmMessage"),
                              true, nullptr);
  m_LiveDialog
      ->SetButtonEvents(fromFailure ? 0 : 1,
                        {Action::Bind(this, &LiveScene::Retire), Action([this, fromFailure] {
                           if (fromFailure) return OpenFailureDialog();
                           OpenPauseDialog(false);
                         })})
      .SetButtonText({Text("LiveScene_Dialog_SuspendButton"), Text("LiveScene_Dialog_CancelButton")})
      .SetButtonEnable({m_Session->Progress().CanRetire(), true});
}

void LiveScene::OpenRestartConfirm(RestartFrom from) {
  const bool rehearsal = m_Input.LiveType == Tarsk::LIVE_TYPE::REHEARSAL;
  m_LiveDialog->EnterContents(Text("LiveScene_Dialog_RestartConfirmTitle"),
                              Text(rehearsal && from == RestartFrom::Pause ? "LiveScene_Dialog_ReheasalRetryConfirmMessage"
                                   : IsEventLiveWithEvent()                 ? "LiveScene_Dialog_RestartConfirmMessage_EventSpirit"
                                                                            : "LiveScene_Dialog_RestartConfirmMessage"),
                              true, nullptr);
  // The cancel goes back where the confirmation came from.
  m_LiveDialog
      ->SetButtonEvents(0, {Action([this, from] {
                              switch (from) {
                                case RestartFrom::Pause: return OpenPauseDialog();
                                case RestartFrom::Failure: return OpenFailureDialog();
                                case RestartFrom::GemShortage: return OpenGemShortageDialog(false);
                              }
                            }),
                            Action::Bind(this, &LiveScene::Restart)})
      .SetButtonText({Text("Button_Cancel"), Text("DeckConfirm_StartButton")})
      .SetButtonEnable({true, true});
}

// The failure: the game-over sound, then the failure dialog.
void LiveScene::PlayLiveFailureEffect() {
  if (m_Session) m_Session->Sound().PlaySe(std::string(kGameOverSeKey), nullptr);
  OpenFailureDialog();
}

void LiveScene::OpenFailureDialog() {
  if (!m_LiveDialog || m_Leaving) return;
  const std::int32_t cost = Tarsk::ConstMstTable::GetInt(Tarsk::ConstId::LIVE_CONTINUE_USE_GEM, 0);
  m_LiveDialog->SetTitle(Text("LiveScene_Dialog_FailureTitle"))
      .SetMessage(Text(IsEventLiveWithEvent() ? "LiveScene_Dialog_FailureMessage_EventSpirit" : "LiveScene_Dialog_FailureMessage"), cost)
      .SetButtonEvents(0, {Action([this] { OpenRetireConfirm(true); }), Action([this, cost] {
                             if (Tarsk::MngCurrencyData::TotalGemAmount() < cost) return OpenGemShortageDialog();
                             OpenContinueDialog();
                           }),
                           Action([this] { OpenRestartConfirm(RestartFrom::Failure); })})
      .SetButtonText({Text("LiveScene_Dialog_SuspendButton"), Text("LiveScene_Dialog_ContinueTitle"),
                      Text("LiveScene_Dialog_RestartConfirmTitle")})
      .SetButtonEnable({m_Session->Progress().CanRetire(), true, true});
  // Back from a confirmation or the continue offer, the failure's contents enter the other way.
  if (m_LiveDialog->IsOpen()) {
    m_LiveDialog->EnterContents(m_LiveDialog->TitleText(), m_LiveDialog->MessageText(), false, nullptr);
    return;
  }
  m_LiveDialog->Open();
}

// Too few gems to continue: retire, or restart through its confirmation.
void LiveScene::OpenGemShortageDialog(bool isForward) {
  m_LiveDialog->EnterContents(Text("LiveScene_Dialog_ContinueGemShortageTitle"), Text("LiveScene_Dialog_ContinueGemShortageMessage"),
                              isForward, nullptr);
  m_LiveDialog
      ->SetButtonEvents(0, {Action::Bind(this, &LiveScene::Retire), Action([this] { OpenRestartConfirm(RestartFrom::GemShortage); })})
      .SetButtonText({Text("LiveScene_Dialog_SuspendButton"), Text("LiveScene_Dialog_RestartConfirmTitle")});
}

void LiveScene::OpenContinueDialog() {
  const std::int32_t cost = Tarsk::ConstMstTable::GetInt(Tarsk::ConstId::LIVE_CONTINUE_USE_GEM, 0);
  m_LiveDialog->EnterContents(Text("LiveScene_Dialog_ContinueTitle"), std::string(), true, nullptr);
  // Free gems are spent first.
  const std::int64_t paid = Tarsk::MngCurrencyData::ChargeGemAmount(), free = Tarsk::MngCurrencyData::FreeGemAmount();
  const std::int64_t rest = free - cost;
  m_LiveDialog->SetGemContent(paid, paid + std::min<std::int64_t>(rest, 0), free, std::max<std::int64_t>(rest, 0),
                              TextMstTable::GetText("LiveScene_Dialog_ContinueMessage", cost));
  m_LiveDialog->SetButtonEvents(0, {Action([this] { OpenFailureDialog(); }), Action::Bind(this, &LiveScene::Continue)})
      .SetButtonText({Text("Button_Cancel"), Text("Button_Decide")});
  // Paying gems: the legal notices of the payment open in the web view.
  const auto& cautions = m_LiveDialog->CautionButtons();
  Tarsk::ShopUtils::AddCautionWebPageButtonClick(m_WebViewDialog, std::span<const Engine::Ref<Tarsk::ButtonEvent>>(cautions));
}

// The text dialog of the tutorial live: any of its buttons skips the live, its escape resumes.
void LiveScene::OpenTutorialSkipDialog() {
  Engine::Ref<LiveScene> self(this);
  Tarsk::TextDialog::Create(this, "Tutorial_Live_Skip", {});
  Tarsk::TextDialog::SetOnClosedOnce(Tarsk::DialogBase::ResultAction([self](Tarsk::DialogResultCode code) {
    if (!self || !self->m_Session || self->m_Leaving) return;
    if (code == Tarsk::DialogResultCode::Escape) return self->m_Session->Progress().Resume();
    self->TutorialSkip();
  }));
  Tarsk::TextDialog::Open();
}

// The song and the clock skip to their end; the live then ends as a played one.
void LiveScene::TutorialSkip() {
  if (!m_Session || m_EndStarted) return;
  if (m_MarkerControl) m_MarkerControl->Resume();
  m_Session->TutorialSkip();
}

// Play goes on after the count-down.
void LiveScene::Resume() {
  m_LiveDialog->Close();
  m_Session->Progress().Resume();
}

void LiveScene::Continue() {
  m_LiveDialog->Close();
  m_Session->Progress().OnContinue();
}

std::int32_t LiveScene::MultiTotalScore(std::int32_t score, std::int32_t bonusRate) {
  if (bonusRate < 1) return score;
  return static_cast<std::int32_t>(score + static_cast<std::int64_t>(score) * bonusRate / 10000);
}

Tarsk::ProtocolData::LiveScore LiveScene::LiveScoreRecord() {
  if (!m_EndRecord) {
    m_EndRecord = m_Session->Finish();
    // A multiplayer event counts the score with the deck's event point bonus.
    if (m_EventData && Tarsk::EventTypeExtensions::IsMulti(m_EventData->EventType())) {
      auto& score = m_EndRecord->liveScore;
      score.multi_total_score = MultiTotalScore(
          score.score, Tarsk::DeckUtils::CalcEventPointBonusRate(m_EventData.get(), Tarsk::DeckUtils::CardList(m_CharacterData.MainCardList())));
    } else if (IsMultiLive()) {
      // A multiplayer live outside a running multiplayer event still ranks by its score.
      m_EndRecord->liveScore.multi_total_score = m_EndRecord->liveScore.score;
    }
  }
  return m_EndRecord->liveScore;
}

// The live is left under a full-screen cover: nothing of it answers the player any more, the
// screen fades out to `cover`, then `go` runs (the next screen comes up under the cover and
// lifts it).
void LiveScene::LeaveUnder(Tarsk::Fade::FadeColor cover, Action go) {
  m_Leaving = true;
  Tarsk::BackKeyManager::PopAction(Action::Bind(this, &LiveScene::UserPause));
  Tarsk::Fade::FadeOut(cover, std::move(go));
}

void LiveScene::Retire() {
  if (m_Leaving) return;
  ++m_RetireCount;
  m_LiveDialog->Close();
  m_Leaving = true;
  Tarsk::Loader::SetIsStopUpdate(false);
  auto lock = Tarsk::InputManager::Lock(this);
  Engine::Ref<LiveScene> self(this);
  // Black, then the live's sounds go and the selection comes up.
  auto next = [self, lock] {
    if (!self) return Tarsk::InputManager::Unlock(lock);
    self->LeaveUnder(Tarsk::Fade::FadeColor::Black, Action([self, lock] {
      if (self) self->ReleaseSession();
      Tarsk::InputManager::Unlock(lock);
      if (self) self->GoAfterRetire();
    }));
  };
  if (m_Input.IsSkipProtocol || m_Input.LiveType == Tarsk::LIVE_TYPE::REHEARSAL) return next();
  // The retire goes on whatever the answer: the player has left the live either way.
  Tarsk::MngLiveData::SendLiveRetire(m_Input.LiveId, m_Input.LiveLevel, LiveScoreRecord(), Action(next),
                                     [next](Tarsk::RESULT_CODE) { next(); });
}

// A retire names the live's own type: home during the tutorial, the star event's top for a
// star live of a star event, else the music selection of the live's kind.
void LiveScene::GoAfterRetire() {
  const Tarsk::LIVE_TYPE type = m_Input.LiveType;
  const RetireTarget target = RetireTargetFor(m_IsTutorial, m_Input.LiveType, type, m_EventData.get());
  m_Leaving = true;
  Tarsk::BackKeyManager::PopAction(Action::Bind(this, &LiveScene::UserPause));
  switch (target) {
    case RetireTarget::Home:
      return PopToFirstSceneSingle(Tarsk::SceneType::HomeScene);
    case RetireTarget::StarEventTop:
      if (Tarsk::SceneRegistry::HasScreen(Tarsk::SceneType::StarEventTopScene))
        return CleanPushSceneSingle(Tarsk::SceneType::StarEventTopScene, m_EventData->EventId());
      Engine::Log::Warning("LiveScene: no star event top yet; the retire goes to the music selection");
      break;
    case RetireTarget::FreeLiveSelect:
    case RetireTarget::MusicSelect:
      break;
  }
  RetireDestination to;
  to.kind = target == RetireTarget::FreeLiveSelect ? RetireDestination::Kind::FreeLiveSelect : RetireDestination::Kind::MusicSelect;
  to.liveType = type;
  to.eventId = m_EventData ? m_EventData->EventId() : 0;
  to.liveId = m_Input.LiveId;
  if (Statics().retireRoute) return Statics().retireRoute.Invoke(to);
  Engine::Log::Warning("LiveScene: no retire route installed; the retire goes to the music selection without its choice");
  CleanPushSceneSingle(Tarsk::SceneType::MusicSelectScene);
}

void LiveScene::Restart() {
  if (m_Leaving) return;
  // An event live whose event is over cannot start again: the player is told so, and the live
  // then fails as at a life of 0.
  if (Tarsk::LiveTypeExtensions::IsEventPlay(m_Input.LiveType) && !(m_EventData && m_EventData->IsInSession())) {
    m_LiveDialog->Close();
    Engine::Ref<LiveScene> self(this);
    Action fail([self] {
      if (!self || !self->m_Session || self->m_Leaving) return;
      self->m_Session->Progress().ProcessLiveFailure();
      self->PlayLiveFailureEffect();
    });
    if (!Tarsk::TextDialog::Object()) return fail.Call();
    Tarsk::TextDialog::Create(this, "Event_ErrorNotSession", {});
    Tarsk::TextDialog::SetOnClosedOnce(Tarsk::DialogBase::ResultAction([fail](Tarsk::DialogResultCode) { fail.Call(); }));
    Tarsk::TextDialog::Open();
    return;
  }
  ++m_RestartCount;
  m_LiveDialog->Close();
  Tarsk::Loader::SetIsStopUpdate(false);
  // White under a lock of the restart's own; then the song stops and the restart screen is
  // pushed over the live.
  auto lock = Tarsk::InputManager::Lock(this);
  Engine::Ref<LiveScene> self(this);
  LeaveUnder(Tarsk::Fade::FadeColor::White, Action([self, lock] {
    if (self) self->ReleaseSession();
    Tarsk::SoundManager::StopBgm();
    Tarsk::InputManager::Unlock(lock);
    if (self) self->PushSceneSingle(Tarsk::SceneType::LiveRestartScene, self->m_Input);
  }));
}

// --- the end -------------------------------------------------------------------------------

void LiveScene::OnLiveEnd() {
  if (m_EndStarted) return;
  m_EndStarted = true;
  if (m_AudioRouteDetector) m_AudioRouteDetector->StopObservation();
  if (m_ScreenControl) m_ScreenControl->Release();
  Tarsk::BackKeyManager::PopAction(Action::Bind(this, &LiveScene::UserPause));
  if (m_PauseButton) m_PauseButton->sceneObject()->SetActive(false);
  LiveScoreRecord();
  // The leader sings out the live's success over whatever voice plays.
  if (const Tarsk::CardData* leader = LiveProgressSystem::LeaderVoiceCard(m_Input.DeckSlot))
    Tarsk::SysVoice::PlaySysVoice(leader->CardId(), false, nullptr, nullptr, {}, {Tarsk::SYSTEM_VOICE_TYPE::LIVE_SUCCESS});
  Tarsk::TapEffectManager::SetEnableEffect(true);
  Engine::Input::setMultiTouchEnabled(false);
  Tarsk::Loader::SetIsStopUpdate(false);
  // The player and the event as they were before the live-end answer changes them.
  m_BeforeUserData = Tarsk::MngUserData::UserData();
  m_BeforeEventData = m_EventData ? std::make_shared<Tarsk::EventData>(*m_EventData) : nullptr;
  m_BeforeClearMissionIds.clear();
  if (const auto live = Tarsk::MngLiveData::GetLiveData(m_Input.LiveId))
    m_BeforeClearMissionIds.assign(live->ClearLiveMissionIdList().begin(), live->ClearLiveMissionIdList().end());
  // No mission-clear toast comes up while the end is sent; the result screen tells of them.
  Tarsk::NoticeManager::SetObserverActive(Tarsk::NoticeChannelName::MissionClear, false);
  Engine::Ref<LiveScene> self(this);
  Action send([self] {
    if (!self) return;
    if (self->m_Input.IsSkipProtocol || self->m_Input.LiveType == Tarsk::LIVE_TYPE::REHEARSAL) return self->HandOver();
    if (self->m_MultiFlow) return self->SendMultiLiveEnd();
    self->SendLiveEnd();
  });
  // The tutorial's live steps the tutorial on before its end is sent.
  if (m_IsTutorial) return Tarsk::TutorialController::StepForward(send, 1);
  send.Call();
}

void LiveScene::SendLiveEnd() {
  auto lock = Tarsk::InputManager::Lock(this);
  std::uint32_t useLp = 0, useIcon = 0;
  if (const auto boost = Tarsk::LiveBoostMstTable::Get(m_Input.Stamina); boost) {
    const bool eventLive = Tarsk::LiveTypeExtensions::IsEventPlay(m_Input.LiveType);
    useLp = eventLive ? 0 : static_cast<std::uint32_t>(boost->Lp());
    useIcon = eventLive ? static_cast<std::uint32_t>(boost->Icon()) : 0;
  }
  // A star event's star live ends through its own request.
  const bool starLive = m_Input.LiveType == Tarsk::LIVE_TYPE::STAR && m_EventData && m_EventData->EventType() == Tarsk::EVENT_TYPE::STAR;
  auto send = starLive ? &Tarsk::MngLiveData::SendStarLiveEnd : &Tarsk::MngLiveData::SendLiveEnd;
  send(
      m_Input.LiveId, m_Input.LiveLevel, m_EndRecord->liveScore, useLp, useIcon, m_Input.Stamina,
      [this, lock] {
        Tarsk::InputManager::Unlock(lock);
        HandOver();
      },
      [this, lock](Tarsk::RESULT_CODE) {
        // The record is kept; the same request can be sent again.
        Tarsk::InputManager::Unlock(lock);
        m_LiveDialog->SetTitleAndMessage(Text("LiveScene_Dialog_SendErrorTitle"), Text("LiveScene_Dialog_SendErrorMessage"))
            .SetButtonEvents(0, {Action([this] {
              m_LiveDialog->Close();
              SendLiveEnd();
            })});
        m_LiveDialog->Open();
      });
}

// The end through the room: the result and LiveEnd published, every member waited for, the
// live-end request with the members' results, Result, every member waited for, then the result
// screen. A penalty leaves the room and goes back to the multi event top after its warning;
// a lost connection or a failed request ends on the disconnect dialog.
void LiveScene::SendMultiLiveEnd() {
  if (m_MultiInterrupted) return;
  if (m_MultiEndLock) Tarsk::InputManager::Unlock(m_MultiEndLock);
  m_MultiEndLock = Tarsk::InputManager::Lock(this);
  const auto full = m_Config->fullCombo;
  const auto score = m_EndRecord->liveScore;
  const bool isFullCombo = full > 0 && score.max_combo == full;
  const std::uint32_t liveId = m_Input.LiveId;
  const Tarsk::LIVE_LEVEL level = m_Input.LiveLevel;
  m_MultiFlow->SetLiveEndSender([liveId, level, score](const MultiLiveEndRequest& request,
                                                       System::Action<Tarsk::MULTI_LIVE_END_STATUS> onStatus, System::Action<> onFail) {
    Tarsk::MngLiveData::SendMultiLiveEnd(liveId, level, score, request.OrderedScores, request.TotalScore, request.LiveRank,
                                         request.Token, onStatus, [onFail](Tarsk::RESULT_CODE) { onFail.Call(); });
  });
  Engine::Ref<LiveScene> self(this);
  // The event of the room (the live's own when the event is known here).
  const std::uint32_t eventId =
      m_EventData ? m_EventData->EventId() : static_cast<std::uint32_t>(std::max(0, MultiPlayManager::GetCurrentRoomEventId()));
  m_MultiFlow->End(score, isFullCombo, [self, eventId](const MultiLiveFlow::EndResult& end) {
    if (!self) return;
    if (self->m_MultiEndLock) Tarsk::InputManager::Unlock(self->m_MultiEndLock);
    self->m_MultiEndLock.reset();
    if (self->m_MultiInterrupted) return;
    switch (end.outcome) {
      case MultiLiveFlow::Outcome::Done:
        MultiPlayManager::OnDisconnectedOnce = nullptr;
        return self->HandOver();
      case MultiLiveFlow::Outcome::Penalty:
        // The flow has left the room and disconnected (Self): the warning, then the event's top.
        self->m_Leaving = true;
        MultiPlayManager::OnDisconnectedOnce = nullptr;
        return MultiUtil::OpenMultiWarningDialog([eventId] {
          Tarsk::SceneController::CleanPushSceneSingle(Tarsk::SceneType::MultiEventTopScene, MultiEventTopInput{eventId, false});
        });
      case MultiLiveFlow::Outcome::Disconnected:
        return self->InterruptMultiLive();
      case MultiLiveFlow::Outcome::Failed:
        // The transport has told the player; the shared live cannot end without the answer.
        MultiPlayManager::OnDisconnectedOnce = nullptr;
        MultiPlayManager::LeaveRoom(true);
        MultiPlayManager::Disconnect(MultiPlayManager::DisconnectType::Self);
        return self->InterruptMultiLive();
    }
  });
}

void LiveScene::HandOver() {
  LiveResults r;
  r.result = Tarsk::MngLiveData::ResultData();
  r.live = Tarsk::MngLiveData::GetLiveData(m_Input.LiveId);
  r.liveTypeValue = m_Input.LiveTypeValue;
  r.liveType = m_Input.LiveType;
  r.level = m_Input.LiveLevel;
  r.deck_slot = m_Input.DeckSlot;
  r.slowCount = m_EndRecord->slowCount;
  r.fastCount = m_EndRecord->fastCount;
  r.bluetoothAudio = m_Input.BluetoothAudio;
  r.beforeClearLiveMissionIds = m_BeforeClearMissionIds;
  r.guest = m_Input.Guest;
  r.recommendId = m_Input.RecommendId;
  r.useStarAssist = m_Input.UseStarAssist;
  r.beforeUserData = m_BeforeUserData;
  r.afterUserData = Tarsk::MngUserData::UserData();
  r.beforeEventData = m_BeforeEventData;
  r.eventData = m_EventData;
  if (m_Input.LiveType == Tarsk::LIVE_TYPE::REHEARSAL || m_Input.LiveType == Tarsk::LIVE_TYPE::COOP)
    r.result.Score = m_EndRecord->liveScore;
  LiveResults::ResultData() = std::move(r);
  Tarsk::NoticeManager::SetObserverActive(Tarsk::NoticeChannelName::MissionClear, true);
  // White, then the result screen on a cleared stack.
  Engine::Ref<LiveScene> self(this);
  LeaveUnder(Tarsk::Fade::FadeColor::White, Action([self] {
    if (self) self->CleanPushSceneSingle(Tarsk::SceneType::LiveResultScene, self->m_Input);
  }));
}

// Component registration: the fields templates may set.
LUMEVA_COMPONENT_DEFINE(LiveScene, "Lumeva.LiveScene", m_MarkerControl, m_LiveDialog, m_PauseButton, m_ScoreBoard, m_LifeBoard, m_Combo, m_InputResult,
                        m_SkillCutin, m_TapEffects, m_HoldEffects, m_MusicTitleText, m_Stage, m_BeatController, m_ScreenControl,
                        m_StageEffect, m_StartControl, m_EndControl, m_CountDown, m_SmallCombo, m_SmallInputResult, m_FlickEffects, m_LongEffects, m_SkillEffects,
                        m_EmptyTapEffects, m_LanePressEffects, m_WebViewDialog, m_LaneControl, m_MultiCombo, m_MarkerAtlas, m_StageArt,
                        m_LaneRings, m_SkillInfo, m_AutoModeMark, m_SpriteCache);

}  // namespace Lumeva
