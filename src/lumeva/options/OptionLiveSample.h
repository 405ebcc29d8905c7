#pragma once
// The options' sample live: the notes of a small sample chart fall along the live's own lanes
// and marker views at the edited note speed and layout, each arrival plays the tap effect, a
// PERFECT and a growing combo, holds keep their hold effect, and the sample loops while the
// tab shows. The lane options move the lanes as in the live; the live icon stands where the
// notes come from (lane 1's start point); the member icons show the main deck's cards at the
// lane ends, card i at lane i when the preview is set up (as the live lays them out, in the
// reverse order, once the layout is edited). `OptionMarkerController` owns the preview clock
// and the notes; `OptionLiveSampleController` is what the tabs call.
// The sample live has no lane skin or lane brightness switch of its own: no option page offers
// a lane skin or a lane brightness choice (the option record has no lane brightness), so the
// lanes keep the template's look.

#include <array>
#include <memory>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "engine/Time.h"
#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/live/MarkerBuilder.h"
#include "lumeva/live/NoteData.h"
#include "lumeva/live/views/ComboUI.h"
#include "lumeva/live/views/InputEffectLayout.h"
#include "lumeva/live/views/InputEffectPool.h"
#include "lumeva/live/views/InputResultUI.h"
#include "lumeva/live/views/LiveLaneControl.h"
#include "lumeva/live/views/LiveMarkerAtlas.h"
#include "lumeva/live/views/MarkerViews.h"
#include "system/Delegate.h"
#include "tarsk/data/model/CardData.h"
#include "tarsk/enums/CARD_TYPE.h"

namespace Lumeva {

class OptionMarkerController : public Fenlow::FenlowBehaviour {
 public:
  using MarkerData = Scenes::Live::MarkerData;
  static constexpr float BASE_TIME = 1.0f;

  void Initialize(std::uint32_t markerId, float size, float length, float lanePosition, float laneStartPosition,
                  bool isLiveIconSmall);
  // Restart: the notes rebuilt, the clock at the start time.
  void StartMarkerMove();
  void ResetMoveMarker();
  void SetMarkerSize(float size, float laneLength, float lanePosition, float laneStartPosition, bool small);
  void SetMarkerSpeed(float acceleration);
  // Hold band depth in percent: the tint of every band, on screen and to come.
  void SetLongLane(float deep);
  float LongLaneDepth() const { return m_LongLaneDepth; }
  void SetShowSameTimePushLine(bool show);
  // The rhythm-icon skin `atlasId` in the colour of `type`: its atlas, then its connecting-line
  // material, then its sprites; the preview restarts once they are in. A skin asked for while
  // another loads follows it, so the last one asked for is the one shown.
  void SetMarkerUI(std::uint32_t atlasId, Tarsk::CARD_TYPE type);
  LiveMarkerAtlas* MarkerAtlas() const { return m_LiveMarkerAtlas.Get(); }
  bool IsLoadingSkin() const { return m_SkinLoading; }
  // One frame of the preview clock.
  void Tick(float dt);

  float ElapsedTime() const { return m_ElapsedTime; }
  float MoveTime() const { return m_MoveTime; }
  float StartTime() const { return m_StartTime; }
  float Acceleration() const { return m_Acceleration; }
  float MarkerSize() const { return m_MarkerSize; }
  bool ShowsSameTimePushLine() const { return m_ShowSameTimePushLineVisibility; }
  const std::vector<MarkerData*>& CreatedMarkers() const { return m_CreatedMarkerDatas; }
  std::size_t MarkerCount() const { return m_Markers.storage.size(); }
  Scenes::Live::LiveMarkerControl* MarkerControl() const { return m_LiveMarkerControl.Get(); }
  Scenes::Live::MarkerUIBehaviourSettings* LaneSettings() const { return m_BehaviourSettings.Get(); }
  // The members' icons at the lane ends (icon i at lane icons - 1 - i), sized as the markers.
  Scenes::Live::CharacterIcon* CharacterIcon(int index) const;
  // The large and the small live icon (the one in use shown).
  Engine::Image* LiveIcon(bool small) const { return small ? m_LiveIconSmall.Get() : m_LiveIcon.Get(); }
  // The sample chart (JSON); an unreadable one leaves the preview without notes.
  void SetSampleChart(const std::string& json);

  System::Action<MarkerData*> OnMoveEnd;
  System::Action<int, bool> OnMoveEndLongMarker;
  System::Action<> OnReset;

 protected:
  void Update() override { Tick(Engine::Time::deltaTime()); }
  void OnDestroy() override;

 private:
  void UpdateSetting();
  // The lanes at the icon size and moved for the lane options, the markers' scale, the live
  // icon in use at lane 1's start point.
  void ApplyLanes();
  // The member icons at the icon size, icon i at the end of lane (icons - 1 - i).
  void ApplyLayout();
  // Icon i shows main card i of the main deck at the end of lane i.
  void ShowMainDeck();
  bool IsCreated(const MarkerData* m) const;
  bool IsFinished(const MarkerData* m) const;
  void Finish(MarkerData* m);
  void LoadSkin();

