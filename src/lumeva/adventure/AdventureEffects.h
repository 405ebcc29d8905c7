#pragma once
// The effect layers of the story stage: colour fades over three depths and the dark, screen
// filters (overlays that stay on until taken off), flashes and telops (one-shot overlays), the
// shake of the stage layers, and the bokeh blur of a stage camera or of the stage behind a
// filter's image.
//
// Filters, flashes and telops are object templates ("BundleObjects/Adventure/<Kind>/<name>/<Kind>",
// names only as plain file names) whose looks play on AdventureKeyframes: each animator state
// carries key frames of its objects' alpha, position and scale, and tells its end to the
// AnimatorPlayerLite of the object. Every operation that takes a completion calls it exactly
// once: when its effect ends, at once when there is nothing to play, and at once when a newer
// effect of the same layer (or a newer preload) cuts it off. End() stops everything without
// calling back, as the story is then over.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AnimationCurve.h"
#include "engine/Animator.h"
#include "engine/Material.h"
#include "engine/render/Texture.h"
#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/adventure/AdventureDefine.h"
#include "tarsk/ui/anim/KeyframeClips.h"
#include "system/Delegate.h"

namespace Engine {
class Camera;
class CommandBuffer;
}  // namespace Engine
namespace Tarsk {
class AnimatorPlayerLite;
class TextMeshUI;
}  // namespace Tarsk

namespace Tarsk::Scenes::Adventure {

using Done = System::Action<>;

// The looks of filters, flashes and telops: key frames per animator state (KeyframeClips).
class AdventureKeyframes final : public Tarsk::KeyframeClips {
 public:
  LUMEVA_COMPONENT_DECLARE(AdventureKeyframes);
};

// A shake of some rectangles together: from their rest positions through the offsets (whole
// units) and back, each step lasting the same time. A new shake stops the running one where it
// stands (its caller is told once) and rests at those positions.
class ShakeMotion {
 public:
  void Start(std::vector<Engine::RectTransform*> targets, AdventureDefine::SHAKE_DIRECTION direction, float strength, float duration,
             Done onEnded);
  // Game seconds already scaled by the caller's time scale.
  void Advance(float seconds);
  // Stops without calling back, the targets left where they are.
  void Stop();
  bool IsRunning() const { return static_cast<bool>(m_Done); }

 private:
  void Finish();
  std::vector<Engine::Ref<Engine::RectTransform>> m_Targets;
  std::vector<Engine::Vector2> m_Rest;
  std::vector<Engine::Vector2> m_Offsets;
  float m_Step = 0, m_Elapsed = 0;
  Done m_Done;
};

// One full-layer image that fades.
class AdventureFadeUI final : public Fenlow::FenlowBehaviour {
 public:
  void SetColor(Engine::Color color);
  void FadeIn(float time, std::optional<float> alpha, Done onEnded);
  void FadeOut(float time, std::optional<float> alpha, Done onEnded);
  void FadeIn(Done onEnded) { FadeIn(m_time, std::nullopt, std::move(onEnded)); }
  void FadeOut(Done onEnded) { FadeOut(m_time, std::nullopt, std::move(onEnded)); }
  void SetTimeScale(float scale) { m_TimeScale = scale > 0 ? scale : 1.0f; }
  void End();
  float DefaultAlpha() const { return m_alpha; }
  float CurrentAlpha() const;
  bool IsFading() const { return m_Running; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Start(float from, float to, float time, bool deactivateAtEnd, Done onEnded);
  void SetAlpha(float alpha);

  Engine::Color m_color = Engine::Color::white();
  Engine::Ref<Engine::Image> m_image;
  float m_time = 0.5f;
  float m_alpha = 1.0f;
  float m_TimeScale = 1.0f;
  bool m_Running = false, m_DeactivateAtEnd = false;
  float m_From = 0, m_To = 0, m_Duration = 0, m_Elapsed = 0;
  Done m_OnEnded;

 public:
  LUMEVA_COMPONENT_DECLARE(AdventureFadeUI);
};

// The dark's colour and its three times in seconds.
struct DarkTime {
  Engine::Color color = Engine::Color::black();
  float startTime = 0, waitTime = 0, endTime = 0;
};

class AdventureFadeController final : public Fenlow::FenlowBehaviour {
 public:
  void Init();
  void End();
  void SetTimeScale(float scale);
  void Fade(AdventureDefine::PRODUCTION_FADE_TYPE fadeType, AdventureDefine::PRODUCTION_TYPE productionType, Engine::Color color,
            float fadeTime, std::optional<float> alpha, Done onComplete);
  void Dark(const DarkTime& darkTime, Done onFadeInEnd, Done onEndFadeOut, Done onComplete);
  AdventureFadeUI* Layer(AdventureDefine::PRODUCTION_FADE_TYPE fadeType) const;

