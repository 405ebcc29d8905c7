#pragma once
// The drawn pieces of the live stage: the lane layout (MarkerUIBehaviourSettings), the view of
// one marker (MarkerUI), the sync line between two markers hit together (MarkerLineUI), the
// band of a hold between two markers of a chain (LongMarkerLineUI), their pools, and the
// marker control that makes, moves and removes them (LiveMarkerControl).
//
// Every view moves on the live's clock: it is given the live time (the song's clock), never
// the frame's delta, so a marker is at its judgement point exactly at its base time.
//
// Drawing order: the markers are drawn nearer-over-farther by their rate; within a marker the
// star and the flick arrow lie over the body, the slide mark over them and the sync ring on
// top (the view puts its parts in that order under itself). The hold bands and
// the sync lines lie under their own roots below every marker, where an order by rate (one
// less than a marker's at the same rate) would draw a band over its own tail marker and a
// line over the farther markers it crosses; here no band or line ever covers a marker. The
// band still works out that order (SortValue).

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Math.h"
#include "engine/templates/ComponentFields.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "tarsk/enums/CARD_TYPE.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "fenlow/tween/TweenTransforms.h"
#include "lumeva/live/LaneSettings.h"
#include "lumeva/live/LiveTypes.h"
#include "lumeva/live/MarkerData.h"

namespace Lumeva {
class LiveMarkerAtlas;
}

namespace Lumeva::Scenes::Live {

// The lane layout: one LaneSettings per lane, from the objects "Lane<i>/Start" and
// "Lane<i>/End" under `m_laneRoot` (stage coordinates), and the width of a hold band.
class MarkerUIBehaviourSettings : public Fenlow::FenlowBehaviour {
 public:
  void Initialize(float iconSize);
  // The option's rhythm-icon size as a factor (size / 100), as the lanes and markers of a live take it.
  static float OptionIconSize();
  // Every lane's points moved for the player's lane options (LaneSettings::UpdateEndPos):
  // `length` the lanes' length as a factor of the layout's, the judgement and start positions
  // in the options' steps. The stage is laid out in pixels; one layout unit of the positions'
  // steps is `m_optionUnit` of them.
  void UpdateEndPosition(float length, float lanePosition, float laneStartPosition);
  const LaneSettings& GetLaneSettings(int laneId) const;
  const std::array<LaneSettings, LiveConst::LaneCount>& GetLaneSettingArray() const { return m_lanes; }
  bool IsInitialized() const { return m_Initialized; }

 protected:
  void Awake() override;

 private:
  Engine::Ref<Engine::Transform> m_laneRoot;
  float m_longPressEffectWidth = 60.0f;
  float m_optionUnit = 1.0f;
  std::array<LaneSettings, LiveConst::LaneCount> m_lanes;
  bool m_Initialized = false;

 public:
  LUMEVA_COMPONENT_DECLARE(MarkerUIBehaviourSettings);
};

// One marker's view: the body and its marks (flick arrow, star, sync ring, slider mark). The
// arrow of a flick marker runs up over and over, from half a step above the marker's middle to
// two steps above it; the stage is laid out in pixels, a step is `m_flickStep` of them.
class MarkerUI : public Fenlow::FenlowBehaviour {
 public:
  static constexpr float kRateStart = 0.01392f;
  // One run of the flick arrow.
  static constexpr float kFlickSeconds = 0.5f;

  void Init();
  void SetMovementParam(MarkerData* marker, Engine::Vector3 startPos, Engine::Vector3 startScale, Engine::Vector3 endPos,
                        Engine::Vector3 endScale, Engine::Quaternion rotate, float startTime, float startTimeError,
                        float moveTime);
  // At the live time `elapsedTime` (`deltaTime`, its change since the last call, is not needed:
  // the time travelled is the live time less the creation time).
  void UpdatePosition(float elapsedTime, float deltaTime, bool isTapping);
  void SetLooks(const MarkerData& marker);
  // The skin's sprites for the body and the marks; a missing one is the template's picture.
  void SetSprite(Engine::Sprite* baseMarker, Engine::Sprite* flickMarker, Engine::Sprite* starMarker, Engine::Sprite* syncMarker,
                 Engine::Sprite* sliderMarker);
  // The body's picture once its hold was taken up (none: the template's).
  void SetLongMarkerTapSprite(Engine::Sprite* sprite);
  void ChangeLongTapSprite();