  Engine::Ref<Scenes::Live::LiveMarkerControl> m_LiveMarkerControl;
  Engine::Ref<Scenes::Live::MarkerUIBehaviourSettings> m_BehaviourSettings;
  Engine::Ref<Engine::Image> m_LiveIcon;
  Engine::Ref<Engine::Image> m_LiveIconSmall;
  // The main deck's cards the member icons show (held while the icons point at them).
  std::vector<std::shared_ptr<Tarsk::CardData>> m_MainCards;
  std::vector<Engine::Ref<Scenes::Live::CharacterIcon>> m_CharacterIcons;
  Engine::Ref<LiveMarkerAtlas> m_LiveMarkerAtlas;
  std::string m_PlayNoteData;
  std::unique_ptr<NoteData> m_Chart;
  float m_ElapsedTime = 0.0f;
  float m_StartTime = 0.5f;
  float m_MoveTime = 0.5f;
  float m_Acceleration = 1.0f;
  float m_MarkerSize = 1.0f;
  float m_LaneLength = 0.0f, m_LanePosition = 0.0f, m_LaneStartPosition = 0.0f;
  bool m_IsLiveIconSmall = false;
  float m_LongLaneDepth = 0.8f;
  bool m_ShowSameTimePushLineVisibility = false;
  bool m_Initialized = false;
  // The skin being loaded and the one asked for after it.
  bool m_SkinLoading = false;
  std::optional<std::pair<std::uint32_t, Tarsk::CARD_TYPE>> m_NextSkin;
  Scenes::Live::MarkerSet m_Markers;
  std::vector<MarkerData*> m_CreatedMarkerDatas;
  std::vector<MarkerData*> m_DestoryedMarkerDatas;

 public:
  LUMEVA_COMPONENT_DECLARE(OptionMarkerController);
};

class OptionLiveSampleController : public Fenlow::FenlowBehaviour {
 public:
  void Initialize(std::uint32_t rhythmIconId, float size, float length, float lanePosition, float laneStartPosition,
                  bool isLiveIconSmall);
  void StartMarkerMove();
  void ResetMoveMarker();
  void SetMarkerUI(std::uint32_t id) { SetMarkerUI(id, Tarsk::CARD_TYPE::SMILE); }
  // The note skin in one card-type colour; restarts.
  void SetMarkerUI(std::uint32_t id, Tarsk::CARD_TYPE type);
  // The tap effect set of effects loaded from now on; restarts.
  void SetInputEffectUI(std::uint32_t id);
  std::uint32_t MarkerSkinId() const { return m_MarkerSkinId; }
  Tarsk::CARD_TYPE MarkerCardType() const { return m_MarkerCardType; }
  std::uint32_t InputEffectTypeId() const { return m_SelectTypeId; }
  void SetMarkerSpeed(float acceleration);
  void SetMarkerInfo(float size, float length, float lanePosition, float laneStartPosition, bool isLiveIconSmall);
  void SetEffectSize(float size) { m_EffectSize = size; }
  void SetLongLane(float deep);
  void SetBrightness(float brightness);
  void SetShowSameTimePushLine(bool show);
  void SetComboUISize(int size);
  void SetComboUITransparent(int value);
  void SetInputResultUISize(int size);
  void SetInputResultUITransparent(int value);
  bool IsComboUISmall = false;
  bool IsInputResultUISmall = false;

  OptionMarkerController* Markers() const { return m_OptionMarkerController.Get(); }
  int LocalCombo() const { return localCombo; }
  float EffectSize() const { return m_EffectSize; }
  Engine::Image* BrightnessImage() const { return m_BrightnessImage.Get(); }
  Scenes::Live::InputEffectLayout* TapEffects() const { return m_TapEffects.Get(); }
  Scenes::Live::ComboUI* Combo(bool small) const { return small ? m_SmallCombo.Get() : m_Combo.Get(); }
  Scenes::Live::InputResultUI* InputResult(bool small) const { return small ? m_SmallInputResult.Get() : m_InputResult.Get(); }

 protected:
  void LateUpdate() override;

 private:
  void OnMarkerMoveEnd(Scenes::Live::MarkerData* m);
  void OnLongMarker(int lane, bool start);
  void PlayCombo(int n);
  void HideEffect();

  Engine::Ref<OptionMarkerController> m_OptionMarkerController;
  Engine::Ref<Scenes::Live::InputEffectLayout> m_TapEffects;
  Engine::Ref<Scenes::Live::InputEffectPool> m_HoldEffects;
  Engine::Ref<Scenes::Live::ComboUI> m_Combo, m_SmallCombo;
  Engine::Ref<Scenes::Live::InputResultUI> m_InputResult, m_SmallInputResult;
  Engine::Ref<Engine::Image> m_BrightnessImage;
  std::array<Engine::Ref<Scenes::Live::InputEffectPlayer>, Scenes::Live::LiveConst::LaneCount> m_HoldPlaying;
  int localCombo = 0;
  std::uint32_t m_MarkerSkinId = 1;
  Tarsk::CARD_TYPE m_MarkerCardType = Tarsk::CARD_TYPE::SMILE;
  std::uint32_t m_SelectTypeId = 1;
  float m_EffectSize = 100.0f;
  bool m_Created = false;

 public:
  LUMEVA_COMPONENT_DECLARE(OptionLiveSampleController);
};

}  // namespace Lumeva
