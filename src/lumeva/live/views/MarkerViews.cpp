/*
 * Shows the live's markers, the sync lines that join two of them and the bands of holds, and moves
 * them from the lanes' start points to their end points. Every position is computed afresh from
 * the live's clock through a rate, 0 at the start and 1 at the judgement point. LiveMarkerControl
 * takes views from three pools when markers appear, updates them together and hands them back once
 * they are judged. The lane settings have to be initialized before that, since views copy their
 * points when they are set up.
 */
#include "lumeva/live/views/MarkerViews.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <type_traits>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "lumeva/live/LiveUtils.h"
#include "lumeva/live/views/LiveMarkerAtlas.h"
#include "tarsk/data/save/MngSaveData.h"

namespace Lumeva::Scenes::Live {

using Engine::Vector2;
using Engine::Vector3;
using Tarsk::INPUT_RESULT_TYPE;

namespace {

// The cast is not checked at run time, so the component has to sit on a RectTransform.
Engine::RectTransform* Rect(Engine::Component* c) { return static_cast<Engine::RectTransform*>(c->transform()); }

// t is not clamped: from 0 to 10, a t of 1.2 gives 12. The tail of a band relies on this to run
// past the judgement point.
Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
Vector2 Mid(Vector2 a, Vector2 b) { return (a + b) * 0.5f; }
float Length(Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
Engine::Color Tinted(Engine::Color a, Engine::Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
Vector2 Xy(Vector3 v) { return {v.x, v.y}; }

// A drawing-order value about the rate along the lane, as the views share it.
int OrderOf(float rate) { return static_cast<int>(std::trunc(rate * 100.0f + 850.0f)); }

void SetActive(Engine::Image* image, bool on) {
  if (image) image->sceneObject()->SetActive(on);
}

}  // namespace

// --- lane layout ---------------------------------------------------------------------------

float MarkerUIBehaviourSettings::OptionIconSize() {
  // The saved size is a whole-number percentage: 80 gives 0.8.
  return static_cast<float>(Tarsk::MngSaveData::OptionSaveData().OptionData().RhythmIconSize()) / 100.0f;
}

// The lanes take the player's rhythm-icon size: the hold edges at each lane end widen with it.
void MarkerUIBehaviourSettings::Awake() { Initialize(OptionIconSize()); }

// Lanes are found by name, "Lane0" upwards, each with a "Start" and an "End" child. The first lane
// that lacks one ends the run before m_Initialized is set, and until a run succeeds
// UpdateEndPosition does nothing.
void MarkerUIBehaviourSettings::Initialize(float iconSize) {
  if (!m_laneRoot) {
    Engine::Log::Error("MarkerUIBehaviourSettings: no lane root");
    return;
  }
  for (int i = 0; i < LiveConst::LaneCount; ++i) {
    Engine::Transform* lane = m_laneRoot->Find("Lane" + std::to_string(i));
    Engine::Transform* start = lane ? lane->Find("Start") : nullptr;
    Engine::Transform* end = lane ? lane->Find("End") : nullptr;
    if (!start || !end) {
      Engine::Log::Error("MarkerUIBehaviourSettings: lane " + std::to_string(i) + " lacks its Start or End point");
      return;
    }
    LaneSettings& s = m_lanes[static_cast<std::size_t>(i)];
    s.m_start = start;
    s.m_end = end;
    s.Init(m_longPressEffectWidth, iconSize);
  }
  m_Initialized = true;
}

// The two positions are given in option steps and turned into distances by m_optionUnit; the
// length is passed on as it is.
void MarkerUIBehaviourSettings::UpdateEndPosition(float length, float lanePosition, float laneStartPosition) {
  if (!m_Initialized) return;
  for (LaneSettings& lane : m_lanes)
    lane.UpdateEndPos(length, lanePosition * m_optionUnit, laneStartPosition * m_optionUnit);
}

const LaneSettings& MarkerUIBehaviourSettings::GetLaneSettings(int laneId) const {
  // A lane outside the range gives the nearest one, so -1 reads lane 0.
  return m_lanes[static_cast<std::size_t>(std::clamp(laneId, 0, LiveConst::LaneCount - 1))];
}

// --- marker view ---------------------------------------------------------------------------

void MarkerUI::Init() {
  // A pooled view comes through here on every reuse, but the part order, the delay and the arrow's
  // tween are set up the first time.
  if (m_IsInit) return;
  m_IsInit = true;
  m_Delay = LiveUtils::GetIconDelay();
  // Drawn in this order, whatever the template's: body, star and flick arrow, slide mark, sync ring.
  for (Engine::Image* part : {m_body.Get(), m_starMark.Get(), m_flickMark.Get(), m_sliderMark.Get(), m_syncMark.Get()})
    if (part) part->transform()->SetAsLastSibling();
  if (!m_flickMark) return;
  Engine::SceneObject* arrow = m_flickMark->sceneObject();
  // A tween already on the template is reused, so the arrow never gets a second one that moves it
  // as well.
  m_flickTween = arrow->GetComponent<Fenlow::TweenPosition>();
  if (!m_flickTween) m_flickTween = arrow->AddComponent<Fenlow::TweenPosition>();
  // The arrow's run is measured in flick steps: with a step of 10 it goes from 5 to 20 and starts
  // over.
  m_flickTween->setFrom({0.0f, 0.5f * m_flickStep, 0.0f});
  m_flickTween->setTo({0.0f, 2.0f * m_flickStep, 0.0f});
  m_flickTween->setDurationBase(kFlickSeconds);
  m_flickTween->setStyle(Fenlow::Tween::Style::Loop);
  m_flickTween->setUpdatesSmoothly(false);
  m_flickTween->setEnabled(true);
  m_flickTween->ResetToBeginning();
}

void MarkerUI::SetMovementParam(MarkerData* marker, Vector3 startPos, Vector3 startScale, Vector3 endPos,
                                Vector3 endScale, Engine::Quaternion rotate, float startTime, float startTimeError,
                                float moveTime) {
  // startTimeError is how late the view appears after startTime. A marker created at 10.0 and
  // first shown at 10.1 passes 0.1, and the update at the end places it where it should be by then
  // instead of at the lane's start.
  Init();
  m_MarkerData = marker;
  m_startPosition = startPos;
  m_startScale = startScale;
  m_endPosition = endPos;
  m_endScale = endScale;
  m_startTime = startTime;
  m_UnityMoveTime = startTimeError;
  // The travel time is a divisor in UpdatePosition, so zero or less becomes a tiny positive value.
  m_TotalMoveTime = moveTime > 0.0f ? moveTime : 1e-3f;
  if (m_sliderMark) m_sliderMark->transform()->setLocalRotation(rotate);
  // A reused view may still show the long-tap sprite of its last hold, so the body goes back to
  // the tap sprite. SetSprite therefore has to run before this method.
  if (m_body && m_tapSprite) m_body->setSprite(m_tapSprite.Get());
  UpdatePosition(startTime + startTimeError, 0.0f, false);
}

void MarkerUI::UpdatePosition(float elapsedTime, float, bool isTapping) {
  // The time travelled is read off the live's clock, so views never drift from it.
  m_UnityMoveTime = elapsedTime - m_startTime;
  float r = LiveUtils::CalcAnimeRate(m_UnityMoveTime / m_TotalMoveTime, m_Delay);
  // Above 1 the marker has passed the judgement point. One that is being held stops there and
  // loses its marks; any other moves on along the same line.
  if (r > 1.0f && isTapping) {
    ShowMarks(false, false, false, false);
    r = 1.0f;
  }
  m_Rate = r;
  auto* rt = Rect(this);
  // Position and scale follow the same rate, so at 0.5 the marker is halfway and its scale is
  // midway between the two.
  const Vector3 p = m_startPosition + (m_endPosition - m_startPosition) * r;
  rt->setAnchoredPosition({p.x, p.y});
  rt->setLocalScale(m_startScale + (m_endScale - m_startScale) * r);
}

// Rate 0 gives 850 and rate 1 gives 950; a higher value is drawn further in front.
int MarkerUI::SortValue() const { return OrderOf(m_Rate); }

void MarkerUI::ShowMarks(bool flick, bool star, bool sync, bool slider) {
  SetActive(m_flickMark.Get(), flick);
  SetActive(m_starMark.Get(), star);
  SetActive(m_syncMark.Get(), sync);
  SetActive(m_sliderMark.Get(), slider);
}

Engine::Image* MarkerUI::Mark(int which) const {
  // The indexes follow the argument order of ShowMarks: 0 flick, 1 star, 2 sync, 3 slider.
  Engine::Image* const marks[] = {m_flickMark.Get(), m_starMark.Get(), m_syncMark.Get(), m_sliderMark.Get()};
  return which >= 0 && which < 4 ? marks[which] : nullptr;
}

bool MarkerUI::MarkVisible(int which) const {
  const Engine::Image* m = Mark(which);
  return m && m->sceneObject()->activeSelf();
}

void MarkerUI::SetLooks(const MarkerData& marker) {
  const bool flick = marker.MarkerType == MarkerType::Flick;
  // All four marks are set on or off each time, so a pooled view keeps none from its previous
  // marker.
  ShowMarks(flick, marker.MarkerType == MarkerType::Skill, marker.IsSyncMarker() || marker.ForceGroupId != 0,
            marker.IsSliderMarker());
  // A flick marker's arrow starts its run from the beginning.
  if (flick && m_flickTween) {
    m_flickTween->BeginForward();
    m_flickTween->ResetToBeginning();
  }
}

void MarkerUI::KeepTemplateSprites() {
  // Has to happen before the first skin sprite is written and never again; otherwise a skin's
  // sprites would be kept as the template's. Both sprite setters call it first for that reason.
  if (m_TemplateKept) return;
  m_TemplateKept = true;
  // The setters read these by index: 0 tap, 1 long tap, 2 flick, 3 star, 4 sync, 5 slider.
  m_templateSprites = {m_tapSprite, m_longTapSprite,
                       m_flickMark ? m_flickMark->sprite() : nullptr, m_starMark ? m_starMark->sprite() : nullptr,
                       m_syncMark ? m_syncMark->sprite() : nullptr, m_sliderMark ? m_sliderMark->sprite() : nullptr};
}

void MarkerUI::SetSprite(Engine::Sprite* baseMarker, Engine::Sprite* flickMarker, Engine::Sprite* starMarker,
                         Engine::Sprite* syncMarker, Engine::Sprite* sliderMarker) {
  // A sprite that the skin lacks falls back to the template's, so a reused view does not keep one
  // from an earlier skin. The body image is not touched here: it takes m_tapSprite in
  // SetMovementParam.
  KeepTemplateSprites();
  m_tapSprite = baseMarker ? baseMarker : m_templateSprites[0].Get();
  const std::pair<Engine::Image*, Engine::Sprite*> marks[] = {{m_flickMark.Get(), flickMarker ? flickMarker : m_templateSprites[2].Get()},
                                                              {m_starMark.Get(), starMarker ? starMarker : m_templateSprites[3].Get()},
                                                              {m_syncMark.Get(), syncMarker ? syncMarker : m_templateSprites[4].Get()},
                                                              {m_sliderMark.Get(), sliderMarker ? sliderMarker : m_templateSprites[5].Get()}};
  for (const auto& [image, sprite] : marks)
    if (image && image->sprite() != sprite) image->setSprite(sprite);
}

void MarkerUI::SetLongMarkerTapSprite(Engine::Sprite* sprite) {
  // The sprite is just stored here. ChangeLongTapSprite puts it on the body once the hold that
  // ends at this marker is taken up.
  KeepTemplateSprites();
  m_longTapSprite = sprite ? sprite : m_templateSprites[1].Get();
}

void MarkerUI::ChangeLongTapSprite() {
  if (m_body && m_longTapSprite) m_body->setSprite(m_longTapSprite.Get());
}

// --- sync line -----------------------------------------------------------------------------

void MarkerLineUI::SetMovementParam(std::int32_t groupId, int laneLeft, int laneRight, float startTime,
                                    float startTimeError, float moveTime,
                                    const std::array<LaneSettings, LiveConst::LaneCount>& lanes) {
  // Builds the curve once, at its full size at the judgement points and relative to the middle
  // between the two end points. UpdatePosition then moves and scales the whole line, so the points
  // need no recalculation per frame.
  m_GroupId = groupId;
  m_LaneNumber = laneLeft;
  m_LaneWidth = laneRight - laneLeft;
  m_Delay = LiveUtils::GetIconDelay();
  m_TotalMoveTime = moveTime > 0.0f ? moveTime : 1e-3f;
  m_UnityMoveTime = startTimeError;
  m_StartTime = startTime;
  // Both lanes must be valid indexes with laneLeft below laneRight; CreateMarkerLineUI orders them
  // and drops a pair on one lane.
  const LaneSettings& a = lanes[static_cast<std::size_t>(laneLeft)];
  const LaneSettings& b = lanes[static_cast<std::size_t>(laneRight)];
  m_StartPos = Mid(Xy(a.StartPosition()), Xy(b.StartPosition()));
  const Vector2 c = m_EndPos = Mid(Xy(a.EndPosition()), Xy(b.EndPosition()));
  m_Points.clear();
  const int span = m_LaneWidth;
  for (int i = laneLeft; i < laneRight; ++i) {
    const LaneSettings& la = lanes[static_cast<std::size_t>(i)];
    const LaneSettings& lb = lanes[static_cast<std::size_t>(i + 1)];
    const Vector2 am = Mid(la.EndLeftPos, la.EndRightPos), bm = Mid(lb.EndLeftPos, lb.EndRightPos);
    const bool first = i == laneLeft, last = i + 1 == laneRight;
    // The outermost segments begin and end near the markers themselves, shifted towards the
    // neighbouring lane. Inner ones run between the middles of the lanes' end edges, so the end of
    // one segment is the start of the next.
    const Vector2 p0 = first ? Lerp(Xy(la.EndPosition()), lb.EndLeftPos, POSITON_AJUST_RIGHT) : am;
    const Vector2 p2 = last ? Lerp(Xy(lb.EndPosition()), la.EndRightPos, POSITON_AJUST_LEFT) : bm;
    // For lanes 2 to 6 the span is 4: segments 2-3 and 5-6 take LENGTH_AJUST2, while 3-4 and 4-5
    // take LENGTH_AJUST[4]. A span of 1 has a single segment, which counts as an outer one.
    float e = span == 2 ? LENGTH_AJUST[2] : (first || last) ? LENGTH_AJUST2 : LENGTH_AJUST[static_cast<std::size_t>(std::min(span, 8))];
    // Around C: the middle point pushed outwards by the bulge factor.
    const Vector2 m = Mid(am, bm) - c;
    const Vector2 q0 = p0 - c, q1 = m * e, q2 = p2 - c;
    // Samples a quadratic Bezier curve from q0 to q2 with q1 as its control point. t stops one
    // step short of 1, because the next segment's first point is that same join.
    for (int j = 0; j < SamplingCount; ++j) {
      const float t = static_cast<float>(j) / static_cast<float>(SamplingCount);
      const float u = 1.0f - t;
      m_Points.push_back(q0 * (u * u) + q1 * (2.0f * u * t) + q2 * (t * t));
    }
  }
  UpdatePosition(startTime + startTimeError, 0.0f);
  SetVerticesDirty();
}

void MarkerLineUI::UpdatePosition(float elapsedTime, float) {
  m_UnityMoveTime = elapsedTime - m_StartTime;
  m_Rate = LiveUtils::CalcAnimeRate(m_UnityMoveTime / m_TotalMoveTime, m_Delay);
  auto* rt = Rect(this);
  // At rate 0 the line has no size and sits between the start points; at rate 1 it has its full
  // size and its points lie at the judgement points they were built for.
  rt->setAnchoredPosition(m_StartPos + (m_EndPos - m_StartPos) * m_Rate);
  rt->setLocalScale({m_Rate, m_Rate, 1.0f});
}

void MarkerLineUI::SetActiveRenderer(bool active) {
  // Kept apart from the option's flag, so a pause and resume does not overwrite that setting. The
  // mesh has to be rebuilt because OnPopulateMesh is where visibility takes effect.
  m_Visible = active;
  SetVerticesDirty();
}

void MarkerLineUI::SetOptionVisibility(bool visible) {
  m_OptionVisible = visible;
  SetVerticesDirty();
}

void MarkerLineUI::SetConnectMaterial(Engine::Material* material) {
  // Setting the same material again must not cause a mesh rebuild.
  if (m_ConnectMaterial.Get() == material) return;
  m_ConnectMaterial = material;
  SetVerticesDirty();
}

Engine::Texture* MarkerLineUI::mainTexture() const {
  return m_ConnectMaterial ? m_ConnectMaterial->mainTexture() : nullptr;
}

void MarkerLineUI::OnPopulateMesh(Engine::VertexHelper& mesh) {
  // Cleared before the check, so a line that is not drawn leaves an empty mesh and not its last
  // shape.
  mesh.Clear();
  if (!IsDrawn() || m_Points.size() < 2) return;
  const Engine::Material* material = m_ConnectMaterial.Get();
  const Engine::Color c = material ? Tinted(color(), material->color()) : color();
  const Engine::Color32 col = Engine::Color32::From(c);
  const float half = m_baseWidth * 0.5f;
  float total = 0.0f;
  // The full length is needed before the first quad, as u is the share of it covered so far. With
  // lengths 1 and 3, the first quad ends at u = 0.25.
  for (std::size_t i = 0; i + 1 < m_Points.size(); ++i) total += Length(m_Points[i + 1] - m_Points[i]);
  // The texture runs once along the whole line (u) and across it (v), tiled by the material.
  auto uv = [material](float u, float v) {
    return material ? material->TransformTextureCoord(Engine::Material::kMainTexture, {u, v}) : Vector2{u, v};
  };
  float along = 0.0f;
  // A strip of quads along the points, each as wide as the line.
  for (std::size_t i = 0; i + 1 < m_Points.size(); ++i) {
    const Vector2 a = m_Points[i], b = m_Points[i + 1];
    Vector2 d = b - a;
    const float len = Length(d);
    // Points that nearly coincide give no direction, and dividing by their distance would blow up
    // the normal.
    if (len < 1e-4f) continue;
    const float u0 = total > 0.0f ? along / total : 0.0f;
    along += len;
    const float u1 = total > 0.0f ? along / total : 1.0f;
    // The direction turned by a quarter and stretched to half the width: for d = (2, 0) and a half
    // width of 3 it is (0, 3), so the strip reaches 3 to each side of the line.
    const Vector2 n{-d.y / len * half, d.x / len * half};
    const int s = mesh.currentVertCount();
    mesh.AddVert({a.x - n.x, a.y - n.y, 0}, col, uv(u0, 0));
    mesh.AddVert({a.x + n.x, a.y + n.y, 0}, col, uv(u0, 1));
    mesh.AddVert({b.x + n.x, b.y + n.y, 0}, col, uv(u1, 1));
    mesh.AddVert({b.x - n.x, b.y - n.y, 0}, col, uv(u1, 0));
    // Each quad has four vertices of its own, so the indexes count from s, the vertex count before
    // they were added.
    mesh.AddTriangle(s, s + 1, s + 2);
    mesh.AddTriangle(s + 2, s + 3, s);
  }
}

// --- hold band -----------------------------------------------------------------------------

void LongMarkerLineUI::SetMovementParam(const LaneSettings& head, const LaneSettings& tail, float optionScale,
                                        float startTime, float startTimeError, float nextTime, float moveTime) {
  // Scales a corner's distance from the lane middle in x and leaves y alone: corner 120, middle
  // 100 and scale 1.5 give 130. The band thus widens with the icons but keeps its length.
  auto scaled = [optionScale](Vector2 corner, Vector2 mid) { return Vector2{mid.x + (corner.x - mid.x) * optionScale, corner.y}; };
  // The corners are copied, so a later change to the lanes or the option scale reaches new bands
  // but not this one.
  m_HeadStartLeft = scaled(head.StartLeftPos, head.StartMidPos);
  m_HeadStartRight = scaled(head.StartRightPos, head.StartMidPos);
  m_HeadEndLeft = scaled(head.EndLeftPos, head.EndMidPos);
  m_HeadEndRight = scaled(head.EndRightPos, head.EndMidPos);
  m_TailStartLeft = scaled(tail.StartLeftPos, tail.StartMidPos);
  m_TailStartRight = scaled(tail.StartRightPos, tail.StartMidPos);
  m_TailEndLeft = scaled(tail.EndLeftPos, tail.EndMidPos);
  m_TailEndRight = scaled(tail.EndRightPos, tail.EndMidPos);
  m_TotalMoveTime = moveTime > 0.0f ? moveTime : 1e-3f;
  m_UnityMoveTime = startTimeError;
  m_firstTime = startTime;
  m_secondTime = nextTime;
  // A pooled band still carries the state of its last hold. Both flags are cleared before SetTint,
  // which picks the colour by m_Tapped.
  m_EnableClipping = false;
  m_Tapped = false;
  m_Delay = LiveUtils::GetIconDelay();
  SetTint(m_Tint);
  UpdatePosition(startTime + startTimeError, 0.0f);
}

void LongMarkerLineUI::UpdatePosition(float elapsedTime, float) {
  m_UnityMoveTime = elapsedTime - m_firstTime;
  // The tail runs on the same travel time but starts at m_secondTime, and until then the max holds
  // it at the lane's start. With times 10 and 11 and a travel time of 2, at 11.5 the head is 0.75
  // and the tail 0.25 of the way in time, before CalcAnimeRate turns that into a rate.
  float rt = LiveUtils::CalcAnimeRate(std::max(0.0f, (m_UnityMoveTime + m_firstTime - m_secondTime) / m_TotalMoveTime), m_Delay);
  const float rh = LiveUtils::CalcAnimeRate(m_UnityMoveTime / m_TotalMoveTime, m_Delay);
  // One below a marker at the same rate: 899 against 900 at rate 0.5.
  m_SortValue = OrderOf(rh) - 1;
  // In a hold that was taken up the tail stops at the judgement point; otherwise it runs on past
  // it.
  if (m_EnableClipping) rt = std::clamp(rt, 0.0f, 1.0f);
  Vector2 hl, hr;
  // Once the travel time is over, the head of a taken-up hold stays at the judgement height and
  // slides sideways to the tail's end point while the hold lasts. With times 10 and 12 and a
  // travel time of 2, clock 13 is halfway in time. Bands made by CreateLongMarkerBandUI have both
  // ends on one lane, so for them x stays the same.
  if (m_EnableClipping && m_UnityMoveTime > m_TotalMoveTime) {
    const float span = m_secondTime != 0.0f ? m_secondTime - m_firstTime : m_TotalMoveTime;
    const float k = std::clamp(LiveUtils::CalcAnimeRate((m_UnityMoveTime - m_TotalMoveTime) / std::max(span, 1e-3f), m_Delay), 0.0f, 1.0f);
    hl = {m_HeadEndLeft.x + (m_TailEndLeft.x - m_HeadEndLeft.x) * k, m_HeadEndLeft.y};
    hr = {m_HeadEndRight.x + (m_TailEndRight.x - m_HeadEndRight.x) * k, m_HeadEndRight.y};
  } else {
    // The head never goes beyond the judgement point, even when the hold was not taken up.
    const float c = std::clamp(rh, 0.0f, 1.0f);
    hl = Lerp(m_HeadStartLeft, m_HeadEndLeft, c);
    hr = Lerp(m_HeadStartRight, m_HeadEndRight, c);
  }
  const Vector2 tl = Lerp(m_TailStartLeft, m_TailEndLeft, rt), tr = Lerp(m_TailStartRight, m_TailEndRight, rt);
  // Three pairs from head over middle to tail, left at even and right at odd indexes. The texture
  // coordinates and triangles in OnPopulateMesh depend on this order.
  m_VerticesBuffer = {Vector3{hl.x, hl.y, 1}, Vector3{hr.x, hr.y, 1}, Vector3{(hl.x + tl.x) / 2, (hl.y + tl.y) / 2, 1},
                      Vector3{(hr.x + tr.x) / 2, (hr.y + tr.y) / 2, 1}, Vector3{tl.x, tl.y, 1}, Vector3{tr.x, tr.y, 1}};
  SetVerticesDirty();
}

void LongMarkerLineUI::SetEnableTappedMaterial() {
  m_Tapped = true;
  // SetTint is called with the stored value because it is the one place that works out the colour
  // from type, tapped state and tint.
  SetTint(m_Tint);
}

void LongMarkerLineUI::SetCardType(Tarsk::CARD_TYPE type) {
  m_Type = type;
  SetTint(m_Tint);
}

void LongMarkerLineUI::SetTint(float value) {
  m_Tint = value;
  // A card type without a colour set of its own uses the general on and off colours.
  const auto set = std::find_if(m_ColorSets.begin(), m_ColorSets.end(), [this](const ColorSet& c) { return c.type == m_Type; });
  const Engine::Color& off = set != m_ColorSets.end() ? set->offColor : m_offColor;
  const Engine::Color& on = set != m_ColorSets.end() ? set->onColor : m_onColor;
  const Engine::Color& base = m_Tapped ? on : off;
  // Alpha is scaled too, so a value of 0.5 makes the band both darker and more transparent.
  setColor({base.r * value, base.g * value, base.b * value, base.a * value});
}

void LongMarkerLineUI::OnPopulateMesh(Engine::VertexHelper& mesh) {
  mesh.Clear();
  const Engine::Color32 col = vertexColor();
  // u runs from head to tail and v from left to right, in the vertex order that UpdatePosition
  // fills.
  static constexpr Vector2 kUv[6] = {{0, 0}, {0, 1}, {0.5f, 0}, {0.5f, 1}, {1, 0}, {1, 1}};
  for (int i = 0; i < 6; ++i) {
    const Vector3 v = m_VerticesBuffer[static_cast<std::size_t>(i)];
    mesh.AddVert({v.x, v.y, 0}, col, kUv[i]);
  }
  mesh.AddTriangle(0, 1, 2);
  mesh.AddTriangle(1, 2, 3);
  mesh.AddTriangle(2, 3, 4);
  mesh.AddTriangle(3, 4, 5);
}

// --- pools ---------------------------------------------------------------------------------

template <class T>
void ViewPool<T>::Prepare(T* prototype, Engine::Transform* parent, int count) {
  // Without a prototype nothing is created and Dequeue returns null, which the callers take as "no
  // view". The prototype itself is hidden and never handed out.
  m_Prototype = prototype;
  m_Parent = parent;
  if (prototype) prototype->sceneObject()->SetActive(false);
  for (int i = 0; i < count && prototype; ++i) {
    T* view = Engine::Instantiate(prototype, parent);
    ++m_Created;
    // Activated once now, so a later activation costs nothing new; a sync line gets room for a
    // line across every lane, so one first shown mid-play allocates nothing.
    view->sceneObject()->SetActive(true);
    view->sceneObject()->SetActive(false);
    if constexpr (std::is_same_v<T, MarkerLineUI>) view->Reserve();
    m_Free.push_back(view);
  }
}

template <class T>
T* ViewPool<T>::Dequeue() {
  // The view returned last is taken first, and null entries are dropped on the way. When none is
  // left a new one is created, so the prepared count is a starting size and not a limit.
  T* view = nullptr;
  while (!view && !m_Free.empty()) {
    view = m_Free.back().Get();
    m_Free.pop_back();
  }
  if (!view) {
    if (!m_Prototype) return nullptr;
    view = Engine::Instantiate(m_Prototype.Get(), m_Parent.Get());
    ++m_Created;
  }
  view->sceneObject()->SetActive(true);
  // A reused view keeps its old place among its siblings, so it is moved to the front like a new
  // one.
  view->transform()->SetAsLastSibling();
  return view;
}

template <class T>
void ViewPool<T>::Enqueue(T* view) {
  // The caller must also drop the view from its own list, as the next Dequeue may hand it to
  // another marker.
  if (!view) return;
  view->sceneObject()->SetActive(false);
  m_Free.push_back(view);
}

// The member definitions sit in this .cpp, so a pool of a further view type needs a line here to
// link.
template class ViewPool<MarkerUI>;
template class ViewPool<MarkerLineUI>;
template class ViewPool<LongMarkerLineUI>;

// --- marker control ------------------------------------------------------------------------

void LiveMarkerControl::Init(float optionScale) {
  // Taken over on every call, while the pools are built once. Views already shown keep the scale
  // they were set up with.
  m_OptionScale = optionScale;
  if (m_Inited) return;
  m_Inited = true;
  // Room for the prepared views, so adding markers during play allocates nothing until a pool has
  // to grow.
  m_MarkerUIList.reserve(kMarkerPool);
  m_MarkerLineUIList.reserve(kLinePool);
  m_Bands.reserve(kBandPool);
  m_SortBuffer.reserve(kMarkerPool);
  m_MarkerPool.Prepare(m_markerPrototype.Get(), m_markerRoot.Get(), kMarkerPool);
  m_LinePool.Prepare(m_linePrototype.Get(), m_lineRoot.Get(), kLinePool);
  m_BandPool.Prepare(m_bandPrototype.Get(), m_bandRoot.Get(), kBandPool);
}

const std::array<LaneSettings, LiveConst::LaneCount>& LiveMarkerControl::Lanes() const {
  return m_behaviourSettings->GetLaneSettingArray();
}

Engine::Quaternion LiveMarkerControl::CalcSlideMarkerAngle(const MarkerData& m,
                                                           const std::array<LaneSettings, LiveConst::LaneCount>& lanes) {
  // Just the markers of a long chain that changes lane next to this one are turned; all others
  // keep their mark upright.
  const bool chainTurns = (m.ChildMarkerData && m.ChildMarkerData->LaneNumber != m.LaneNumber) ||
                          (m.ParentMarkerData && m.ParentMarkerData->LaneNumber != m.LaneNumber);
  if (!m.IsLongMarker() || !chainTurns) return Engine::Quaternion::identity();
  auto end = [&](int lane) { return lanes[static_cast<std::size_t>(lane)].EndPosition(); };
  Vector3 a, b;
  // Without a turn ahead the direction comes from the parent, mirrored about the marker's own
  // lane: on lane 4 with its parent on lane 3, it points towards lane 5, on and away from the
  // parent.
  if (m.IsLastMarker() || (m.ChildMarkerData && m.ChildMarkerData->LaneNumber == m.LaneNumber)) {
    const int parent = m.ParentMarkerData ? m.ParentMarkerData->LaneNumber : m.LaneNumber;
    const int mirrored = 2 * m.LaneNumber - parent;
    if (mirrored >= 0 && mirrored < LiveConst::LaneCount) {
      a = end(m.LaneNumber);
      b = end(mirrored);
    } else {
      // From lane 0 with the parent on lane 2 the mirrored lane would be -2. No such lane exists,
      // so a vertical direction at the edge lane is used.
      const int edge = mirrored < 0 ? 0 : LiveConst::LaneCount - 1;
      a = end(edge);
      b = a + Vector3{0, 1, 0};
    }
  } else {
    a = end(m.LaneNumber);
    b = end(m.ChildMarkerData->LaneNumber);
  }
  // Up turned onto A - B, after a quarter turn back about z.
  const Vector3 v = a - b;
  // The angle from straight up to v, counterclockwise. A target straight to the right gives v =
  // (-1, 0), so 90 degrees, and the quarter turn back leaves 0: the mark is not turned. A target
  // to the left ends at -180.
  const float toV = std::atan2(-v.x, v.y) * 180.0f / std::numbers::pi_v<float>;
  return Engine::Quaternion::AngleAxis(toV, {0, 0, 1}) * Engine::Quaternion::AngleAxis(-90.0f, {0, 0, 1});
}

void LiveMarkerControl::CreateOneMarkerUI(MarkerData* marker, float elapsedTime) {
  const LaneSettings& lane = m_behaviourSettings->GetLaneSettings(marker->LaneNumber);
  MarkerUI* view = m_MarkerPool.Dequeue();
  if (!view) return;
  if (const LiveMarkerAtlas* atlas = m_markerAtlas.Get()) {
    // The sprites go in before SetMovementParam, which copies the tap sprite onto the body.
    view->SetSprite(atlas->DefaultMarker(), atlas->FlickMarker(), atlas->StarMarker(), atlas->SyncTapMarker(), atlas->SliderMarker());
    if (marker->IsLongMarker()) view->SetLongMarkerTapSprite(atlas->GetLongMarkerTapSprite(marker));
  }
  // A marker with CreateTime 8 and BaseTime 10 that is first shown at 8.1 passes a delay of 0.1
  // and a travel time of 2.
  view->SetMovementParam(marker, lane.StartPosition(), lane.StartScale * m_OptionScale, lane.EndPosition(),
                         lane.EndScale * m_OptionScale, CalcSlideMarkerAngle(*marker, Lanes()), marker->CreateTime,
                         elapsedTime - marker->CreateTime, marker->BaseTime - marker->CreateTime);
  view->SetLooks(*marker);
  m_MarkerUIList.push_back(view);
}

void LiveMarkerControl::CreateMarkerUI(const MarkerList& markers, float elapsedTime) {
  if (!m_Inited) Init(m_OptionScale);
  // Every marker of a group is drawn, however many land at once; a line joins only a pair.
  if (markers.empty()) return;
  for (MarkerData* m : markers) CreateOneMarkerUI(m, elapsedTime);
  MarkerData* first = markers.front();
  // Joins a marker to its partner from a forced group, unless either one is already judged. The
  // line's id is stored on both, so whichever is judged first can remove it.
  if (MarkerData* partner = first->ForceGroupMarkerData; partner && !first->ExistsInputResult() && !partner->ExistsInputResult()) {
    const std::int32_t id = first->GroupId + first->ForceGroupId;
    CreateMarkerLineUI(id, *first, *partner, elapsedTime);
    first->ForceGroupMarkerId = id;
    partner->ForceGroupMarkerId = id;
  }
  // Both markers have to name each other; two that merely arrive in one list get no line.
  if (markers.size() == 2 && markers[0]->GroupSyncUniqueId == markers[1]->UniqueId &&
      markers[1]->GroupSyncUniqueId == markers[0]->UniqueId)
    CreateMarkerLineUI(first->GroupId, *markers[0], *markers[1], elapsedTime);
}

void LiveMarkerControl::CreateMarkerLineUI(std::int32_t groupId, const MarkerData& a, const MarkerData& b, float elapsedTime) {
  // Sorted because the line is built from left to right. Two markers on the same lane have no
  // distance to span.
  const int left = std::min(a.LaneNumber, b.LaneNumber), right = std::max(a.LaneNumber, b.LaneNumber);
  if (left == right) return;
  if (!ShowsSyncLine(a.IsSliderMarker() || b.IsSliderMarker())) return;
  MarkerLineUI* line = m_LinePool.Dequeue();
  if (!line) return;
  // A pooled line may carry an old visibility and material, so both are set again. The timing is
  // taken from `a` alone, so the pair is expected to share it.
  line->SetOptionVisibility(m_LineOptionVisible);
  line->SetConnectMaterial(m_markerAtlas ? m_markerAtlas->ConnectMaterial() : nullptr);
  line->SetMovementParam(groupId, left, right, a.CreateTime, elapsedTime - a.CreateTime, a.BaseTime - a.CreateTime, Lanes());
  m_MarkerLineUIList.push_back(line);
}

void LiveMarkerControl::CreateLongMarkerBandUI(const MarkerList& markers, float elapsedTime) {
  if (!m_Inited) Init(m_OptionScale);
  for (MarkerData* m : markers) {
    // A segment that changes lane has no band: its slide mark turns instead.
    if (m->ChildMarkerData && m->ChildMarkerData->LaneNumber != m->LaneNumber) continue;
    if (m->ChildMarkerData) {
      LongMarkerLineUI* band = m_BandPool.Dequeue();
      if (band) {
        // SetMovementParam comes last: it clears the tapped state of a reused band and then
        // colours it with the tint and type given here.
        band->SetTint(m_BandTint);
        band->SetCardType(m_BandCardType.value_or(LongMarkerLineUI::PreviewType));
        band->SetMovementParam(m_behaviourSettings->GetLaneSettings(m->LaneNumber),
                               m_behaviourSettings->GetLaneSettings(m->ChildMarkerData->LaneNumber), m_OptionScale,
                               m->CreateTime, elapsedTime - m->CreateTime, m->ChildMarkerData->CreateTime,
                               m->BaseTime - m->CreateTime);
        // A band is filed under the marker at its tail, so searches and removals take the child
        // and not the marker that starts the hold.
        m_Bands.push_back({m->ChildMarkerData, band});
      }
    }
    if (m->ParentMarkerData)
      if (LongMarkerLineUI* ending = FindBandEndingAt(m->UniqueId)) ending->SetNextTransform(m->CreateTime);
  }
}

void LiveMarkerControl::UpdatePosition(float elapsedTime, const std::vector<int>& tappingList) {
  const float delta = elapsedTime - m_LastElapsed;
  m_LastElapsed = elapsedTime;
  for (MarkerUI* view : m_MarkerUIList) {
    // The list holds the unique ids of the markers being held.
    const bool tapping = std::find(tappingList.begin(), tappingList.end(), view->UniqueId()) != tappingList.end();
    view->UpdatePosition(elapsedTime, delta, tapping);
  }
  for (MarkerLineUI* line : m_MarkerLineUIList) line->UpdatePosition(elapsedTime, delta);
  for (BandHandle& b : m_Bands) b.ui->UpdatePosition(elapsedTime, delta);
  // Nearer the judgement point is drawn over the ones behind.
  // A stable insertion sort: the views come nearly in order, and std::stable_sort would take a
  // buffer from the heap every frame.
  m_SortBuffer.assign(m_MarkerUIList.begin(), m_MarkerUIList.end());
  for (std::size_t i = 1; i < m_SortBuffer.size(); ++i) {
    MarkerUI* view = m_SortBuffer[i];
    std::size_t j = i;
    // Values 900, 950, 910 become 900, 910, 950. The strict comparison leaves equal values in
    // their order, so markers at the same height do not swap places from frame to frame.
    for (; j > 0 && view->SortValue() < m_SortBuffer[j - 1]->SortValue(); --j) m_SortBuffer[j] = m_SortBuffer[j - 1];
    m_SortBuffer[j] = view;
  }
  for (MarkerUI* view : m_SortBuffer) view->transform()->SetAsLastSibling();
}

MarkerUI* LiveMarkerControl::FindView(std::int32_t uniqueId) const {
  for (MarkerUI* v : m_MarkerUIList)
    if (v->UniqueId() == uniqueId) return v;
  return nullptr;
}

LongMarkerLineUI* LiveMarkerControl::FindBandEndingAt(std::int32_t uniqueId) const {
  for (const BandHandle& b : m_Bands)
    if (b.marker->UniqueId == uniqueId) return b.ui;
  return nullptr;
}

std::vector<LongMarkerLineUI*> LiveMarkerControl::BandViews() const {
  std::vector<LongMarkerLineUI*> out;
  for (const BandHandle& b : m_Bands) out.push_back(b.ui);
  return out;
}

void LiveMarkerControl::DestroyMarkerUI(MarkerData* marker, INPUT_RESULT_TYPE result) {
  if (!marker) return;
  RemoveMarkerView(marker->UniqueId);
  TakeUpMarkerUI(marker, result);
}

void LiveMarkerControl::RemoveMarkerView(std::int32_t uniqueId) {
  auto it = std::find_if(m_MarkerUIList.begin(), m_MarkerUIList.end(),
                         [&](const MarkerUI* v) { return v->Marker() && v->UniqueId() == uniqueId; });
  if (it == m_MarkerUIList.end()) return;
  // Handed back before the erase, which invalidates the iterator. Leaving it in the list would let
  // UpdatePosition go on moving a pooled view.
  m_MarkerPool.Enqueue(*it);
  m_MarkerUIList.erase(it);
}

void LiveMarkerControl::JudgeMarkerUI(MarkerData* marker, INPUT_RESULT_TYPE result) {
  if (!marker) return;
  const bool hit = result != INPUT_RESULT_TYPE::NONE && result != INPUT_RESULT_TYPE::MISS;
  // A hit on a marker with a child keeps its view for the hold. A slider marker that is not a long
  // slider is the exception and goes at once, as does anything missed.
  const bool keeps = hit && marker->ChildMarkerData && !(marker->IsSliderMarker() && !marker->IsSliderLongMarker());
  if (keeps)
    TakeUpMarkerUI(marker, result);
  else
    DestroyMarkerUI(marker, result);
  // Removes the band that ends at this marker, whatever the result: that part of the hold is over.
  DestroyLongMarkerBandUI(marker);
  // A miss takes the band towards the child as well: a child with a child of its own stays in
  // play, but the hold up to it is lost.
  if (result == INPUT_RESULT_TYPE::MISS && marker->ChildMarkerData) DestroyLongMarkerBandUI(marker->ChildMarkerData);
  // In a chain A-B-C, a hit on A keeps its view. A hit on B then removes A's view and keeps B's,
  // and judging C removes B's, so one held view at most is left at the judgement point.
  if (MarkerData* parent = marker->ParentMarkerData; parent && (keeps || !marker->ChildMarkerData)) {
    RemoveMarkerView(parent->UniqueId);
    DestroyLongMarkerBandUI(parent);
  }
}

void LiveMarkerControl::TakeUpMarkerUI(const MarkerData* marker, INPUT_RESULT_TYPE result) {
  // A marker can have a line of its own group and one to a forced partner, so both ids are tried.
  if (marker->IsSyncMarker()) DestroyMarkerLineUI(marker->GroupId);
  if (marker->ForceGroupMarkerId > 0) DestroyMarkerLineUI(marker->ForceGroupMarkerId);
  if (!marker->ChildMarkerData || result == INPUT_RESULT_TYPE::NONE || result == INPUT_RESULT_TYPE::MISS) return;
  // A hold taken up: its band clips at the judgement point and the chain turns tapped.
  if (LongMarkerLineUI* band = FindBandEndingAt(marker->ChildMarkerData->UniqueId)) band->SetEnableClipping();
  // Colours the bands from here to the end of the chain and stops at the first link without one,
  // such as a change of lane. The clipping above applies to the first band alone.
  for (const MarkerData* cur = marker; cur && cur->ChildMarkerData; cur = cur->ChildMarkerData) {
    LongMarkerLineUI* band = FindBandEndingAt(cur->ChildMarkerData->UniqueId);
    if (!band) break;
    band->SetEnableTappedMaterial();
  }
  // Steps over the middle markers to find the last one, and gives up when a view on the way is not
  // shown. A last marker that is a tap gets the long-tap sprite; a flick keeps its own.
  for (const MarkerData* cur = marker; cur && cur->ChildMarkerData;) {
    MarkerUI* view = FindView(cur->ChildMarkerData->UniqueId);
    if (!view) break;
    const MarkerData* next = view->Marker();
    if (next->ChildMarkerData) {
      cur = next;
      continue;
    }
    if (next->MarkerType == MarkerType::Tap) view->ChangeLongTapSprite();
    break;
  }
}

void LiveMarkerControl::DestroyMarkerLineUI(std::int32_t groupId) {
  auto it = std::find_if(m_MarkerLineUIList.begin(), m_MarkerLineUIList.end(),
                         [&](const MarkerLineUI* l) { return l->GroupId() == groupId; });
  // Normal for the second marker of a pair, since judging the first has already removed the line.
  if (it == m_MarkerLineUIList.end()) return;
  m_LinePool.Enqueue(*it);
  m_MarkerLineUIList.erase(it);
}

void LiveMarkerControl::DestroyLongMarkerBandUI(const MarkerData* marker) {
  if (!marker) return;
  // Matches by MarkerData's own comparison with the marker at the band's tail, where
  // FindBandEndingAt goes by the id.
  auto it = std::find_if(m_Bands.begin(), m_Bands.end(), [&](const BandHandle& b) { return *b.marker == *marker; });
  if (it == m_Bands.end()) return;
  m_BandPool.Enqueue(it->ui);
  m_Bands.erase(it);
}

void LiveMarkerControl::Pause() {
  // Hides the sync lines alone. Markers and bands stand still without further work, as long as
  // UpdatePosition is given no new time.
  for (MarkerLineUI* l : m_MarkerLineUIList) l->SetActiveRenderer(false);
}

void LiveMarkerControl::Resume() {
  for (MarkerLineUI* l : m_MarkerLineUIList) l->SetActiveRenderer(true);
}

void LiveMarkerControl::SetOptionVisibility(bool visible) {
  // Remembered for lines created later, then applied to those on screen.
  m_LineOptionVisible = visible;
  for (MarkerLineUI* l : m_MarkerLineUIList) l->SetOptionVisibility(visible);
}

void LiveMarkerControl::SetSyncLineOptions(bool lines, bool sliderLines) {
  // Read when a line is created, so lines already on screen stay as they are.
  m_ShowsLines = lines;
  m_ShowsSliderLines = sliderLines;
}

void LiveMarkerControl::SetLongLineColor(float value) {
  // CreateLongMarkerBandUI gives this value to every new band.
  m_BandTint = value;
  for (const BandHandle& b : m_Bands)
    if (b.ui) b.ui->SetTint(value);
}

void LiveMarkerControl::SetMarkerAtlas(LiveMarkerAtlas* atlas) {
  m_markerAtlas = atlas;
  Engine::Material* material = atlas ? atlas->ConnectMaterial() : nullptr;
  // Lines on screen change their material at once, while markers take the new atlas's sprites when
  // their view is next set up.
  for (MarkerLineUI* line : m_MarkerLineUIList) line->SetConnectMaterial(material);
}

// Component registration: the fields templates may set.
LUMEVA_COMPONENT_DEFINE(MarkerUIBehaviourSettings, "Lumeva.Scenes.Live.MarkerUIBehaviourSettings", m_laneRoot, m_longPressEffectWidth,
                        m_optionUnit);
LUMEVA_COMPONENT_DEFINE(MarkerUI, "Lumeva.Scenes.Live.MarkerUI", m_body, m_flickMark, m_starMark, m_syncMark, m_sliderMark, m_flickStep,
                        m_tapSprite, m_longTapSprite);
LUMEVA_DERIVED_COMPONENT_DEFINE(MarkerLineUI, Engine::Graphic, "Lumeva.Scenes.Live.MarkerLineUI", m_baseWidth);
LUMEVA_DERIVED_COMPONENT_DEFINE(LongMarkerLineUI, Engine::Graphic, "Lumeva.Scenes.Live.LongMarkerLineUI", m_offColor, m_onColor,
                                m_ColorSets);
LUMEVA_COMPONENT_DEFINE(LiveMarkerControl, "Lumeva.Scenes.Live.LiveMarkerControl", m_behaviourSettings, m_markerAtlas, m_markerPrototype, m_linePrototype, m_bandPrototype, m_markerRoot, m_lineRoot, m_bandRoot);

}  // namespace Lumeva::Scenes::Live