  MarkerData* Marker() const { return m_MarkerData; }
  std::int32_t UniqueId() const { return m_MarkerData ? m_MarkerData->UniqueId : 0; }
  float Rate() const { return m_Rate; }
  // Drawing order: nearer the judgement point is drawn later.
  int SortValue() const;
  // The marks: 0 flick, 1 star, 2 sync, 3 slider (none for another number or a mark the
  // template lacks).
  Engine::Image* Mark(int which) const;
  bool MarkVisible(int which) const;
  Engine::Image* Body() const { return m_body.Get(); }
  // The flick arrow's step in pixels (its run is made on the arrow by Init).
  float FlickStep() const { return m_flickStep; }

 private:
  void ShowMarks(bool flick, bool star, bool sync, bool slider);
  void KeepTemplateSprites();

  Engine::Ref<Engine::Image> m_body;
  Engine::Ref<Engine::Image> m_flickMark;
  Engine::Ref<Engine::Image> m_starMark;
  Engine::Ref<Engine::Image> m_syncMark;
  Engine::Ref<Engine::Image> m_sliderMark;
  Engine::Ref<Fenlow::TweenPosition> m_flickTween;
  float m_flickStep = 50.0f;
  Engine::Ref<Engine::Sprite> m_tapSprite;
  Engine::Ref<Engine::Sprite> m_longTapSprite;
  // The template's pictures (body, long tap, flick, star, sync, slider), kept at the first skin.
  std::array<Engine::Ref<Engine::Sprite>, 6> m_templateSprites;
  bool m_TemplateKept = false;
  MarkerData* m_MarkerData = nullptr;
  Engine::Vector3 m_startPosition, m_endPosition, m_startScale, m_endScale;
  float m_startTime = 0.0f;
  float m_TotalMoveTime = 1.0f;
  float m_UnityMoveTime = 0.0f;
  float m_Delay = 0.515f;
  float m_Rate = 0.0f;
  bool m_IsInit = false;

 public:
  LUMEVA_COMPONENT_DECLARE(MarkerUI);
};

// The curved line joining two simultaneous markers, along the arc of the lane ends between
// them; it grows from the start point with the markers.
class MarkerLineUI : public Engine::Graphic {
 public:
  static constexpr std::array<float, 9> LENGTH_AJUST = {1.0f, 1.0f, 1.6f, 1.4f, 1.15f, 1.063f, 1.062f, 1.061f, 1.05f};
  static constexpr float LENGTH_AJUST2 = 1.04f;
  static constexpr float POSITON_AJUST_LEFT = 0.2f;
  static constexpr float POSITON_AJUST_RIGHT = 0.3f;
  static constexpr int SamplingCount = 5;
  // Room for the points and strip of a line across every lane.
  static constexpr int kMostPoints = (LiveConst::LaneCount - 1) * SamplingCount;
  void Reserve() {
    m_Points.reserve(kMostPoints);
    mesh().Reserve((kMostPoints - 1) * 4, (kMostPoints - 1) * 6);
  }

  void SetMovementParam(std::int32_t groupId, int laneLeft, int laneRight, float startTime, float startTimeError,
                        float moveTime, const std::array<LaneSettings, LiveConst::LaneCount>& lanes);
  void UpdatePosition(float elapsedTime, float deltaTime);
  void SetActiveRenderer(bool active);
  // Whether the player shows sync lines at all (the options preview switches it).
  void SetOptionVisibility(bool visible);
  // Drawn: shown by the options and not hidden by a pause.
  bool IsDrawn() const { return m_Visible && m_OptionVisible; }
  // The skin's line material: its colour tints the line, its main texture (with its scale
  // and offset) runs along it. None draws the plain line.
  void SetConnectMaterial(Engine::Material* material);
  Engine::Material* ConnectMaterial() const { return m_ConnectMaterial.Get(); }
  Engine::Texture* mainTexture() const override;

  std::int32_t GroupId() const { return m_GroupId; }
  int LaneNumber() const { return m_LaneNumber; }
  int LaneWidth() const { return m_LaneWidth; }
  // The curve's points about the end midpoint (stage units).
  const std::vector<Engine::Vector2>& Points() const { return m_Points; }
  float Rate() const { return m_Rate; }

 protected:
  void OnPopulateMesh(Engine::VertexHelper& mesh) override;

 private:
  float m_baseWidth = 14.0f;
  std::int32_t m_GroupId = 0;
  int m_LaneNumber = 0;
  int m_LaneWidth = 0;
  float m_StartTime = 0.0f;
  float m_TotalMoveTime = 1.0f;
  float m_UnityMoveTime = 0.0f;
  float m_Delay = 0.515f;
  float m_Rate = 0.0f;
  Engine::Vector2 m_StartPos, m_EndPos;
  std::vector<Engine::Vector2> m_Points;
  bool m_Visible = true;
  bool m_OptionVisible = true;
  Engine::Ref<Engine::Material> m_ConnectMaterial;