 protected:
  void OnDestroy() override;

 private:
  Engine::Ref<AdventureFadeUI> m_AllFade;
  Engine::Ref<AdventureFadeUI> m_TextLessFade;
  Engine::Ref<AdventureFadeUI> m_CharacterLessFade;
  float m_TimeScale = 1.0f;
  // The dark's hold (its caller told once when a new dark cuts it off).
  Done m_DarkHold;
  int m_DarkGeneration = 0;

 public:
  LUMEVA_COMPONENT_DECLARE(AdventureFadeController);
};

// What filters, flashes and telops share: a keyframed look played by its player, state 0 (and
// state 1 for a filter's out), with its end told once.
class AdventureAnimatedEffect : public Fenlow::FenlowBehaviour {
 public:
  void SetTimeScale(float scale);

 protected:
  // Plays `state`; onEnded once at its end, or at once when a newer play cuts it off.
  void PlayState(int state, Done onEnded);
  void CutOff();
  void OnDestroy() override;
  Engine::Ref<Tarsk::AnimatorPlayerLite> m_AnimPlayer;

 private:
  Done m_Pending;
  int m_Generation = 0;
};

class AdventureScreenFilter final : public AdventureAnimatedEffect {
 public:
  void In(Done onEnded);
  void Out(Done onEnded);
  void End();
  bool IsFiltering = false;

 public:
  LUMEVA_COMPONENT_DECLARE(AdventureScreenFilter);
};

class AdventureFlash final : public AdventureAnimatedEffect {
 public:
  void Play(Done onEnded);

 public:
  LUMEVA_COMPONENT_DECLARE(AdventureFlash);
};

class AdventureTelop final : public AdventureAnimatedEffect {
 public:
  void Play(const std::string& text, Done onEnded);
  Tarsk::TextMeshUI* Text() const { return m_Text.Get(); }

 private:
  Engine::Ref<Tarsk::TextMeshUI> m_Text;

