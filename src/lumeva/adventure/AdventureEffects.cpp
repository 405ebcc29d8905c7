/*
 * Runs the visual effects of an adventure: fades, shakes, filters, flashes, telops and blurs. The
 * filter, flash and telop controllers share one path: PreLoad loads templates by name and counts
 * the answers in a PreloadTracker, and the play methods then look an effect up and run its
 * animator states. A play that is cut off by a newer one, or whose effect does not exist, still
 * calls back. The blur classes turn a level into a plan of passes, which Apply runs at once and
 * Record writes into a camera's command buffer.
 */
#include "lumeva/adventure/AdventureEffects.h"

#include <algorithm>
#include <cmath>

#include "engine/Animator.h"
#include "engine/Log.h"
#include "engine/Renderers.h"
#include "engine/Time.h"
#include "engine/render/CommandBuffer.h"
#include "engine/templates/SceneTemplate.h"
#include "engine/ui/Camera.h"
#include "engine/ui/UIFrame.h"
#include "lumeva/adventure/AdventureUtils.h"
#include "tarsk/ui/anim/AnimatorPlayer.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/nodes/AssetPathLoaders.h"
#include "tarsk/ui/nodes/SpriteLoader.h"

namespace Tarsk::Scenes::Adventure {

using namespace AdventureDefine;

namespace {

// Loads an effect template by name and puts it, inactive and named after it, under `root`;
// `onLoaded` gets its component of type T, or none.
template <class T>
void LoadEffect(Fenlow::FenlowBehaviour* owner, const char* format, const std::string& name, Engine::Transform* root,
                System::Action<T*> onLoaded) {
  const std::string path = AssetNames::FormatPath(format, name);
  // Without a path or a parent nothing can be placed, so the answer is none at once.
  if (path.empty() || root == nullptr) return onLoaded.Call(nullptr);
  bool answered = false;
  PrefabLoader::TryLoadPrefab(owner, path, TemplateCallback([&answered, root, name, onLoaded](Engine::SceneTemplate* found) {
                                answered = true;
                                Engine::SceneObject* object = found ? found->Instantiate(root) : nullptr;
                                T* effect = object ? object->GetComponent<T>() : nullptr;
                                if (object != nullptr) {
                                  object->SetActive(false);
                                  object->setName(name);
                                  object->transform()->setLocalPosition({0, 0, 0});
                                  // An object without the wanted component is not handed to the
                                  // caller, so it would stay under the root with no one to destroy
                                  // it.
                                  if (effect == nullptr) Engine::Object::Destroy(object);
                                }
                                if (effect == nullptr) Engine::Log::Warning("adventure: no effect \"" + name + "\"");
                                onLoaded.Call(effect);
                              }));
  // A load that has not answered by now counts as none, so that a preload counting one answer for
  // each name still completes.
  if (!answered) onLoaded.Call(nullptr);
}

template <class T>
void DestroyAll(std::map<std::string, Engine::Ref<T>>& list) {
  // Destroys the scene object, not just the component, so nothing of the effect stays under its
  // root. Entries with an empty Ref are skipped.
  for (auto& [name, effect] : list)
    if (effect) Engine::Object::Destroy(effect->sceneObject());
  list.clear();
}

// Preloads the named effects of a list kept by `owner` (destroying what it held); a newer
// preload completes this one at once. `scaled`: a loaded effect takes the owner's time scale.
template <class Owner, class T>
void PreLoadNamed(Owner* owner, const char* format, const std::vector<std::string>& names, Engine::Transform* root,
                  std::map<std::string, Engine::Ref<T>> Owner::*list, PreloadTracker& tracker, bool scaled, Done onComplete) {
  DestroyAll(owner->*list);
  // The tracker expects one call for each name plus the closing call at the end of this method.
  Done one = tracker.Begin(names.size(), std::move(onComplete));
  Engine::Ref<Owner> self(owner);
  for (const auto& name : names)
    LoadEffect<T>(owner, format, name, root, System::Action<T*>([self, list, name, scaled, one](T* effect) {
                    if (self && effect != nullptr) {
                      auto& kept = (self.Get()->*list)[name];
                      // A name listed twice is loaded twice; the later effect takes the place of
                      // the earlier one, which is destroyed here.
                      if (kept) Engine::Object::Destroy(kept->sceneObject());
                      kept = effect;
                      if (scaled) effect->SetTimeScale(self->TimeScale());
                    }
                    // Called on failure too, and when the owner is gone: a name that did not count
                    // would leave the preload incomplete.
                    one.Call();
                  }));
  // The closing call gives up the extra count. Loads that answer at once therefore cannot complete
  // the preload before the loop has asked for every name, and an empty list completes here.
  one.Call();
}

template <class T>
T* FindNamed(const std::map<std::string, Engine::Ref<T>>& list, const std::string& name) {
  // Null for a name that was not loaded; the controllers' Play methods then call back at once.
  auto it = list.find(name);
  return it == list.end() ? nullptr : it->second.Get();
}

template <class T>
void SetAllTimeScale(std::map<std::string, Engine::Ref<T>>& list, float scale) {
  for (auto& [name, effect] : list)
    if (effect) effect->SetTimeScale(scale);
}


}  // namespace

// ---- key frames ----

LUMEVA_DERIVED_COMPONENT_DEFINE(AdventureKeyframes, Tarsk::KeyframeClips, "Tarsk.Scenes.Adventure.AdventureKeyframes");

// ---- one-direction blur ----

void AdventureDirectionalBlur::Awake() {
  FenlowBehaviour::Awake();
  auto* graphic = sceneObject()->GetComponent<Engine::Graphic>();
  if (graphic == nullptr) {
    Engine::Log::Warning("adventure: a one-direction blur on \"" + sceneObject()->name() + "\" has no graphic to draw with");
    return;
  }
  // This component owns the material made here and lends it to the graphic; OnDestroy takes it
  // back and destroys it.
  m_Material = Engine::Material::CreateWithShader(SHADER);
  m_Material->SetVector("_Direction", {m_Direction.x, m_Direction.y, 0, 0});
  // A negative radius is held to 0.
  m_Material->SetFloat("_Blur", std::max(0.0f, m_Radius));
  graphic->setMaterial(m_Material.Get());
}

void AdventureDirectionalBlur::OnDestroy() {
  // Taken off the graphic before it is destroyed, and just when it is still the one set there, so
  // a material put on since then stays.
  if (auto* graphic = sceneObject()->GetComponent<Engine::Graphic>(); graphic != nullptr && graphic->material() == m_Material.Get())
    graphic->setMaterial(nullptr);
  if (auto* material = m_Material.Get()) Engine::Object::Destroy(material);
  m_Material = nullptr;
  FenlowBehaviour::OnDestroy();
}

LUMEVA_COMPONENT_DEFINE(AdventureDirectionalBlur, "Tarsk.Scenes.Adventure.AdventureDirectionalBlur", m_Direction, m_Radius);

// ---- shakes ----

void ShakeMotion::Start(std::vector<Engine::RectTransform*> targets, SHAKE_DIRECTION direction, float strength, float duration,
                        Done onEnded) {
  // The running shake stops where it stands; its caller is told once.
  Done before = std::exchange(m_Done, nullptr);
  before.Call();
  auto [offsets, step] = AdventureUtils::ShakeAction(direction, strength, duration);
  m_Targets.clear();
  m_Rest.clear();
  for (auto* t : targets)
    if (t != nullptr) {
      m_Targets.emplace_back(t);
      // Read at the start: Advance adds its offsets to this position and Finish returns the target
      // to it.
      m_Rest.push_back(t->anchoredPosition());
    }
  m_Offsets = std::move(offsets);
  m_Step = step;
  m_Elapsed = 0;
  m_Done = std::move(onEnded);
  // With no step time or no target the shake ends here; Advance divides by m_Step, so it must not
  // run with 0.
  if (m_Step <= 0 || m_Targets.empty()) Finish();
}

void ShakeMotion::Advance(float seconds) {
  // m_Done is also the running flag: while it is empty the shake does not move.
  if (!m_Done) return;
  m_Elapsed += seconds;
  // Segments: rest -> offset 1 -> ... -> offset n (snapped to whole units), then back to rest.
  const std::size_t segments = m_Offsets.size() + 1;
  const float total = m_Step * static_cast<float>(segments);
  if (m_Elapsed >= total) return Finish();
  // With 3 offsets and a step of 0.1 there are 4 segments and a total of 0.4. At 0.25 the index is
  // 2 and f is 0.5, halfway from the second offset to the third; index 3 leads from the third back
  // to rest.
  const auto index = static_cast<std::size_t>(m_Elapsed / m_Step);
  const float f = (m_Elapsed - static_cast<float>(index) * m_Step) / m_Step;
  const Engine::Vector2 zero{0, 0};
  const Engine::Vector2 from = index == 0 ? zero : m_Offsets[index - 1];
  const Engine::Vector2 to = index < m_Offsets.size() ? m_Offsets[index] : zero;
  const bool snap = index < m_Offsets.size();
  for (std::size_t i = 0; i < m_Targets.size(); ++i) {
    // A target that is gone is passed over but keeps its place in the list, so m_Rest still
    // matches by index.
    if (!m_Targets[i]) continue;
    Engine::Vector2 p{m_Rest[i].x + from.x + (to.x - from.x) * f, m_Rest[i].y + from.y + (to.y - from.y) * f};
    if (snap) p = {std::round(p.x), std::round(p.y)};
    m_Targets[i]->setAnchoredPosition(p);
  }
}

// Puts the targets back exactly at rest, then calls back with m_Done already emptied, so the
// callback can start the next shake.
void ShakeMotion::Finish() {
  for (std::size_t i = 0; i < m_Targets.size(); ++i)
    if (m_Targets[i]) m_Targets[i]->setAnchoredPosition(m_Rest[i]);
  std::exchange(m_Done, nullptr).Call();
}

// Unlike Finish, leaves the targets where they stand and drops the callback without calling it.
void ShakeMotion::Stop() { m_Done = nullptr; }

// ---- fades ----

void AdventureFadeUI::Awake() {
  FenlowBehaviour::Awake();
  if (!m_image) m_image = sceneObject()->GetComponent<Engine::Image>();
}

void AdventureFadeUI::SetColor(Engine::Color color) {
  // Kept because SetAlpha builds on it: a fade changes the alpha and takes red, green and blue
  // from here.
  m_color = color;
  if (m_image) m_image->setColor(color);
}

float AdventureFadeUI::CurrentAlpha() const { return m_image ? m_image->color().a : 0.0f; }

void AdventureFadeUI::SetAlpha(float alpha) {
  if (!m_image) return;
  Engine::Color c = m_color;
  c.a = alpha;
  m_image->setColor(c);
}

void AdventureFadeUI::Start(float from, float to, float time, bool deactivateAtEnd, Done onEnded) {
  // A fade still running is cut off: its caller is told once.
  m_Running = false;
  std::exchange(m_OnEnded, nullptr).Call();
  sceneObject()->SetActive(true);
  SetAlpha(from);
  m_From = from;
  m_To = to;
  m_Duration = std::max(0.0f, time);
  m_Elapsed = 0;
  m_DeactivateAtEnd = deactivateAtEnd;
  m_OnEnded = std::move(onEnded);
  m_Running = true;
  // A zero duration completes inside this call, since Update then takes t as 1.
  if (m_Duration <= 0) Update();
}

// It is the cover that fades, not the scene: from the given alpha, or m_alpha, down to 0, after
// which the object is inactive. FadeOut goes the other way and leaves the cover up.
void AdventureFadeUI::FadeIn(float time, std::optional<float> alpha, Done onEnded) {
  Start(alpha.value_or(m_alpha), 0.0f, time, true, std::move(onEnded));
}

void AdventureFadeUI::FadeOut(float time, std::optional<float> alpha, Done onEnded) {
  Start(0.0f, alpha.value_or(m_alpha), time, false, std::move(onEnded));
}

void AdventureFadeUI::Update() {
  if (!m_Running) return;
  m_Elapsed += Engine::Time::deltaTime() * m_TimeScale;
  const float t = m_Duration > 0 ? std::min(1.0f, m_Elapsed / m_Duration) : 1.0f;
  // The default easing: out quad.
  const float eased = 1.0f - (1.0f - t) * (1.0f - t);
  // At half the time t is 0.5 and eased is 0.75: a FadeOut to alpha 1 then stands at 0.75, a
  // FadeIn from 1 at 0.25.
  SetAlpha(m_From + (m_To - m_From) * eased);
  if (t < 1.0f) return;
  m_Running = false;
  // Put away before the callback, so that a fade started from it is not switched off afterwards.
  if (m_DeactivateAtEnd) sceneObject()->SetActive(false);
  std::exchange(m_OnEnded, nullptr).Call();
}

// Stops without calling back, unlike a fade cut off by Start.
void AdventureFadeUI::End() {
  m_Running = false;
  m_OnEnded = nullptr;
  sceneObject()->SetActive(false);
}

void AdventureFadeUI::OnDestroy() {
  m_Running = false;
  m_OnEnded = nullptr;
  FenlowBehaviour::OnDestroy();
}

LUMEVA_COMPONENT_DEFINE(AdventureFadeUI, "Tarsk.Scenes.Adventure.AdventureFadeUI", m_color, m_image, m_time, m_alpha);

void AdventureFadeController::Init() { SetTimeScale(1.0f); }

void AdventureFadeController::End() {
  // Raising the generation makes the pending steps of a dark stale, and emptying m_DarkHold drops
  // its callbacks uncalled. The layers' own fades are dropped the same way.
  ++m_DarkGeneration;
  m_DarkHold = nullptr;
  for (auto* layer : {m_AllFade.Get(), m_TextLessFade.Get(), m_CharacterLessFade.Get()})
    if (layer != nullptr) layer->End();
}

void AdventureFadeController::OnDestroy() {
  ++m_DarkGeneration;
  m_DarkHold = nullptr;
  FenlowBehaviour::OnDestroy();
}

void AdventureFadeController::SetTimeScale(float scale) {
  // Zero and negative scales become 1, as Dark divides by this value.
  m_TimeScale = scale > 0 ? scale : 1.0f;
  for (auto* layer : {m_AllFade.Get(), m_TextLessFade.Get(), m_CharacterLessFade.Get()})
    if (layer != nullptr) layer->SetTimeScale(m_TimeScale);
}

// NONE has no layer, and Fade then completes at once. BACK and FRONT pick their own layers; other
// values pick m_AllFade.
AdventureFadeUI* AdventureFadeController::Layer(PRODUCTION_FADE_TYPE fadeType) const {
  switch (fadeType) {
    case PRODUCTION_FADE_TYPE::NONE: return nullptr;
    case PRODUCTION_FADE_TYPE::BACK: return m_CharacterLessFade.Get();
    case PRODUCTION_FADE_TYPE::FRONT: return m_TextLessFade.Get();
    default: return m_AllFade.Get();
  }
}

void AdventureFadeController::Fade(PRODUCTION_FADE_TYPE fadeType, PRODUCTION_TYPE productionType, Engine::Color color, float fadeTime,
                                   std::optional<float> alpha, Done onComplete) {
  AdventureFadeUI* layer = Layer(fadeType);
  if (layer == nullptr) return onComplete.Call();
  // Set before the fade starts, because its first SetAlpha already uses the colour.
  layer->SetColor(color);
  if (productionType == PRODUCTION_TYPE::FADE_IN) layer->FadeIn(fadeTime, alpha, std::move(onComplete));
  else layer->FadeOut(fadeTime, alpha, std::move(onComplete));
}

// Runs in steps: cover the screen over startTime, call onFadeInEnd, hold for waitTime, uncover
// over endTime, then call onEndFadeOut and onComplete. The steps compare their generation with the
// current one, so a newer Dark stops the chain; the callbacks still due are then called early, not
// lost.
void AdventureFadeController::Dark(const DarkTime& darkTime, Done onFadeInEnd, Done onEndFadeOut, Done onComplete) {
  AdventureFadeUI* layer = m_AllFade.Get();
  // Without the layer there is nothing to wait for: the three callbacks run now in their usual
  // order.
  if (layer == nullptr) {
    onFadeInEnd.Call();
    onEndFadeOut.Call();
    return onComplete.Call();
  }
  // A dark still holding is cut off: its caller is told once.
  const int generation = ++m_DarkGeneration;
  std::exchange(m_DarkHold, nullptr).Call();
  Engine::Ref<AdventureFadeController> self(this);
  layer->SetColor(darkTime.color);
  layer->FadeOut(darkTime.startTime, std::nullopt, Done([self, generation, darkTime, onFadeInEnd, onEndFadeOut, onComplete] {
                   onFadeInEnd.Call();
                   // The generation is stale when a newer Dark restarts the layer during the
                   // cover, or when onFadeInEnd itself starts one or calls End; the remaining
                   // callbacks are then due now.
                   if (!self || self->m_DarkGeneration != generation) {
                     onEndFadeOut.Call();
                     return onComplete.Call();
                   }
                   Done fadeIn([self, generation, darkTime, onEndFadeOut, onComplete] {
                     if (!self || self->m_DarkGeneration != generation || !self->m_AllFade) {
                       onEndFadeOut.Call();
                       return onComplete.Call();
                     }
                     // From here the layer's fade carries the callbacks; a hold left set would let
                     // the next Dark call them a second time.
                     self->m_DarkHold = nullptr;
                     self->m_AllFade->FadeIn(darkTime.endTime, std::nullopt, Done([onEndFadeOut, onComplete] {
                                               onEndFadeOut.Call();
                                               onComplete.Call();
                                             }));
                   });
                   // The hold: the caller is told once, by the hold's end or by a dark cutting it off.
                   self->m_DarkHold = Done([onEndFadeOut, onComplete] {
                     onEndFadeOut.Call();
                     onComplete.Call();
                   });
                   // The scale is applied once, as the hold starts: 2 seconds at scale 2 wait for
                   // 1 second, and a later change of scale does not alter this wait.
                   const float hold = darkTime.waitTime > 0 ? darkTime.waitTime / self->m_TimeScale : 0.0f;
                   self->CallWaitForSeconds(hold, Done([self, generation, fadeIn] {
                                              // A stale wait stays silent, as a newer Dark has
                                              // already called m_DarkHold and End has dropped it.
                                              if (self && self->m_DarkGeneration == generation) fadeIn.Call();
                                            }));
                 }));
}

LUMEVA_COMPONENT_DEFINE(AdventureFadeController, "Tarsk.Scenes.Adventure.AdventureFadeController", m_AllFade, m_TextLessFade, m_CharacterLessFade);

// ---- animated effects ----

void AdventureAnimatedEffect::SetTimeScale(float scale) {
  if (m_AnimPlayer) m_AnimPlayer->SetSpeed(scale > 0 ? scale : 1.0f);
}

void AdventureAnimatedEffect::PlayState(int state, Done onEnded) {
  CutOff();
  // Without a player or a state of this number the play counts as ended.
  if (!m_AnimPlayer || state >= m_AnimPlayer->StateCount()) return onEnded.Call();
  const int generation = ++m_Generation;
  // Stored before Play, so that an end notice given from inside it already finds the callback.
  m_Pending = std::move(onEnded);
  Engine::Ref<AdventureAnimatedEffect> self(this);
  m_AnimPlayer->NotifyEndOnce = Done([self, generation] {
    // An end that belongs to an earlier play must not complete the present one.
    if (!self || self->m_Generation != generation) return;
    std::exchange(self->m_Pending, nullptr).Call();
  });
  m_AnimPlayer->Play(state);
}

// A play cut off by a newer one (or by the end of the story's effects) is told once now.
void AdventureAnimatedEffect::CutOff() {
  ++m_Generation;
  // The notice is switched off before the callback runs, so the animator does not report the old
  // play again.
  if (m_AnimPlayer) m_AnimPlayer->NotifyEndOnce = nullptr;
  std::exchange(m_Pending, nullptr).Call();
}

void AdventureAnimatedEffect::OnDestroy() {
  ++m_Generation;
  // A play still pending at destruction is dropped without a call.
  m_Pending = nullptr;
  FenlowBehaviour::OnDestroy();
}

void AdventureScreenFilter::In(Done onEnded) {
  // Set as the way in starts, not at its end, so PlayOut accepts a filter that is still coming in.
  IsFiltering = true;
  sceneObject()->SetActive(true);
  PlayState(0, std::move(onEnded));
}

void AdventureScreenFilter::Out(Done onEnded) {
  Engine::Ref<AdventureScreenFilter> self(this);
  // State 1 is the way out. If the animator has no such state, PlayState calls back straight away
  // and the filter is still put away.
  PlayState(1, Done([self, onEnded] {
              if (self) {
                self->IsFiltering = false;
                self->sceneObject()->SetActive(false);
              }
              onEnded.Call();
            }));
}

void AdventureScreenFilter::End() { sceneObject()->SetActive(false); }

LUMEVA_COMPONENT_DEFINE(AdventureScreenFilter, "Tarsk.Scenes.Adventure.AdventureScreenFilter", m_AnimPlayer);

void AdventureFlash::Play(Done onEnded) {
  // A running play is told first: its end puts the object away before this one shows it.
  CutOff();
  sceneObject()->SetActive(true);
  Engine::Ref<AdventureFlash> self(this);
  PlayState(0, Done([self, onEnded] {
              if (self) self->sceneObject()->SetActive(false);
              onEnded.Call();
            }));
}

LUMEVA_COMPONENT_DEFINE(AdventureFlash, "Tarsk.Scenes.Adventure.AdventureFlash", m_AnimPlayer);

void AdventureTelop::Play(const std::string& text, Done onEnded) {
  // Must come before SetActive(true): a play that is cut off runs its end callback, which makes
  // the object inactive. The CutOff within PlayState then has nothing left to tell.
  CutOff();
  sceneObject()->SetActive(true);
  if (m_Text) m_Text->SetText(text);
  Engine::Ref<AdventureTelop> self(this);
  PlayState(0, Done([self, onEnded] {
              if (self) self->sceneObject()->SetActive(false);
              onEnded.Call();
            }));
}

LUMEVA_COMPONENT_DEFINE(AdventureTelop, "Tarsk.Scenes.Adventure.AdventureTelop", m_AnimPlayer, m_Text);

// ---- preloads ----

Done PreloadTracker::Begin(std::size_t count, Done onComplete) {
  Cancel();
  auto run = std::make_shared<Run>();
  // One more than the loads, for the caller's closing call: with 2 names it starts at 3, and it
  // takes both answers and that call to reach 0.
  run->remaining = count + 1;
  run->done = std::move(onComplete);
  m_Run = run;
  // Pending loads hold the run weakly and m_Run owns it, so once a run is cancelled and released
  // their late answers do nothing.
  std::weak_ptr<Run> weak = run;
  Done one([weak] {
    auto r = weak.lock();
    if (!r || r->remaining == 0) return;
    // r keeps the run alive while done is called, even if done begins or cancels a preload.
    if (--r->remaining == 0) std::exchange(r->done, nullptr).Call();
  });
  return one;
}

// The preload running is cut off: its caller is told once now, its later loads ignored.
void PreloadTracker::Cancel() {
  auto run = std::exchange(m_Run, nullptr);
  if (!run || run->remaining == 0) return;
  // Set to 0 first, so that an answer arriving while the callback runs is ignored.
  run->remaining = 0;
  std::exchange(run->done, nullptr).Call();
}

// ---- filters ----

void AdventureFilterController::Init() {
  m_TimeScale = 1.0f;
  DestroyFilters();
  m_FilterTypes.clear();
  m_LoadOrder.clear();
  for (auto type : {SCREEN_FILTER_TYPE::ALL, SCREEN_FILTER_TYPE::FRONT, SCREEN_FILTER_TYPE::BACK}) {
    // Indexing creates the key. PreLoad passes over types without one, so Init must run before it,
    // and again after End, which clears the keys.
    m_FilterTypes[type];
    m_LoadOrder[type];
  }
}

Engine::RectTransform* AdventureFilterController::Root(SCREEN_FILTER_TYPE type) const {
  switch (type) {
    case SCREEN_FILTER_TYPE::ALL: return m_AllRoot.Get();
    case SCREEN_FILTER_TYPE::FRONT: return m_FrontRoot.Get();
    case SCREEN_FILTER_TYPE::BACK: return m_BackRoot.Get();
    default: return nullptr;
  }
}

// Keeps the type keys, so that PreLoad can fill the lists again directly.
void AdventureFilterController::DestroyFilters() {
  for (auto& [type, filters] : m_FilterTypes) DestroyAll(filters);
  for (auto& [type, names] : m_LoadOrder) names.clear();
}

void AdventureFilterController::PreLoad(const FilterList& filterList, Done onComplete) {
  DestroyFilters();
  std::size_t count = 0;
  // Must use the same test as the loading loop below: counting a name that is not loaded would
  // leave the preload waiting for an answer that does not come.
  for (const auto& [type, names] : filterList)
    if (m_FilterTypes.count(type) != 0) count += names.size();
  Done one = m_Preload.Begin(count, std::move(onComplete));
  Engine::Ref<AdventureFilterController> self(this);
  for (const auto& [type, names] : filterList) {
    if (m_FilterTypes.count(type) == 0) continue;
    for (const auto& name : names) {
      const SCREEN_FILTER_TYPE t = type;
      LoadEffect<AdventureScreenFilter>(this, ASSET_PATH, name, Root(type),
                                        System::Action<AdventureScreenFilter*>([self, t, name, one](AdventureScreenFilter* filter) {
                                          if (self && filter != nullptr) {
                                            auto& list = self->m_FilterTypes[t];
                                            // For a name listed twice the new filter replaces the
                                            // old one, and the name keeps its first place in the
                                            // load order instead of entering it again.
                                            if (list.count(name) != 0 && list[name]) Engine::Object::Destroy(list[name]->sceneObject());
                                            else self->m_LoadOrder[t].push_back(name);
                                            list[name] = filter;
                                          }
                                          one.Call();
                                        }));
    }
  }
  // Closing call for the extra count; with no filters to load it completes the preload.
  one.Call();
}

AdventureScreenFilter* AdventureFilterController::Find(SCREEN_FILTER_TYPE type, const std::string& filterName) const {
  // Looked up with find, so that asking for an unknown type or name adds no entry and gives null.
  auto t = m_FilterTypes.find(type);
  if (t == m_FilterTypes.end()) return nullptr;
  auto f = t->second.find(filterName);
  return f == t->second.end() ? nullptr : f->second.Get();
}

void AdventureFilterController::PlayIn(SCREEN_FILTER_TYPE type, const std::string& filterName, Done onComplete) {
  AdventureScreenFilter* filter = Find(type, filterName);
  if (filter == nullptr) return onComplete.Call();
  filter->In(std::move(onComplete));
}

void AdventureFilterController::PlayOut(SCREEN_FILTER_TYPE type, const std::string& filterName, Done onComplete) {
  AdventureScreenFilter* filter = Find(type, filterName);
  // A filter that is not in has nothing to play out, so its caller is told at once.
  if (filter == nullptr || !filter->IsFiltering) return onComplete.Call();
  filter->Out(std::move(onComplete));
}

void AdventureFilterController::PlayOutAll(SCREEN_FILTER_TYPE type, Done onComplete) {
  auto order = m_LoadOrder.find(type);
  if (order == m_LoadOrder.end()) return onComplete.Call();
  auto names = std::make_shared<std::vector<std::string>>();
  for (const auto& name : order->second)
    if (auto* filter = Find(type, name); filter != nullptr && filter->IsFiltering) names->push_back(name);
  // PlayOutNext takes names from the back, so the reversal restores the load order: with A, B and
  // C in, the list becomes C, B, A and A goes first.
  std::reverse(names->begin(), names->end());
  PlayOutNext(type, std::move(names), std::move(onComplete));
}

// One filter after the other; the names are taken before each plays, so a filter's end never
// reads the list it came from after that was given up.
void AdventureFilterController::PlayOutNext(SCREEN_FILTER_TYPE type, std::shared_ptr<std::vector<std::string>> names, Done onComplete) {
  while (!names->empty()) {
    const std::string name = std::move(names->back());
    names->pop_back();
    // Looked up again by name, since the filter may have been destroyed or played out while an
    // earlier one ran; such names are skipped.
    AdventureScreenFilter* filter = Find(type, name);
    if (filter == nullptr || !filter->IsFiltering) continue;
    Engine::Ref<AdventureFilterController> self(this);
    filter->Out(Done([self, type, names, onComplete] {
      // Without the controller the remaining filters cannot be looked up, so the caller is told
      // now.
      if (!self) return onComplete.Call();
      self->PlayOutNext(type, names, onComplete);
    }));
    // Leaves after starting one filter; its callback comes back here for the next name, and the
    // shared list carries what is left.
    return;
  }
  onComplete.Call();
}

void AdventureFilterController::End() {
  // Cancelled first, so that a caller still waiting for the preload is told before the filters go.
  m_Preload.Cancel();
  DestroyFilters();
  m_FilterTypes.clear();
  m_LoadOrder.clear();
}

void AdventureFilterController::OnDestroy() {
  DestroyFilters();
  FenlowBehaviour::OnDestroy();
}

LUMEVA_COMPONENT_DEFINE(AdventureFilterController, "Tarsk.Scenes.Adventure.AdventureFilterController", m_AllRoot, m_FrontRoot, m_BackRoot);

// ---- flashes ----

void AdventureFlashController::PreLoad(const std::vector<std::string>& flashNameList, Done onComplete) {
  // The true passes the controller's time scale on to a flash as it is loaded, so flashes loaded
  // after SetTimeScale follow it too.
  PreLoadNamed(this, ASSET_PATH, flashNameList, m_FlashRoot.Get(), &AdventureFlashController::m_FlashList, m_Preload, true,
               std::move(onComplete));
}

AdventureFlash* AdventureFlashController::Find(const std::string& flashName) const { return FindNamed(m_FlashList, flashName); }

void AdventureFlashController::Play(const std::string& flashName, Done onComplete) {
  AdventureFlash* flash = Find(flashName);
  // A flash that was not loaded counts as played.
  if (flash == nullptr) return onComplete.Call();
  flash->Play(std::move(onComplete));
}

void AdventureFlashController::SetTimeScale(float scale) {
  m_TimeScale = scale;
  SetAllTimeScale(m_FlashList, scale);
}

void AdventureFlashController::End() {
  m_Preload.Cancel();
  DestroyAll(m_FlashList);
}

void AdventureFlashController::OnDestroy() {
  DestroyAll(m_FlashList);
  FenlowBehaviour::OnDestroy();
}

LUMEVA_COMPONENT_DEFINE(AdventureFlashController, "Tarsk.Scenes.Adventure.AdventureFlashController", m_FlashRoot);

// ---- telops ----

void AdventureTelopController::PreLoad(const std::vector<std::string>& telopNameList, Done onComplete) {
  // A telop keeps its animation's own speed until the next SetTimeScale.
  PreLoadNamed(this, ASSET_PATH, telopNameList, m_TelopRoot.Get(), &AdventureTelopController::m_TelopList, m_Preload, false,
               std::move(onComplete));
}

AdventureTelop* AdventureTelopController::Find(const std::string& telopName) const { return FindNamed(m_TelopList, telopName); }

void AdventureTelopController::Play(const std::string& telopName, const std::string& telopText, Done onComplete) {
  AdventureTelop* telop = Find(telopName);
  if (telop == nullptr) return onComplete.Call();
  telop->Play(telopText, std::move(onComplete));
}

void AdventureTelopController::SetTimeScale(float scale) {
  m_TimeScale = scale;
  SetAllTimeScale(m_TelopList, scale);
}

void AdventureTelopController::End() {
  m_Preload.Cancel();
  DestroyAll(m_TelopList);
}

void AdventureTelopController::OnDestroy() {
  DestroyAll(m_TelopList);
  FenlowBehaviour::OnDestroy();
}

LUMEVA_COMPONENT_DEFINE(AdventureTelopController, "Tarsk.Scenes.Adventure.AdventureTelopController", m_TelopRoot);

// ---- screen shake ----

void AdventureScreenController::Shake(SHAKE_DIRECTION direction, float strength, float duration, Done onEnded) {
  // Empty targets are left out; if none remains, ShakeMotion calls back at once.
  std::vector<Engine::RectTransform*> targets;
  for (const auto& t : m_ShakeTargetRoot)
    if (t) targets.push_back(t.Get());
  m_Shake.Start(std::move(targets), direction, strength, duration, std::move(onEnded));
}

// Scaled frame by frame, so a new time scale also changes a shake already running.
void AdventureScreenController::Update() { m_Shake.Advance(Engine::Time::deltaTime() * m_TimeScale); }

LUMEVA_COMPONENT_DEFINE(AdventureScreenController, "Tarsk.Scenes.Adventure.AdventureScreenController", m_ShakeTargetRoot);

// ---- bokeh ----

void MaterialInstance::Instanciate() {
  // Copies once: while a copy exists, later calls leave it as it is. Settings such as the blur
  // radius go to the copy and not to the shared source.
  if (m_org && !m_instance) m_instance = Engine::Material::Copy(m_org.Get());
}

// Makes the copy on first use if Instanciate was not called before; null when there is no source.
Engine::Material* MaterialInstance::Instance() {
  Instanciate();
  return m_instance.Get();
}

void MaterialInstance::Dispose() {
  // Destroys the copy, which this object owns, and leaves the source; a later Instance call makes
  // a new copy.
  if (auto* copy = m_instance.Get()) Engine::Object::DestroyImmediate(copy);
  m_instance = nullptr;
}

// A plan lists the divisor of each texture and the steps between them, which run in order. The two
// blurs pass the picture between two textures of one size, so that no pass reads the texture it
// writes. The plans are static, so the returned reference stays valid.
const AdventureBokehEffect::Plan& AdventureBokehEffect::PlanOf(BOKEH_LEVEL level) {
  using P = Pass;
  // Textures: 0 and 1 at half size, 2 and 3 at a quarter, 4 and 5 at an eighth.
  static const Plan level1{{2, 2}, {{SOURCE, 0, P::DownSampling}, {0, 1, P::Horizontal}, {1, DESTINATION, P::Vertical}}};
  // Blurs at half size in 0 and 1, shrinks that result into 2, then blurs at a quarter in 2 and 3;
  // the last vertical pass writes to the destination.
  static const Plan level2{{2, 2, 4, 4},
                           {{SOURCE, 0, P::DownSampling},
                            {0, 1, P::Horizontal},
                            {1, 0, P::Vertical},
                            {0, 2, P::DownSampling},
                            {2, 3, P::Horizontal},
                            {3, DESTINATION, P::Vertical}}};
  // Goes on where level 2 stops: the quarter-size blur returns to 2 and is shrunk once more, into
  // 4, for a third blur at an eighth.
  static const Plan level3{{2, 2, 4, 4, 8, 8},
                           {{SOURCE, 0, P::DownSampling},
                            {0, 1, P::Horizontal},
                            {1, 0, P::Vertical},
                            {0, 2, P::DownSampling},
                            {2, 3, P::Horizontal},
                            {3, 2, P::Vertical},
                            {2, 4, P::DownSampling},
                            {4, 5, P::Horizontal},
                            {5, DESTINATION, P::Vertical}}};
  switch (level) {
    case BOKEH_LEVEL::LEVEL_1: return level1;
    case BOKEH_LEVEL::LEVEL_2: return level2;
    // Values other than the first two levels get the longest plan.
    default: return level3;
  }
}

void AdventureBokehEffect::SetMaterials(Engine::Material* downSampling, Engine::Material* verticalBlur, Engine::Material* horizontalBlur) {
  m_downSampling.SetSource(downSampling);
  m_verticalBlur.SetSource(verticalBlur);
  m_horizontalBlur.SetSource(horizontalBlur);
}

void AdventureBokehEffect::SetStageMaterials() {
  // Shared by all effects and made when first needed; a material is made again whenever its Ref is
  // empty.
  static Engine::Ref<Engine::Material> down, vertical, horizontal;
  auto blur = [](Engine::Ref<Engine::Material>& m, Engine::Vector4 direction) {
    if (m) return;
    m = Engine::Material::CreateWithShader("Hidden/DirectionalBlur");
    m->SetVector("_Direction", direction);
  };
  if (!down) down = Engine::Material::Create("AdventureBokeh/DownSampling");
  // One shader serves both blurs: the direction vector sets the axis, y here and x below.
  blur(vertical, {0, 1, 0, 0});
  blur(horizontal, {1, 0, 0, 0});
  SetMaterials(down.Get(), vertical.Get(), horizontal.Get());
}

void AdventureBokehEffect::SetBlurRadius(float radius) {
  // The radius goes to this effect's copies, so effects with different radii do not disturb each
  // other. A missing material is skipped.
  for (auto pass : {Pass::Vertical, Pass::Horizontal})
    if (auto* blur = MaterialOf(pass)) blur->SetFloat("_Blur", radius);
}

void AdventureBokehEffect::Init() {
  m_downSampling.Instanciate();
  m_verticalBlur.Instanciate();
  m_horizontalBlur.Instanciate();
}

Engine::Material* AdventureBokehEffect::MaterialOf(Pass pass) {
  switch (pass) {
    case Pass::DownSampling: return m_downSampling.Instance();
    case Pass::Horizontal: return m_horizontalBlur.Instance();
    default: return m_verticalBlur.Instance();
  }
}

void AdventureBokehEffect::Apply(const Engine::Texture& source, Engine::RenderTexture& destination) {
  const Plan& plan = PlanOf(m_bokehLevel);
  // At most six borrowed textures; nothing is allocated per frame.
  std::array<Engine::RenderTexture*, 6> borrowed{};
  // Texture i of the plan lies at borrowed[i]; places past the plan's count stay null, and no step
  // of that plan names them.
  for (std::size_t i = 0; i < plan.Divisions.size(); ++i) borrowed[i] = GetTemporaryTexture(plan.Divisions[i]);
  for (const Step& step : plan.Steps) {
    // SOURCE and DESTINATION stand for the two arguments and are not places in the array, so they
    // are tested before indexing.
    const Engine::Texture& from = step.From == SOURCE ? source : *borrowed[static_cast<std::size_t>(step.From)];
    Engine::RenderTexture& to = step.To == DESTINATION ? destination : *borrowed[static_cast<std::size_t>(step.To)];
    Engine::BlitTexture(from, to, MaterialOf(step.With));
  }
  // Given back after the last step, since later steps read what earlier ones wrote.
  for (std::size_t i = 0; i < plan.Divisions.size(); ++i) Engine::RenderTexture::ReleaseTemporary(borrowed[i]);
}

void AdventureBokehEffect::Record(Engine::CommandBuffer& buffer, Engine::RenderTexture* destination) {
  constexpr int kFirstId = 0x0B0E;
  const Plan& plan = PlanOf(m_bokehLevel);
  // Emptied first, so that recording again after a level change replaces the old passes.
  buffer.Clear();
  for (std::size_t i = 0; i < plan.Divisions.size(); ++i)
    buffer.GetTemporaryRT(kFirstId + static_cast<int>(i), GetTextureWidth(plan.Divisions[i]), GetTextureHeight(plan.Divisions[i]));
  // Turns a plan index into a render target. With no destination the result goes back into the
  // current frame, which works because the last pass reads a temporary texture and not the frame.
  auto target = [&](int index) -> Engine::RenderTargetIdentifier {
    if (index == SOURCE) return Engine::RenderTargetIdentifier::CurrentFrame();
    if (index == DESTINATION)
      return destination != nullptr ? Engine::RenderTargetIdentifier(destination) : Engine::RenderTargetIdentifier::CurrentFrame();
    return {kFirstId + index};
  };
  for (const Step& step : plan.Steps) buffer.Blit(target(step.From), target(step.To), MaterialOf(step.With));
  for (std::size_t i = 0; i < plan.Divisions.size(); ++i) buffer.ReleaseTemporaryRT(kFirstId + static_cast<int>(i));
}

void AdventureBokehEffect::Dispose() {
  m_downSampling.Dispose();
  m_verticalBlur.Dispose();
  m_horizontalBlur.Dispose();
}

Engine::Texture2D* AdventureInstantPostEffect::Render() {
  if (!m_Camera) return nullptr;
  // The camera draws at full size; the effect writes the snapshot's target.
  Engine::RenderTexture* drawn = AdventureBokehEffect::GetTemporaryTexture(1);
  Engine::RenderTexture* target = GetTargetTemporaryRenderTexture();
  m_Camera->setTargetTexture(drawn);
  m_Camera->Render();
  if (target) ApplyEffect(*drawn, *target);
  // Destroys the picture returned by the previous call, so a caller must not use that one past the
  // next Render.
  ReleaseResultImage();
  if (target) m_resultImage = target->ToTexture2D();
  // The camera must let go of the texture before it is released below.
  m_Camera->setTargetTexture(nullptr);
  if (target) ReleaseTemporaryTexture(target);
  ReleaseTemporaryTexture(drawn);
  // Switches itself off, so that one call makes one picture; the result is null if there was no
  // target.
  setEnabled(false);
  return m_resultImage.Get();
}

void AdventureInstantPostEffect::ReleaseResultImage() {
  if (auto* image = m_resultImage.Get()) Engine::Object::DestroyImmediate(image);
  m_resultImage = nullptr;
}

void AdventureInstantPostEffect::OnDestroy() {
  ReleaseResultImage();
  FenlowBehaviour::OnDestroy();
}

void AdventureBokehPostEffect::Awake() {
  AdventureInstantPostEffect::Awake();
  m_Camera = sceneObject()->GetComponent<Engine::Camera>();
  // The order matters: the sources must be set before Init copies them, and the radius is then
  // written to the copies.
  m_effect.SetStageMaterials();
  // A level outside 0 to 2 is brought to the nearer end before the cast, so 5 becomes 2.
  m_effect.ChangeLevel(static_cast<BOKEH_LEVEL>(std::clamp(m_Level, 0, 2)));
  m_effect.Init();
  m_effect.SetBlurRadius(m_BlurRadius);
}

void AdventureBokehPostEffect::EnableAt(BOKEH_LEVEL level) {
  m_effect.ChangeLevel(level);
  // An enabled component gets no further OnEnable, so the new level is recorded here; otherwise
  // setEnabled leads to OnEnable, which calls Attach.
  if (enabled()) Attach();
  else setEnabled(true);
}

void AdventureBokehCamera::EnableBokehCamera(std::string_view offset) {
  // Words other than "A" and "B", the empty one included, give LEVEL_3.
  EnableBokehCamera(offset == "A" ? BOKEH_LEVEL::LEVEL_1 : offset == "B" ? BOKEH_LEVEL::LEVEL_2 : BOKEH_LEVEL::LEVEL_3);
}

// The camera runs the blur on every frame it draws, through one command list recorded once
// per level change.
void AdventureBokehPostEffect::Attach() {
  // There is no camera when a bokeh image works on a RawImage; it blurs in LateUpdate instead.
  if (!m_Camera) return;
  if (!m_Buffer) m_Buffer = Engine::CommandBuffer::Create("AdventureBokeh");
  // Taken off before it is added, so that attaching again does not run the blur twice a frame.
  m_Camera->RemoveCommandBuffer(Engine::CameraEvent::AfterEverything, m_Buffer.Get());
  m_effect.Record(*m_Buffer, nullptr);
  m_Camera->AddCommandBuffer(Engine::CameraEvent::AfterEverything, m_Buffer.Get());
}

void AdventureBokehPostEffect::Detach() {
  if (m_Camera && m_Buffer) m_Camera->RemoveCommandBuffer(Engine::CameraEvent::AfterEverything, m_Buffer.Get());
}

void AdventureBokehPostEffect::OnEnable() {
  AdventureInstantPostEffect::OnEnable();
  Attach();
}

void AdventureBokehPostEffect::OnDisable() {
  Detach();
  AdventureInstantPostEffect::OnDisable();
}

void AdventureBokehPostEffect::OnDestroy() {
  // Off the camera first and released after that, so the camera does not hold a released buffer.
  // The materials go later still, as the recorded passes use them.
  Detach();
  if (auto* buffer = m_Buffer.Get()) buffer->Release();
  m_Buffer = nullptr;
  m_effect.Dispose();
  AdventureInstantPostEffect::OnDestroy();
}

void AdventureBokehImage::Awake() {
  AdventureBokehPostEffect::Awake();
  // With a camera the base class does the blurring and m_Image stays empty, which makes the image
  // steps of the methods below do nothing.
  if (m_Camera) return;
  m_Image = sceneObject()->GetComponent<Engine::RawImage>();
  if (!m_Image) {
    Engine::Log::Warning("adventure: a bokeh image on \"" + sceneObject()->name() + "\" has neither a camera nor a raw image");
    return;
  }
  // Drawn (so that the stage notes what lies behind it) but showing nothing until the blur.
  m_Nothing = Engine::Texture2D::Create(1, 1);
  m_Nothing->SetPixel(0, 0, Engine::Color::clear());
  m_Nothing->Apply();
  m_Image->setTexture(m_Nothing.Get());
}

void AdventureBokehImage::OnEnable() {
  AdventureBokehPostEffect::OnEnable();
  if (!m_Image) return;
  // Each enabling takes a new picture; the blank texture replaces the last blur until the new one
  // is ready.
  m_Image->setTexture(m_Nothing.Get());
  m_Taking = true;
}

void AdventureBokehImage::OnDisable() {
  m_Taking = false;
  if (m_Image) m_Image->setTexture(m_Nothing.Get());
  AdventureBokehPostEffect::OnDisable();
}

// The picture behind the image is there once the stage's last drawing held the image.
void AdventureBokehImage::LateUpdate() {
  AdventureBokehPostEffect::LateUpdate();
  if (!m_Taking || !m_Image) return;
  Engine::RenderTexture* behind = Engine::UIFrame::RenderBehind(m_Image.Get());
  // No picture yet: m_Taking stays set and the next frame tries again.
  if (behind == nullptr) return;
  m_Taking = false;
  // Made once and reused at later enablings; OnDestroy destroys it.
  if (!m_Blurred) m_Blurred = AdventureBokehEffect::CreateResultTexture();
  ApplyEffect(*behind, *m_Blurred);
  // The picture belongs to this method, which destroys it once the blur has read it.
  Engine::Object::DestroyImmediate(behind);
  m_Image->setTexture(m_Blurred.Get());
}

void AdventureBokehImage::OnDestroy() {
  // Taken off before both textures are destroyed; a texture set by other code stays on the image.
  if (m_Image && (m_Image->texture() == m_Blurred.Get() || m_Image->texture() == m_Nothing.Get())) m_Image->setTexture(nullptr);
  if (auto* blurred = m_Blurred.Get()) Engine::Object::DestroyImmediate(blurred);
  if (auto* nothing = m_Nothing.Get()) Engine::Object::DestroyImmediate(nothing);
  m_Blurred = nullptr;
  m_Nothing = nullptr;
  AdventureBokehPostEffect::OnDestroy();
}

LUMEVA_COMPONENT_DEFINE(AdventureInstantPostEffect, "");
LUMEVA_DERIVED_COMPONENT_DEFINE(AdventureBokehPostEffect, AdventureInstantPostEffect, "", m_Level, m_BlurRadius);
LUMEVA_DERIVED_COMPONENT_DEFINE(AdventureBokehCamera, AdventureBokehPostEffect, "Tarsk.Scenes.Adventure.AdventureBokehCamera");
LUMEVA_DERIVED_COMPONENT_DEFINE(AdventureBokehImage, AdventureBokehPostEffect, "Tarsk.Scenes.Adventure.AdventureBokehImage");

}  // namespace Tarsk::Scenes::Adventure