 public:
  LUMEVA_COMPONENT_DECLARE(MarkerLineUI);
};

// The band of a hold: six vertices from the head marker's lane edges to the tail marker's.
class LongMarkerLineUI : public Engine::Graphic {
 public:
  // The band's look for one card type: before its head is hit and once its chain is tapped.
  struct ColorSet {
    Tarsk::CARD_TYPE type = Tarsk::CARD_TYPE::SMILE;
    Engine::Color offColor{1, 1, 1, 1};
    Engine::Color onColor{1, 1, 1, 1};
    LUMEVA_STRUCT_FIELDS(ColorSet, type, offColor, onColor);
  };
  // The card type of the bands drawn without a live (the options' sample live).
  static inline Tarsk::CARD_TYPE PreviewType = Tarsk::CARD_TYPE::SMILE;

  // The set of `type` colours the band from now on (the template's own colours without one).
  void SetCardType(Tarsk::CARD_TYPE type);
  Tarsk::CARD_TYPE CardType() const { return m_Type; }
  void SetMovementParam(const LaneSettings& head, const LaneSettings& tail, float optionScale, float startTime,
                        float startTimeError, float nextTime, float moveTime);
  void UpdatePosition(float elapsedTime, float deltaTime);
  void SetNextTransform(float createTime) { m_secondTime = createTime; }
  void SetEnableClipping() { m_EnableClipping = true; }
  void SetEnableTappedMaterial();
  // The player's hold band depth as a factor of the band's tint (all four channels); the
  // band's colour changes at once.
  void SetTint(float value);
  float Tint() const { return m_Tint; }
  bool IsClipping() const { return m_EnableClipping; }
  bool IsTapped() const { return m_Tapped; }
  const std::array<Engine::Vector3, 6>& Vertices() const { return m_VerticesBuffer; }
  // The order by rate (one under a marker at the head's rate); not used to draw, see the top.
  int SortValue() const { return m_SortValue; }

 protected:
  void OnPopulateMesh(Engine::VertexHelper& mesh) override;

 private:
  Engine::Color m_offColor{1.0f, 0.6f, 0.8f, 0.45f};
  Engine::Color m_onColor{1.0f, 0.85f, 0.3f, 0.7f};
  std::vector<ColorSet> m_ColorSets;
  Tarsk::CARD_TYPE m_Type = Tarsk::CARD_TYPE::SMILE;
  float m_Tint = 1.0f;
  float m_firstTime = 0.0f, m_secondTime = 0.0f, m_TotalMoveTime = 1.0f, m_UnityMoveTime = 0.0f;
  float m_Delay = 0.515f;
  bool m_EnableClipping = false;
  bool m_Tapped = false;
  int m_SortValue = 0;
  std::array<Engine::Vector3, 6> m_VerticesBuffer{};
  Engine::Vector2 m_HeadStartLeft, m_HeadStartRight, m_HeadEndLeft, m_HeadEndRight;
  Engine::Vector2 m_TailStartLeft, m_TailStartRight, m_TailEndLeft, m_TailEndRight;

 public:
  LUMEVA_COMPONENT_DECLARE(LongMarkerLineUI);
};

// Instances of one pre-made view, made once and handed out again: a dequeued view is active
// and the last of its siblings, an enqueued one inactive.
template <class T>
class ViewPool {
 public:
  void Prepare(T* prototype, Engine::Transform* parent, int count);
  T* Dequeue();
  void Enqueue(T* view);
  int Created() const { return m_Created; }

 private:
  Engine::Ref<T> m_Prototype;
  Engine::Ref<Engine::Transform> m_Parent;
  std::vector<Engine::Ref<T>> m_Free;
  int m_Created = 0;
};

// Makes, moves and removes the marker views, sync lines and hold bands of a live.
class LiveMarkerControl : public Fenlow::FenlowBehaviour {
 public:
  using MarkerList = std::vector<MarkerData*>;
  static constexpr int kMarkerPool = 64, kLinePool = 32, kBandPool = 64;