 public:
  LUMEVA_COMPONENT_DECLARE(AdventureTelop);
};

// Gives the graphic of its object the engine's one-direction blur: a graphic without a picture
// then shows what is drawn behind it blurred along `m_Direction` by `m_Radius` pixels (a
// filter's alpha blends that over the sharp stage). The material is its own, made when it wakes.
class AdventureDirectionalBlur final : public Fenlow::FenlowBehaviour {
 public:
  static constexpr const char* SHADER = "Hidden/DirectionalBlur";
  Engine::Material* BlurMaterial() const { return m_Material.Get(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::Vector2 m_Direction{1.0f, 0.0f};
  float m_Radius = 12.0f;
  Engine::Ref<Engine::Material> m_Material;

 public:
  LUMEVA_COMPONENT_DECLARE(AdventureDirectionalBlur);
};

// Counts the loads of one preload; a newer preload completes the older one at once.
class PreloadTracker {
 public:
  // Starts a preload of `count` loads; the returned call reports one of them.
  Done Begin(std::size_t count, Done onComplete);
  void Cancel();

 private:
  struct Run {
    std::size_t remaining = 0;
    Done done;
  };
  std::shared_ptr<Run> m_Run;
};

class AdventureFilterController final : public Fenlow::FenlowBehaviour {
 public:
  static constexpr const char* ASSET_PATH = "BundleObjects/Adventure/Filter/{0}/Filter";
  using FilterList = std::map<AdventureDefine::SCREEN_FILTER_TYPE, std::vector<std::string>>;
  void Init();
  void PreLoad(const FilterList& filterList, Done onComplete);
  void PlayIn(AdventureDefine::SCREEN_FILTER_TYPE type, const std::string& filterName, Done onComplete);
  void PlayOut(AdventureDefine::SCREEN_FILTER_TYPE type, const std::string& filterName, Done onComplete);
  void PlayOutAll(AdventureDefine::SCREEN_FILTER_TYPE type, Done onComplete);
  void SetTimeScale(float scale) { m_TimeScale = scale; }
  void End();
  AdventureScreenFilter* Find(AdventureDefine::SCREEN_FILTER_TYPE type, const std::string& filterName) const;

 protected:
  void OnDestroy() override;

 private:
  Engine::RectTransform* Root(AdventureDefine::SCREEN_FILTER_TYPE type) const;
  void DestroyFilters();
  void PlayOutNext(AdventureDefine::SCREEN_FILTER_TYPE type, std::shared_ptr<std::vector<std::string>> names, Done onComplete);

  Engine::Ref<Engine::RectTransform> m_AllRoot, m_FrontRoot, m_BackRoot;
  // Per type: the filters by name, and their names in the order their templates arrived.
  std::map<AdventureDefine::SCREEN_FILTER_TYPE, std::map<std::string, Engine::Ref<AdventureScreenFilter>>> m_FilterTypes;
  std::map<AdventureDefine::SCREEN_FILTER_TYPE, std::vector<std::string>> m_LoadOrder;
  float m_TimeScale = 1.0f;
  PreloadTracker m_Preload;

 public:
  LUMEVA_COMPONENT_DECLARE(AdventureFilterController);
};

class AdventureFlashController final : public Fenlow::FenlowBehaviour {
 public:
  static constexpr const char* ASSET_PATH = "BundleObjects/Adventure/Flash/{0}/Flash";
  void Init() { m_TimeScale = 1.0f; }
  void PreLoad(const std::vector<std::string>& flashNameList, Done onComplete);
  void Play(const std::string& flashName, Done onComplete);
  void SetTimeScale(float scale);
  float TimeScale() const { return m_TimeScale; }
  void End();
  AdventureFlash* Find(const std::string& flashName) const;

 protected:
  void OnDestroy() override;

 private:
  Engine::Ref<Engine::Transform> m_FlashRoot;
  std::map<std::string, Engine::Ref<AdventureFlash>> m_FlashList;
  float m_TimeScale = 1.0f;
  PreloadTracker m_Preload;

 public:
  LUMEVA_COMPONENT_DECLARE(AdventureFlashController);
};

class AdventureTelopController final : public Fenlow::FenlowBehaviour {
 public:
  static constexpr const char* ASSET_PATH = "BundleObjects/Adventure/Telop/{0}/Telop";
  void Init() { m_TimeScale = 1.0f; }
  void PreLoad(const std::vector<std::string>& telopNameList, Done onComplete);
  void Play(const std::string& telopName, const std::string& telopText, Done onComplete);
  void SetTimeScale(float scale);
  float TimeScale() const { return m_TimeScale; }
  void End();
  AdventureTelop* Find(const std::string& telopName) const;

 protected:
  void OnDestroy() override;

 private:
  Engine::Ref<Engine::Transform> m_TelopRoot;
  std::map<std::string, Engine::Ref<AdventureTelop>> m_TelopList;
  float m_TimeScale = 1.0f;
  PreloadTracker m_Preload;

 public:
  LUMEVA_COMPONENT_DECLARE(AdventureTelopController);
};

// Shakes the stage layers together.
class AdventureScreenController final : public Fenlow::FenlowBehaviour {
 public:
  void Init() { m_TimeScale = 1.0f; }
  void Shake(AdventureDefine::SHAKE_DIRECTION direction, float strength, float duration, Done onEnded);
  void SetTimeScale(float scale) { m_TimeScale = scale > 0 ? scale : 1.0f; }
  void End() { m_Shake.Stop(); }
  void PreLoad(Done onComplete) { onComplete.Call(); }
  bool IsShaking() const { return m_Shake.IsRunning(); }

 protected:
  void Update() override;
  void OnDestroy() override { m_Shake.Stop(); }

 private:
  std::vector<Engine::Ref<Engine::RectTransform>> m_ShakeTargetRoot;
  float m_TimeScale = 1.0f;
  ShakeMotion m_Shake;

 public:
  LUMEVA_COMPONENT_DECLARE(AdventureScreenController);
};

// ---- bokeh ----

FENLOW_ENUM(BOKEH_LEVEL, std::int32_t, LEVEL_1 = 0, LEVEL_2 = 1, LEVEL_3 = 2);

// A private copy of a material, made on first use, so the source is never changed.
class MaterialInstance {
 public:
  MaterialInstance() = default;
  explicit MaterialInstance(Engine::Material* source) : m_org(source) {}
  MaterialInstance(const MaterialInstance&) = delete;
  MaterialInstance& operator=(const MaterialInstance&) = delete;
  ~MaterialInstance() { Dispose(); }
  void SetSource(Engine::Material* source) { m_org = source; }
  void Instanciate();
  Engine::Material* Instance();
  bool HasInstance() const { return static_cast<bool>(m_instance); }
  void Dispose();

 private:
  Engine::Ref<Engine::Material> m_org;
  Engine::Ref<Engine::Material> m_instance;
};

// Down-samples and blurs a picture in one, two or three halvings. Every intermediate target is
// borrowed from the pool of temporary render textures and given back in the same call.
class AdventureBokehEffect {
 public:
  static constexpr int BASE_WIDTH = 1920, BASE_HEIGHT = 1080;
  // Where a blit reads and writes: the source, the destination or a borrowed texture by index.
  static constexpr int SOURCE = -1, DESTINATION = -2;
  enum class Pass : std::uint8_t { DownSampling, Horizontal, Vertical };
  struct Step {
    int From, To;
    Pass With;
  };
  // The passes of a level, in order, and the division of every borrowed texture.
  struct Plan {
    std::vector<int> Divisions;
    std::vector<Step> Steps;
  };
  static const Plan& PlanOf(BOKEH_LEVEL level);

  void SetMaterials(Engine::Material* downSampling, Engine::Material* verticalBlur, Engine::Material* horizontalBlur);
  // The stage's materials: a plain copy for the down-sampling and the engine's one-direction
  // blur along y and along x (shared sources, made once; the effect blurs through its copies).
  void SetStageMaterials();
  void Init();
  // The radius of both blurs, in texels of the texture each pass reads (on the copies).
  void SetBlurRadius(float radius);
  void ChangeLevel(BOKEH_LEVEL level) { m_bokehLevel = level; }
  BOKEH_LEVEL Level() const { return m_bokehLevel; }
  void Apply(const Engine::Texture& source, Engine::RenderTexture& destination);
  // The same passes, recorded on a camera's command list (the camera's frame is the source and
  // the destination is `destination`, or the frame itself when none).
  void Record(Engine::CommandBuffer& buffer, Engine::RenderTexture* destination);
  Engine::Material* MaterialOf(Pass pass);
  void Dispose();

  static int GetTextureWidth(int division) { return division == 0 ? 0 : BASE_WIDTH / division; }
  static int GetTextureHeight(int division) { return division == 0 ? 0 : BASE_HEIGHT / division; }
  static Engine::RenderTexture* GetTemporaryTexture(int division) {
    return Engine::RenderTexture::GetTemporary(GetTextureWidth(division), GetTextureHeight(division), 0);
  }
  static Engine::RenderTexture* CreateTexture(int division) {
    return Engine::RenderTexture::Create(GetTextureWidth(division), GetTextureHeight(division), 0);
  }
  static Engine::RenderTexture* CreateResultTexture() { return CreateTexture(8); }

 private:
  MaterialInstance m_downSampling, m_verticalBlur, m_horizontalBlur;
  BOKEH_LEVEL m_bokehLevel = BOKEH_LEVEL::LEVEL_1;
};

// A camera post-effect that can also render one snapshot of its camera on request.
class AdventureInstantPostEffect : public Fenlow::FenlowBehaviour {
 public:
  // Draws the camera once into a full-size temporary texture with the effect enabled, keeps
  // the effect's output as the snapshot and returns it. The component is left disabled and the
  // camera without a target, and every borrowed texture is given back.
  Engine::Texture2D* Render();
  Engine::Texture2D* ResultImage() const { return m_resultImage.Get(); }

  // Temporary render textures (always without depth buffer).
  static Engine::RenderTexture* GetTemporaryTexture(int width, int height) { return Engine::RenderTexture::GetTemporary(width, height, 0); }
  static void ReleaseTemporaryTexture(Engine::RenderTexture* texture) { Engine::RenderTexture::ReleaseTemporary(texture); }

 protected:
  // Where a snapshot is rendered into (borrowed; Render gives it back).
  virtual Engine::RenderTexture* GetTargetTemporaryRenderTexture() = 0;
  virtual void ApplyEffect(const Engine::Texture& source, Engine::RenderTexture& destination) = 0;
  void ReleaseResultImage();
  void OnDestroy() override;

  Engine::Ref<Engine::Camera> m_Camera;

 private:
  Engine::Ref<Engine::Texture2D> m_resultImage;

 public:
  LUMEVA_COMPONENT_DECLARE(AdventureInstantPostEffect);
};

// The bokeh on a stage camera: while enabled, every frame the camera draws is blurred before
// it is shown; Render() makes one blurred 240 x 135 snapshot. The camera and image forms
// behave the same on a camera; the stage's assets decide which cameras carry them and when.
// The story stage itself is drawn by no camera (its canvas is an overlay), so the image form
// also works on a raw image of the stage: see AdventureBokehImage.
class AdventureBokehPostEffect : public AdventureInstantPostEffect {
 public:
  AdventureBokehEffect& Effect() { return m_effect; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  Engine::RenderTexture* GetTargetTemporaryRenderTexture() override { return AdventureBokehEffect::GetTemporaryTexture(8); }
  void ApplyEffect(const Engine::Texture& source, Engine::RenderTexture& destination) override { m_effect.Apply(source, destination); }
  // Sets the level and enables the component (recording the blur again when it is on already).
  void EnableAt(BOKEH_LEVEL level);

 private:
  void Attach();
  void Detach();

  std::int32_t m_Level = 0;
  float m_BlurRadius = 2.5f;
  AdventureBokehEffect m_effect;
  Engine::Ref<Engine::CommandBuffer> m_Buffer;

 public:
  LUMEVA_COMPONENT_DECLARE(AdventureBokehPostEffect);
};

class AdventureBokehCamera final : public AdventureBokehPostEffect {
 public:
  void EnableBokehCamera(BOKEH_LEVEL level) { EnableAt(level); }
  // By offset letter: "A" the first level, "B" the second, any other the third.
  void EnableBokehCamera(std::string_view offset);

 public:
  LUMEVA_COMPONENT_DECLARE(AdventureBokehCamera);
};

// The image form. On a camera it is the camera form. On a raw image of the story stage (no
// camera draws the stage) the rendered picture is what the stage draws behind the image: when
// the image comes on, it takes that picture once the stage has drawn the image (a frame or two
// later), blurs it at its level into its 240 x 135 result and shows the result stretched over
// its rectangle until it goes off; until then it shows nothing. The stage takes no picture per
// frame: the blur is of the stage as it stood when the image came on. The filter template
// FilterBokeh carries it, so a story turns the blur on and off with its filter lines.
class AdventureBokehImage final : public AdventureBokehPostEffect {
 public:
  // The blurred picture shown (none before it was taken, or on a camera).
  Engine::RenderTexture* Blurred() const { return m_Blurred.Get(); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  Engine::Ref<Engine::RawImage> m_Image;
  Engine::Ref<Engine::Texture2D> m_Nothing;
  Engine::Ref<Engine::RenderTexture> m_Blurred;
  bool m_Taking = false;

 public:
  LUMEVA_COMPONENT_DECLARE(AdventureBokehImage);
};

}  // namespace Tarsk::Scenes::Adventure