  void Init(float optionScale = 1.0f);
  void SetOptionScale(float scale) { m_OptionScale = scale; }
  void CreateMarkerUI(const MarkerList& markers, float elapsedTime);
  void CreateLongMarkerBandUI(const MarkerList& markers, float elapsedTime);
  // Every view moves to its place at `elapsedTime` (the song clock); held hold heads in
  // `tappingList` stay at the judgement point.
  void UpdatePosition(float elapsedTime, const std::vector<int>& tappingList);
  // The marker's view leaves; its sync lines go, and a hold taken up (a hit with a child)
  // clips its band and turns its chain tapped.
  void DestroyMarkerUI(MarkerData* marker, Tarsk::INPUT_RESULT_TYPE result);
  // The views of a marker the live judged: the band that ends at it goes. A hold taken up
  // keeps its view (held at the judgement point while the finger stays) until the next
  // marker of its chain is judged; every other judged marker leaves. The end of a chain, hit
  // or missed, takes the marker before it with its band. (A hit marker in the middle of a
  // chain takes the one before it too, so no held view is left behind on longer chains.)
  void JudgeMarkerUI(MarkerData* marker, Tarsk::INPUT_RESULT_TYPE result);
  void DestroyMarkerLineUI(std::int32_t groupId);
  void DestroyLongMarkerBandUI(const MarkerData* marker);
  void Pause();
  void Resume();
  // Shows or hides the sync lines, those on screen and those to come (the options preview).
  void SetOptionVisibility(bool visible);
  // The player's line options: a pair gets its sync line only when `lines` is on, and a pair
  // with a slide marker only when `sliderLines` is on as well.
  void SetSyncLineOptions(bool lines, bool sliderLines);
  // The hold band depth option as a tint factor (depth / 100) of every band, on screen and to come.
  void SetLongLineColor(float value);
  float LongLineColor() const { return m_BandTint; }
  // The playing live's card type picks the bands' colours; without one `PreviewType` does.
  void SetBandCardType(Tarsk::CARD_TYPE type) { m_BandCardType = type; }
  // The chosen marker skin: its sprites go to every marker view handed out from now on, its
  // line material to every sync line. Without one the templates' pictures stay.
  void SetMarkerAtlas(LiveMarkerAtlas* atlas);
  bool ShowsSyncLine(bool isSlider) const { return m_ShowsLines && (!isSlider || m_ShowsSliderLines); }

  const std::vector<MarkerUI*>& MarkerViews() const { return m_MarkerUIList; }
  const std::vector<MarkerLineUI*>& LineViews() const { return m_MarkerLineUIList; }
  std::vector<LongMarkerLineUI*> BandViews() const;
  MarkerUI* FindView(std::int32_t uniqueId) const;
  LongMarkerLineUI* FindBandEndingAt(std::int32_t uniqueId) const;

  // The slide mark's turn of a marker whose chain changes lane (Algorithm of the control).
  static Engine::Quaternion CalcSlideMarkerAngle(const MarkerData& marker,
                                                 const std::array<LaneSettings, LiveConst::LaneCount>& lanes);

 private:
  void RemoveMarkerView(std::int32_t uniqueId);
  // The sync lines of a judged marker go; a hold taken up clips its band and turns tapped.
  void TakeUpMarkerUI(const MarkerData* marker, Tarsk::INPUT_RESULT_TYPE result);
  struct BandHandle {
    const MarkerData* marker = nullptr;  // where the band ends
    LongMarkerLineUI* ui = nullptr;
  };
  void CreateMarkerLineUI(std::int32_t groupId, const MarkerData& a, const MarkerData& b, float elapsedTime);
  void CreateOneMarkerUI(MarkerData* marker, float elapsedTime);
  const std::array<LaneSettings, LiveConst::LaneCount>& Lanes() const;

  Engine::Ref<MarkerUIBehaviourSettings> m_behaviourSettings;
  Engine::Ref<LiveMarkerAtlas> m_markerAtlas;
  Engine::Ref<MarkerUI> m_markerPrototype;
  Engine::Ref<MarkerLineUI> m_linePrototype;
  Engine::Ref<LongMarkerLineUI> m_bandPrototype;
  Engine::Ref<Engine::Transform> m_markerRoot;
  Engine::Ref<Engine::Transform> m_lineRoot;
  Engine::Ref<Engine::Transform> m_bandRoot;

  ViewPool<MarkerUI> m_MarkerPool;
  ViewPool<MarkerLineUI> m_LinePool;
  ViewPool<LongMarkerLineUI> m_BandPool;
  std::vector<MarkerUI*> m_MarkerUIList;
  std::vector<MarkerLineUI*> m_MarkerLineUIList;
  std::vector<BandHandle> m_Bands;
  std::vector<MarkerUI*> m_SortBuffer;
  float m_OptionScale = 1.0f;
  float m_BandTint = 1.0f;
  std::optional<Tarsk::CARD_TYPE> m_BandCardType;
  float m_LastElapsed = 0.0f;
  bool m_Inited = false;
  bool m_LineOptionVisible = true;
  bool m_ShowsLines = true;
  bool m_ShowsSliderLines = false;

 public:
  LUMEVA_COMPONENT_DECLARE(LiveMarkerControl);
};

}  // namespace Lumeva::Scenes::Live
