/*
 * Runs the adventure's story stage: a StageFace takes the story's commands and either hands them
 * to the view's optional controllers or has the view carry them out itself. The view draws
 * backgrounds and stills from a sprite cache, and characters from per-block state that holds the
 * shown character, its fade, its move and its shake. Character models sit on separate layers with
 * one render camera per block, and a block falls back to a flat picture when no model matches its
 * costume. Update drives the fades, moves and background tweens, whose completions tell the story
 * to go on. Awake must run before the stage is used, because it fills the blocks and creates the
 * talk service and the cameras.
 */
#include "lumeva/adventure/AdventureStageView.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/Time.h"
#include "engine/text/Text.h"
#include "fenlow/text/Utf16.h"
#include "lumeva/adventure/AdventureOverlays.h"
#include "lumeva/adventure/AdventureUtils.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/ui/dialog/SystemDialog.h"
#include "tarsk/ui/nodes/AssetPathLoaders.h"
#include "system/EnumTraits.h"

namespace Lumeva {

namespace {
using namespace Tarsk::Scenes::Adventure;
using namespace Tarsk::Scenes::Adventure::AdventureDefine;

// Accepts an unset reference, so an optional scene object such as the letterbox needs no test at
// the call.
void Show(const Engine::Ref<Engine::SceneObject>& o, bool shown) {
  if (o) o->SetActive(shown);
}

// What this stage does not draw: named in the log, done at once.
void NotDrawn(const std::string& what, const System::Action<>& onComplete) {
  // The completion has to be called even though nothing is drawn: the story waits for it and would
  // stop at this command otherwise.
  Engine::Log::Message("adventure: this stage does not draw " + what + "; it goes on at once");
  onComplete.Call();
}
}  // namespace

// The IAdventureStage face of the view; it reaches the view while it lives.
class AdventureStageView::StageFace final : public IAdventureStage {
 public:
  // Keeps a reference and not a plain pointer, because the face is handed out as a shared pointer
  // and can outlive the view.
  explicit StageFace(AdventureStageView* view) : m_View(view) {}
  // Null once the view is gone, which is why the commands test it first and still call their
  // completions in that case.
  AdventureStageView* V() const { return m_View.Get(); }

  void Init() override {
    if (!V()) return;
    V()->SetVeil(Engine::Color::clear());
    if (auto* c = V()->m_FadeController.Get()) {
      c->Init();
      c->End();
    }
    if (auto* c = V()->m_FilterController.Get()) c->Init();
    if (auto* c = V()->m_FlashController.Get()) c->Init();
    if (auto* c = V()->m_TelopController.Get()) c->Init();
    if (auto* c = V()->m_ScreenController.Get()) c->Init();
    if (auto* c = V()->m_MovieController.Get()) c->Init();
    if (auto* panel = V()->m_AdventureBgUI.Get()) panel->End();
    if (auto* text = V()->m_TextController.Get()) {
      // The settings go in before the text controller's Init, so that Init already finds them
      // there.
      text->SetSettings(V()->m_Settings);
      text->Init();
    }
    V()->InitTalkService();
    // A still left from the scene's layout stays hidden until ShowStill activates it.
    if (V()->m_Still) V()->m_Still->sceneObject()->SetActive(false);
    if (auto* c = V()->m_LocationController.Get()) c->Init();
    if (auto* c = V()->m_TitleController.Get()) c->Init();
  }
  // A stage plays one episode: the characters its preload made and the blocks' cameras live
  // with the stage, so neither the preload drops earlier characters nor the end releases them;
  // the stage's destruction does (OnDestroy).
  void End() override {
    if (!V()) return;
    // The talk service, the controllers and the block shakes are ended here, while loaded sprites,
    // models and render cameras stay until OnDestroy.
    if (V()->m_TalkService) V()->m_TalkService->End();
    if (auto* text = V()->m_TextController.Get()) text->End();
    if (auto* c = V()->m_FadeController.Get()) c->End();
    if (auto* c = V()->m_FilterController.Get()) c->End();
    if (auto* c = V()->m_FlashController.Get()) c->End();
    if (auto* c = V()->m_TelopController.Get()) c->End();
    if (auto* c = V()->m_ScreenController.Get()) c->End();
    if (auto* c = V()->m_MovieController.Get()) c->End();
    if (auto* panel = V()->m_AdventureBgUI.Get()) panel->End();
    for (auto& block : V()->m_Blocks) block.Shake.Stop();
    V()->StopTalking();
    if (auto* c = V()->m_LocationController.Get()) c->End();
    if (auto* c = V()->m_TitleController.Get()) c->End();
  }
  void SetTimeScale(float scale) override {
    if (!V()) return;
    // A zero or negative scale becomes 1, so m_TimeScale stays positive and can be used as a
    // divisor in Scaled. The value is stored first and then passed on, so the controllers and
    // handlers receive the corrected number and not the raw argument.
    V()->m_TimeScale = scale > 0 ? scale : 1.0f;
    if (auto* text = V()->m_TextController.Get()) text->SetTimeScale(V()->m_TimeScale);
    if (auto* c = V()->m_FadeController.Get()) c->SetTimeScale(V()->m_TimeScale);
    if (auto* c = V()->m_FilterController.Get()) c->SetTimeScale(V()->m_TimeScale);
    if (auto* c = V()->m_FlashController.Get()) c->SetTimeScale(V()->m_TimeScale);
    if (auto* c = V()->m_TelopController.Get()) c->SetTimeScale(V()->m_TimeScale);
    if (auto* c = V()->m_ScreenController.Get()) c->SetTimeScale(V()->m_TimeScale);
    if (auto* panel = V()->m_AdventureBgUI.Get()) panel->SetTimeScale(V()->m_TimeScale);
    // Reaches the handlers that exist now. One made later takes m_TimeScale when LoadCharaSkeleton
    // creates it, and ShowChara sets it again when the character is bound to a block.
    for (auto& [id, handler] : V()->m_Handlers) handler->SetTimeScale(V()->m_TimeScale);
    if (auto* c = V()->m_LocationController.Get()) c->SetTimeScale(V()->m_TimeScale);
    if (auto* c = V()->m_TitleController.Get()) c->SetTimeScale(V()->m_TimeScale);
  }
  void PreLoad(const AdvData& data, Done onComplete) override {
    if (!V()) return onComplete.Call();
    std::size_t costumes = 0;
    for (const auto& [id, names] : data.CharaImageIdList) costumes += names.size();
    // Counts the completions to wait for: one per background, still and costume picture, plus four
    // for the filters, the flashes, the telops and the closing call at the end of this method. Two
    // backgrounds, one still and three costumes give 2 + 1 + 3 + 4 = 10. The count must match the
    // calls of one exactly: too high and the preload does not finish, too low and it finishes
    // early.
    auto remaining = std::make_shared<std::size_t>(data.BGIdList.size() + data.StillIdList.size() + costumes + 4);
    // The copies of this callback share one counter through the shared pointer, so whichever load
    // ends last reports the preload as complete.
    Done one([remaining, onComplete] {
      if (--*remaining == 0) onComplete.Call();
    });
    for (const auto& id : data.BGIdList) V()->LoadPicture(false, id, one);
    for (const auto& id : data.StillIdList) V()->LoadPicture(true, id, one);
    for (const auto& [id, names] : data.CharaImageIdList)
      for (const auto& name : names) {
        // The model load has no part in the count, so the preload's completion waits for the
        // costume's picture and not for its model.
        V()->LoadCharaSkeleton(id, name);
        V()->LoadCharaPicture(id, name, Tarsk::FaceType::NORMAL, one);
      }
    auto* filters = V()->m_FilterController.Get();
    filters ? filters->PreLoad(data.ScreenFilterList, one) : one.Call();
    auto* flashes = V()->m_FlashController.Get();
    flashes ? flashes->PreLoad(data.FlashNameList, one) : one.Call();
    auto* telops = V()->m_TelopController.Get();
    telops && !data.TelopNameList.empty() ? telops->PreLoad(data.TelopNameList, one) : one.Call();
    // The fourth fixed count. It is given back after the other loads were started, so loads that
    // finish at once cannot bring the counter to zero while some are still to be requested.
    one.Call();
  }
  void LoadBg(const std::string& id, Done d) override { V() ? V()->LoadPicture(false, id, d) : d.Call(); }
  void ShowBackground(const std::string& id, bool isReset, Done d) override {
    if (!V()) return d.Call();
    // A reset hides the background and completes at once, without loading anything and without the
    // view time that a shown picture waits for.
    if (isReset) {
      ResetBackground();
      return d.Call();
    }
    V()->ShowPicture(false, id, d);
  }
  void ResetBackground() override {
    if (V()) V()->ResetBackgroundImage();
  }
  void ScaleBackground(float scale, float duration, Done d) override {
    // The single scale goes into both components of the target, because the tween works on a
    // vector for scales and offsets alike.
    V() ? V()->TweenBackground(true, {scale, scale}, duration, d) : d.Call();
  }
  void MoveBackground(const MoveBackgroundArgs& args, Done d) override {
    V() ? V()->TweenBackground(false, {args.OffsetX, args.OffsetY}, args.Duration, d) : d.Call();
  }
  void LoadStill(const std::string& id, Done d) override { V() ? V()->LoadPicture(true, id, d) : d.Call(); }
  void ShowStill(const std::string& id, bool isReset, Done d) override {
    if (!V()) return d.Call();
    if (isReset) {
      ResetStill();
      return d.Call();
    }
    V()->ShowPicture(true, id, d);
  }
  void ResetStill() override {
    if (V() && V()->m_Still) V()->m_Still->sceneObject()->SetActive(false);
  }
  void PlayMovie(std::uint32_t id, Done d) override {
    auto* movies = V() ? V()->m_MovieController.Get() : nullptr;
    // Covers both a view that is gone and a stage without a movie controller; in either case the
    // story goes on without the movie.
    if (!movies) return NotDrawn("movie " + std::to_string(id), d);
    movies->Play(id, d);
  }
  void OpenMovieSkipDialog() override {
    if (V()) V()->AskMovieSkip();
  }
  void Fade(PRODUCTION_FADE_TYPE layer, PRODUCTION_TYPE production, Engine::Color color, float seconds, std::optional<float> alpha,
            Done d) override {
    if (!V()) return d.Call();
    if (auto* fades = V()->m_FadeController.Get()) return fades->Fade(layer, production, color, seconds, alpha, d);
    // Without fade layers: the veil covers the stage with the colour, or takes it away.
    Engine::Color shown = color;
    // FADE_IN takes the colour away, so its alpha is 0; another production covers the stage with
    // the given alpha, or fully without one. The veil changes in one step and the completion
    // follows after the scaled time, so the story keeps its timing although no gradual fade is
    // drawn.
    shown.a = production == PRODUCTION_TYPE::FADE_IN ? 0.0f : alpha.value_or(1.0f);
    V()->SetVeil(shown);
    V()->CallWaitForSeconds(V()->Scaled(seconds), d);
  }
  void Dark(const DarkRecord& dark, Done onFadeInEnd, Done d) override {
    if (!V()) {
      onFadeInEnd.Call();
      return d.Call();
    }
    // The fade controller takes the whole transition when there is one; its third argument is an
    // empty callback because this interface reports just the end of the fade-in and the end of the
    // whole.
    if (auto* fades = V()->m_FadeController.Get())
      return fades->Dark({dark.Color, dark.StartTime, dark.WaitTime, dark.EndTime}, onFadeInEnd, Done(), d);
    // Holding the shared face keeps it alive through both waits. It does not keep the view alive,
    // so each step asks V() again before touching it.
    auto self = V()->m_Stage;
    V()->CallWaitForSeconds(V()->Scaled(dark.StartTime), Done([self, dark, onFadeInEnd, d] {
                              if (!self->V()) return d.Call();
                              self->V()->SetVeil(dark.Color);
                              onFadeInEnd.Call();
                              // The wait and end times run as one pause with the veil up. With 1,
                              // 0.5 and 1 seconds at speed 1, the veil appears after 1 second and
                              // goes away at 2.5 seconds.
                              self->V()->CallWaitForSeconds(self->V()->Scaled(dark.WaitTime + dark.EndTime), Done([self, d] {
                                                              if (self->V()) self->V()->SetVeil(Engine::Color::clear());
                                                              d.Call();
                                                            }));
                            }));
  }
  void PlayTelop(const std::string& name, const std::string& text, Done d) override {
    auto* telops = V() ? V()->m_TelopController.Get() : nullptr;
    telops ? telops->Play(name, text, d) : NotDrawn("telop " + name, d);
  }
  void PlayFlash(const std::string& name, Done d) override {
    auto* flashes = V() ? V()->m_FlashController.Get() : nullptr;
    flashes ? flashes->Play(name, d) : NotDrawn("flash " + name, d);
  }
  void ShakeScreen(SHAKE_DIRECTION direction, float strength, float duration, Done d) override {
    auto* screen = V() ? V()->m_ScreenController.Get() : nullptr;
    screen ? screen->Shake(direction, strength, duration, d) : NotDrawn("screen shakes", d);
  }
  void ShowFilter(SCREEN_FILTER_TYPE layer, const std::string& name, Done d) override {
    auto* filters = V() ? V()->m_FilterController.Get() : nullptr;
    filters ? filters->PlayIn(layer, name, d) : NotDrawn("filter " + name, d);
  }
  void HideFilter(SCREEN_FILTER_TYPE layer, const std::string& name, Done d) override {
    auto* filters = V() ? V()->m_FilterController.Get() : nullptr;
    // Nothing to take away without a filter controller, so this completes silently, whereas
    // ShowFilter logs the filter it cannot draw.
    filters ? filters->PlayOut(layer, name, d) : d.Call();
  }
  void HideAllFilters(SCREEN_FILTER_TYPE layer, Done d) override {
    auto* filters = V() ? V()->m_FilterController.Get() : nullptr;
    filters ? filters->PlayOutAll(layer, d) : d.Call();
  }
  void PlayLocation(const std::string& name, Done d) override {
    auto* location = V() ? V()->m_LocationController.Get() : nullptr;
    location ? location->Play(name, d) : NotDrawn("location " + name, d);
  }
  void PlayTitle(const std::string& name, const std::string& number, Done d) override {
    auto* title = V() ? V()->m_TitleController.Get() : nullptr;
    title ? title->Play(name, number, d) : NotDrawn("title " + name, d);
  }
  void ShowCharacter(const ShowCharacterArgs& a, Done d) override { V() ? V()->ShowChara(a, d) : d.Call(); }
  void ResetCharacter(const ShowCharacterArgs& a, Done d) override { V() ? V()->ResetChara(a.BlockNo, d) : d.Call(); }
  void ResetCharacterAll(Done d) override { V() ? V()->ResetAllChara(d) : d.Call(); }
  void MoveCharacter(const MoveCharacterArgs& a, Done d) override { V() ? V()->MoveChara(a, d) : d.Call(); }
  void PlayCharacterMotion(const PlayCharacterMotionArgs& a, Done d) override {
    V() ? V()->PlayCharaMotion(a.BlockNo, a.MotionId, d) : d.Call();
  }
  void PlayCharacterFacial(const PlayCharacterFacialArgs& a, Done d) override {
    V() ? V()->SetCharaFace(a.BlockNo, a.FacialId, a.CloseFacialId, d) : d.Call();
  }
  void ShakeCharacter(const ShakeCharacterArgs& a, Done d) override {
    // Block numbers come from the story data, so the range is tested before one is used as an
    // index. An empty block or one without a picture has nothing to shake and completes at once.
    if (!V() || a.BlockNo < 0 || a.BlockNo >= CHARACTER_BLOCKS) return d.Call();
    auto& block = V()->m_Blocks[static_cast<std::size_t>(a.BlockNo)];
    if (block.CharaId == 0 || !block.Image) return d.Call();
    // Moves the block's picture rectangle, and the shake then advances with the block's fade and
    // move in AdvanceCharacters, in scaled time.
    block.Shake.Start({block.Image->rectTransform()}, a.ShakeDirection, a.Strength, a.Duration, d);
  }
  void MorphingCharacter(const MorphingCharacterArgs& a, Done d) override { V() ? V()->MorphChara(a, d) : d.Call(); }
  void Talk(const TalkArgs& args, Done onTalkEnd, Done d) override {
    if (!V() || !V()->m_TalkService) {
      // Both callbacks are due even without a talk service, and in this order: the talk ends
      // before the line is complete.
      onTalkEnd.Call();
      return d.Call();
    }
    V()->m_TalkService->Execute(args, onTalkEnd, d);
  }
  void SetNextTalk(const TalkArgs& args) override {
    if (V() && V()->m_TalkService) V()->m_TalkService->SetNextTalk(args);
  }
  void SetTextView(bool visible, Done d) override {
    auto* text = V() ? V()->m_TextController.Get() : nullptr;
    text ? text->SetTextView(visible, d) : d.Call();
  }
  void ShakeTalkWindow(const ShakeTalkWindowArgs& a, Done d) override {
    auto* text = V() ? V()->m_TextController.Get() : nullptr;
    text ? text->ShakeWindow(a.ShakeDirection, a.Strength, a.Duration, d) : d.Call();
  }
  void StopVoice() override {
    // With a talk service the voice is stopped through it. Without one, all voices of the sound
    // manager are stopped, provided the manager has been initialized.
    if (V() && V()->m_TalkService) V()->m_TalkService->StopVoice();
    else if (Tarsk::SoundManager::IsInitialize()) Tarsk::SoundManager::StopAllVoice();
  }
  void SetQuick(bool isQuick) override {
    if (V()) V()->SetQuick(isQuick);
  }
  // The panel behind a talk over the home screen: it covers to its alpha, and clears away.
  void FadeTalkPanel(bool in, Done d) override {
    // Bringing the panel in is its FadeOut and taking it away is its FadeIn, so the two calls
    // below read the other way round from the parameter and must not be swapped.
    auto* panel = V() ? V()->m_AdventureBgUI.Get() : nullptr;
    if (panel == nullptr) return d.Call();
    in ? panel->FadeOut(d) : panel->FadeIn(d);
  }
  void SetLetterbox(bool visible) override {
    if (V()) Show(V()->m_Letterbox, visible);
  }
  void SetAuto(bool isAuto) override {
    if (V()) V()->SetAuto(isAuto);
  }

 private:
  Engine::Ref<AdventureStageView> m_View;
};

std::shared_ptr<IAdventureStage> AdventureStageView::Stage() {
  // Created on the first request and then kept, so all callers share one face. Dark relies on
  // m_Stage being set, which holds because a face exists only once it was stored here.
  if (!m_Stage) m_Stage = std::make_shared<StageFace>(this);
  return m_Stage;
}

void AdventureStageView::Awake() {
  FenlowBehaviour::Awake();
  // Made before anything else on the stage, since Talk and InitTalkService skip their work without
  // it.
  m_TalkService = std::make_shared<AdventureTalkService>();
  // The scene's own picture and colour are remembered before a show can overwrite them;
  // ShowPicture falls back to them when a picture did not load.
  if (m_Background) m_BackgroundTemplate = {m_Background->sprite(), m_Background->color()};
  if (m_Still) m_StillTemplate = {m_Still->sprite(), m_Still->color()};
  if (m_Characters)
    for (int i = 0; i < CHARACTER_BLOCKS && i < m_Characters->transform()->childCount(); ++i) {
      // The children of m_Characters become the blocks in child order, so child 0 is block 0. With
      // fewer children than blocks, the remaining blocks keep an unset Image, which is why later
      // code tests it. Each block starts hidden until ShowChara activates it.
      auto* block = m_Characters->transform()->GetChild(i)->sceneObject();
      m_Blocks[static_cast<std::size_t>(i)].Image = block->GetComponent<Engine::Image>();
      block->SetActive(false);
    }
  CreateRenderBlocks();
}

// The models' place: far below anything another camera looks at, one world-space canvas per
// block, each on a layer of its own that only its block's camera (10 units in front of it)
// sees, so a change of one model draws only its block again. A model waits under the root
// (no canvas: not drawn) until it is bound. The textures take the size of the blocks' picture
// rectangle (1024 x 1024 without one).
void AdventureStageView::CreateRenderBlocks() {
  int width = 1024, height = 1024;
  // Block 0 stands for all blocks: its rectangle sets the size of every render texture. A
  // rectangle that truncates to zero in either direction is ignored, so the textures keep 1024 x
  // 1024.
  if (const auto& image = m_Blocks[0].Image) {
    const Engine::Rect rect = image->rectTransform()->rect();
    if (static_cast<int>(rect.width) > 0 && static_cast<int>(rect.height) > 0) {
      width = static_cast<int>(rect.width);
      height = static_cast<int>(rect.height);
    }
  }
  auto* root = Engine::SceneObject::CreateUI("AdventureCharacterModels");
  root->transform()->setPosition({0, -100000.0f, 0});
  m_ModelRoot = root;
  m_RenderTextureMaterial = Engine::Material::CreateWithShader("UI/Default");
  // Sets the canvases four picture sizes apart, so one block's model stays well clear of the next.
  // For 1024 x 1024 pictures the step is 4096, which puts block 0 at x = 0 and block 3 at 12288.
  const float spacing = 4.0f * static_cast<float>(std::max(width, height));
  for (int i = 0; i < CHARACTER_BLOCKS; ++i) {
    const int layer = FIRST_CHARACTER_LAYER + i;
    auto* models = Engine::SceneObject::CreateUI("BlockModels" + std::to_string(i));
    models->transform()->SetParent(root->transform(), false);
    models->setLayer(layer);
    models->AddComponent<Engine::Canvas>()->setRenderMode(Engine::RenderMode::WorldSpace);
    models->transform()->setLocalPosition({spacing * static_cast<float>(i), 0, 0});
    auto* o = Engine::SceneObject::Create("RenderCamera" + std::to_string(i));
    o->transform()->SetParent(models->transform(), false);
    o->setLayer(layer);
    o->transform()->setLocalPosition({0, 0, -10});
    // The mask has just the bit of this block's layer set, so the camera sees its own block's
    // model and no other. The models and the camera must therefore use the same layer number.
    o->AddComponent<Engine::Camera>()->setCullingMask(1 << layer);
    auto* renderer = o->AddComponent<CharacterRenderTexture>();
    renderer->Initialize(width, height);
    // An empty block needs no rendering, so its camera sleeps until BindRenderer wakes it.
    o->SetActive(false);
    m_BlockCameras[static_cast<std::size_t>(i)] = renderer;
  }
}

CharacterRenderTexture* AdventureStageView::BlockCamera(int blockNo) const {
  // Null for a number outside the blocks and for a block whose camera is unset, so callers need a
  // single test.
  return blockNo < 0 || blockNo >= CHARACTER_BLOCKS ? nullptr : m_BlockCameras[static_cast<std::size_t>(blockNo)].Get();
}

// Connects both directions: the handler learns which camera renders it, and the camera learns
// which image shows its texture. UnbindRenderer must undo both before another character takes the
// block.
void AdventureStageView::BindRenderer(int blockNo, AdvCharacterHandler* handler) {
  CharacterRenderTexture* camera = BlockCamera(blockNo);
  if (camera == nullptr || handler == nullptr) return;
  camera->sceneObject()->SetActive(true);
  handler->SetRenderCamera(camera);
  camera->setRenderTarget(handler->DisplayImage());
}

void AdventureStageView::UnbindRenderer(int blockNo, AdvCharacterHandler* handler) {
  // The handler lets go of its camera even when the block number is invalid, so it cannot stay
  // tied to a camera that later renders someone else.
  if (handler != nullptr) handler->SetRenderCamera(nullptr);
  CharacterRenderTexture* camera = BlockCamera(blockNo);
  if (camera == nullptr) return;
  camera->setRenderTarget(nullptr);
  camera->sceneObject()->SetActive(false);
}

void AdventureStageView::Update() {
  // Characters advance in time multiplied by the playback speed, so quick play shortens their
  // fades, moves and shakes. Background tweens on the next line take the plain frame time and last
  // as long at any speed.
  AdvanceCharacters(Engine::Time::deltaTime() * m_TimeScale);
  AdvanceBackgrounds(Engine::Time::deltaTime());
}

void AdventureStageView::OnDestroy() {
  if (m_TalkService) m_TalkService->End();
  m_Loads.clear();
  m_TalkingId = 0;
  m_Handlers.clear();
  for (auto& camera : m_BlockCameras)
    if (camera) camera->Finalize();
  if (m_ModelRoot) Engine::Object::Destroy(m_ModelRoot.Get());
  if (m_RenderTextureMaterial) Engine::Object::Destroy(m_RenderTextureMaterial.Get());
  for (auto& block : m_Blocks) {
    // Pending fade and move completions are dropped and not called, since the steps behind them
    // work on blocks that are being torn down.
    block.FadeDone = nullptr;
    block.MoveDone = nullptr;
    block.Shake.Stop();
  }
  FenlowBehaviour::OnDestroy();
}

float AdventureStageView::Scaled(float seconds) const {
  // Turns story seconds into real seconds: 1.5 seconds at speed 1.5 wait 1 second. Zero or
  // negative times give 0, which callers take as no wait.
  return seconds > 0 && m_TimeScale > 0 ? seconds / m_TimeScale : 0.0f;
}

void AdventureStageView::SetVeil(Engine::Color color) {
  if (!m_Veil) return;
  m_Veil->setColor(color);
  // A fully transparent veil is switched off and not just drawn invisibly, so a clear colour is
  // the way to remove it.
  m_Veil->sceneObject()->SetActive(color.a > 0);
}

void AdventureStageView::LoadPicture(bool still, const std::string& id, Done onComplete) {
  // The prefix keeps a background and a still with the same id apart in the shared cache.
  // ShowPicture builds the same key to find the sprite, so the two must change together.
  const std::string key = (still ? "still/" : "bg/") + id;
  // A cached picture completes inside this call, so a caller must be ready for its callback to run
  // before LoadPicture returns.
  if (m_Sprites.count(key) != 0) return onComplete.Call();
  auto keep = [this, key, id, onComplete](Engine::Sprite* sprite) {
    // A failed load stores nothing, so the next request for the id tries again. The completion
    // follows either way, so a missing picture does not hold up the story.
    if (sprite != nullptr) m_Sprites[key] = sprite;
    else Engine::Log::Warning("adventure: no picture \"" + id + "\"");
    onComplete.Call();
  };
  m_Loads.push_back(still ? Tarsk::AdventureStillLoader::LoadSprite(this, id, keep) : Tarsk::AdventureBgLoader::LoadSprite(this, id, keep));
}

// A background or still is shown at once (no cross-fade) and the story goes on after the
// settings' view time, divided by the playback speed, so the player sees it first.
void AdventureStageView::ShowPicture(bool still, const std::string& id, Done onComplete) {
  // Loads first in case the preload did not bring the picture; a cached one goes straight on to
  // the display step.
  LoadPicture(still, id, Done([this, still, id, onComplete] {
    Engine::Image* image = still ? m_Still.Get() : m_Background.Get();
    auto it = m_Sprites.find((still ? "still/" : "bg/") + id);
    if (image != nullptr) {
      // A picture that did not load shows the template's picture instead.
      const TemplatePicture& shown = still ? m_StillTemplate : m_BackgroundTemplate;
      image->setSprite(it == m_Sprites.end() ? shown.Sprite.Get() : it->second.Get());
      image->setColor(it == m_Sprites.end() ? shown.Color : Engine::Color::white());
      if (still) image->sceneObject()->SetActive(true);
      else image->setEnabled(true);
    }
    if (!still) {
      // The id changes before ApplyBackground, because the scale is looked up by it. The new
      // background starts at offset zero but takes back the scale it had when last shown, or 1 if
      // it was never scaled.
      m_CurrentBgId = id;
      m_BgOffset = {};
      ApplyBackground();
    }
    const float wait = Scaled(m_Settings ? m_Settings->bgViewTime : Tarsk::AdventureSettings().bgViewTime);
    // Without a wait the completion runs directly, so the story is not held until a timer fires.
    if (wait <= 0) return onComplete.Call();
    CallWaitForSeconds(wait, Done([onComplete] { onComplete.Call(); }));
  }));
}

void AdventureStageView::ResetBackgroundImage() {
  // Clears the offset and hides the picture but keeps the current id and the stored scales, so a
  // scale asked for now still goes to this background.
  m_BgOffset = {};
  if (m_Background) m_Background->setEnabled(false);
  ApplyBackground();
}

// The scale (uniform) or the offset (an anchored position, not a step) of the current
// background tweens to `to` over `duration` seconds with an ease-out; done at once when no
// background was shown yet. The tweens keep to their background: one running when another is
// shown goes on unseen, and a scale stays with its background while it is hidden.
void AdventureStageView::TweenBackground(bool isScale, Engine::Vector2 to, float duration, Done onComplete) {
  if (m_CurrentBgId.empty() || !m_Background) return onComplete.Call();
  // A scale starts from the background's present value and an offset from the present position, so
  // a tween begun during another one continues from where the picture is. Both kinds can run side
  // by side because each writes its own value.
  const auto scale = m_BgScales.find(m_CurrentBgId);
  const float from = scale == m_BgScales.end() ? 1.0f : scale->second;
  BgTween tween{m_CurrentBgId, isScale, isScale ? Engine::Vector2{from, from} : m_BgOffset, to, std::max(0.0f, duration), 0, onComplete};
  m_BgTweens.push_back(std::move(tween));
  // A zero or negative duration ends within this call: the tween is stored with time 0, which
  // AdvanceBackgrounds takes as finished, so it jumps to the target and completes.
  if (duration <= 0) AdvanceBackgrounds(0);
}

void AdventureStageView::AdvanceBackgrounds(float deltaTime) {
  if (m_BgTweens.empty()) return;
  // Completions are gathered and called after the loop. One of them may start a new tween, and
  // adding to m_BgTweens during the loop would invalidate the iterator.
  std::vector<Done> ended;
  for (auto it = m_BgTweens.begin(); it != m_BgTweens.end();) {
    it->Elapsed += deltaTime;
    const float t = it->Time > 0 ? std::min(1.0f, it->Elapsed / it->Time) : 1.0f;
    // Ease-out: fast at first, slow at the end. Halfway in time t is 0.5 and eased is 0.75, so a
    // scale going from 1.0 to 1.2 already stands at 1.15.
    const float eased = 1.0f - (1.0f - t) * (1.0f - t);
    const Engine::Vector2 value{it->From.x + (it->To.x - it->From.x) * eased, it->From.y + (it->To.y - it->From.y) * eased};
    // Scales are kept per background id, while there is one offset for the shown background. An
    // offset tween of a background that is no longer shown therefore writes nothing, but it still
    // runs to its end and completes.
    if (it->IsScale) m_BgScales[it->Id] = value.x;
    else if (it->Id == m_CurrentBgId) m_BgOffset = value;
    if (t < 1.0f) {
      ++it;
      continue;
    }
    ended.push_back(std::move(it->OnEnded));
    it = m_BgTweens.erase(it);
  }
  // The final values are on the picture before the completions run, so a step that starts from
  // them sees the finished state.
  ApplyBackground();
  for (auto& done : ended) done.Call();
}

void AdventureStageView::ApplyBackground() {
  if (!m_Background) return;
  const auto scale = m_BgScales.find(m_CurrentBgId);
  const float s = scale == m_BgScales.end() ? 1.0f : scale->second;
  m_Background->rectTransform()->setLocalScale({s, s, 1.0f});
  m_Background->rectTransform()->setAnchoredPosition(m_BgOffset);
}

void AdventureStageView::SetSettings(std::shared_ptr<const Tarsk::AdventureSettings> settings) {
  m_Settings = std::move(settings);
  // A text controller that exists gets the settings right away; the stage's Init hands them over
  // again, so settings set at an earlier time reach it too.
  if (m_TextController) m_TextController->SetSettings(m_Settings);
}

void AdventureStageView::InitTalkService() {
  if (!m_TalkService) return;
  m_TalkService->Init();
  // The callbacks hold a reference that turns null with the view, so the talk service gets a null
  // controller and not a dangling pointer when it asks after the view is gone.
  Engine::Ref<AdventureStageView> self(this);
  m_TalkService->TextController = System::Func<AdventureTextController*>([self] { return self ? self->m_TextController.Get() : nullptr; });
  m_TalkService->CharacterController = System::Func<IAdventureTalkCharacters*>([self]() -> IAdventureTalkCharacters* { return self.Get(); });
}

Tarsk::TextMeshUI* AdventureStageView::NameText() const {
  auto* talk = m_TextController ? m_TextController->TalkWindow() : nullptr;
  return talk ? talk->NameUI() : nullptr;
}

Tarsk::TextMeshUI* AdventureStageView::MessageText() const {
  auto* talk = m_TextController ? m_TextController->TalkWindow() : nullptr;
  return talk ? talk->MessageText() : nullptr;
}

bool AdventureStageView::IsTyping() const {
  auto* talk = m_TextController ? m_TextController->TalkWindow() : nullptr;
  // A window that is still typing counts only while the talk itself is running, so leftover typing
  // after a talk reads as false.
  return IsTalking() && talk && talk->IsTyping();
}

bool AdventureStageView::IsNextMarkShown() const {
  auto* talk = m_TextController ? m_TextController->TalkWindow() : nullptr;
  return talk && talk->IsNextShown();
}

// The speaker's mouth talks until the talk's end; one speaker at a time.
bool AdventureStageView::PlayLipSync(std::uint32_t charaId) {
  // The previous speaker's mouth is stopped before the new one is looked up, so it also closes
  // when the new speaker has no model.
  StopTalking();
  AdvCharacterHandler* speaker = Handler(charaId);
  // False tells the caller that no model moves its mouth for this character.
  if (speaker == nullptr) return false;
  m_TalkingId = charaId;
  // A speaker without a block is not shown yet, so the request is left with its handler until the
  // character is set up.
  if (speaker->BlockNo >= 0) speaker->PlayLipSync();
  else speaker->PlayLipSyncAfterInitialization();
  return true;
}

void AdventureStageView::StopLipSync(std::uint32_t charaId) {
  // A late stop for an earlier speaker is ignored, so it cannot silence the mouth of whoever talks
  // now.
  if (m_TalkingId == charaId) StopTalking();
}

void AdventureStageView::SetAuto(bool isAuto) {
  if (m_TextController) m_TextController->ChangeAutoMode(isAuto);
}

void AdventureStageView::SetQuick(bool isQuick) {
  if (m_TextController) m_TextController->ChangeQuickMode(isQuick);
}

// ---- characters ----

std::string AdventureStageView::CharaPictureName(std::uint32_t charaId, const std::string& costume, Tarsk::FaceType face) {
  // Builds the name from id, costume and lower-case face: character 12 in costume "school" with
  // the normal face gives "12_school_normal". A face value without a name counts as normal. The
  // cast to unsigned char matters because tolower is undefined for negative values.
  std::string faceName(Fenlow::EnumTraits<Tarsk::FaceType>::Name(face));
  if (faceName.empty()) faceName = "normal";
  for (char& c : faceName) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return std::to_string(charaId) + "_" + costume + "_" + faceName;
}

// Loads a character's picture once; a face without a picture of its own falls back to the
// normal face, and a costume name that is no plain file name loads nothing.
void AdventureStageView::LoadCharaPicture(std::uint32_t charaId, const std::string& costume, Tarsk::FaceType face, Done onComplete) {
  const std::string name = CharaPictureName(charaId, costume, face);
  const std::string key = "chara/" + name;
  if (m_Sprites.count(key) != 0) return onComplete.Call();
  m_Loads.push_back(Tarsk::AdventureCharaLoader::LoadSprite(this, name, [this, key, name, charaId, costume, face, onComplete](Engine::Sprite* sprite) {
    if (sprite != nullptr) {
      m_Sprites[key] = sprite;
      return onComplete.Call();
    }
    if (face == Tarsk::FaceType::NORMAL) {
      Engine::Log::Warning("adventure: no character picture \"" + name + "\"");
      return onComplete.Call();
    }
    // The retry asks for the normal face, which returns above instead of retrying, so this goes
    // one level deep at most.
    LoadCharaPicture(charaId, costume, Tarsk::FaceType::NORMAL, Done([this, key, charaId, costume, onComplete] {
      auto normal = m_Sprites.find("chara/" + CharaPictureName(charaId, costume, Tarsk::FaceType::NORMAL));
      // The normal picture is also stored under the missing face's key, so the next request for
      // that face is answered from the cache without another load.
      if (normal != m_Sprites.end()) m_Sprites[key] = normal->second;
      onComplete.Call();
    }));
  }));
}

void AdventureStageView::ApplyCharaPicture(int blockNo) {
  auto& block = m_Blocks[static_cast<std::size_t>(blockNo)];
  if (!block.Image || block.CharaId == 0) return;
  // The picture is kept for the block, drawn only when the character has no model for the costume.
  auto it = m_Sprites.find("chara/" + CharaPictureName(block.CharaId, block.Costume, block.Face));
  // The sprite is set even when the model is drawn instead, so the picture is ready if the block
  // has to show it. A missing picture clears the sprite, so the previous character's picture does
  // not stay behind.
  block.Image->setSprite(it == m_Sprites.end() ? nullptr : it->second.Get());
  block.Image->setEnabled(it != m_Sprites.end() && !UsesSkeleton(blockNo));
}

int AdventureStageView::BlockOf(std::uint32_t charaId) const {
  // Empty blocks hold id 0, so looking for 0 would find one of them; ShowChara turns away id 0
  // before it asks.
  for (int i = 0; i < CHARACTER_BLOCKS; ++i)
    if (m_Blocks[static_cast<std::size_t>(i)].CharaId == charaId) return i;
  return -1;
}

Engine::Vector2 AdventureStageView::StandPosition(POSITION_ID id) const {
  // NONE and missing settings both give the origin, so a character without a stand position
  // appears at the centre of its anchor.
  if (id == POSITION_ID::NONE || !m_Settings) return {0, 0};
  return m_Settings->GetImagePosition(static_cast<std::int32_t>(id));
}

void AdventureStageView::SetBlockAlpha(int blockNo, float alpha) {
  auto& block = m_Blocks[static_cast<std::size_t>(blockNo)];
  // The alpha is remembered per character and not per block; ShowChara reads it back when it tints
  // the character's block.
  if (block.CharaId != 0) m_CharaAlpha[block.CharaId] = alpha;
  if (!block.Image) return;
  // Starts from the present colour and changes the alpha alone, so a black silhouette stays black
  // while it fades.
  Engine::Color color = block.Image->color();
  color.a = alpha;
  TintBlock(blockNo, color);
}

// The block's tint and alpha: on its picture and on its character's model.
void AdventureStageView::TintBlock(int blockNo, Engine::Color color) {
  auto& block = m_Blocks[static_cast<std::size_t>(blockNo)];
  if (block.Image) block.Image->setColor(color);
  // The handler is tinted only while it sits on this block, so a block's fade cannot recolour a
  // model that now stands elsewhere.
  if (AdvCharacterHandler* handler = Handler(block.CharaId); handler != nullptr && handler->BlockNo == blockNo) handler->SetColor(color);
}

// A fade of the block's alpha in scaled time; a running fade of the block ends first.
void AdventureStageView::FadeBlock(int blockNo, float from, float to, float seconds, Done onComplete) {
  auto& block = m_Blocks[static_cast<std::size_t>(blockNo)];
  // The ended fade's completion may start another fade of the block; each ends in turn.
  while (block.FadeDone) {
    // The completion is moved out and the slot emptied before the call, because the callback may
    // itself start a fade on this block and store a new completion there.
    Done before = std::move(block.FadeDone);
    block.FadeDone = nullptr;
    before.Call();
  }
  // The starting alpha is applied at once, so a character fading in does not flash at full
  // strength until the next frame.
  SetBlockAlpha(blockNo, from);
  block.FadeFrom = from;
  block.FadeTo = to;
  block.FadeTime = seconds;
  block.FadeElapsed = 0;
  // A stored completion is also what marks the fade as running: AdvanceCharacters advances a
  // block's fade only while FadeDone is set.
  block.FadeDone = std::move(onComplete);
  // Without a duration nothing is left for the next frame: this sets the final alpha and calls the
  // completion before FadeBlock returns.
  if (seconds <= 0) AdvanceCharacters(0);
}

void AdventureStageView::ClearBlock(int blockNo) {
  auto& block = m_Blocks[static_cast<std::size_t>(blockNo)];
  // The model is released first, while CharaId still tells whose it is. The block number is
  // compared so that a model already bound to another block is left alone.
  if (AdvCharacterHandler* handler = Handler(block.CharaId); handler != nullptr && handler->BlockNo == blockNo) {
    handler->SetActive(false);
    UnbindRenderer(blockNo, handler);
    handler->ClearBlockNo();
  }
  // Id 0 marks the block as empty. The incoming character and face are kept, because this also
  // runs while a block is being cleared for its successor.
  block.CharaId = 0;
  block.Costume.clear();
  block.Face = Tarsk::FaceType::NORMAL;
  if (block.Image) block.Image->sceneObject()->SetActive(false);
}

void AdventureStageView::FadeOutAndClear(int blockNo, float seconds, Done onComplete) {
  // Remembers who is fading out. A fade can be ended early by another one, and by then the block
  // may show someone else, who must not be cleared.
  const std::uint32_t shown = m_Blocks[static_cast<std::size_t>(blockNo)].CharaId;
  FadeBlock(blockNo, 1.0f, 0.0f, seconds, Done([this, blockNo, shown, onComplete] {
    if (m_Blocks[static_cast<std::size_t>(blockNo)].CharaId == shown) ClearBlock(blockNo);
    onComplete.Call();
  }));
}

// Works in up to three steps, each started by the completion of the one before: the character
// fades out of its old block, the target block fades out its present character, then bind shows
// the new one. If character 7 goes from block 0 to block 2, where 9 stands, 7 leaves block 0, 9
// leaves block 2 and 7 appears there, after two fades of charaEndFadeOutTime.
void AdventureStageView::ShowChara(const ShowCharacterArgs& args, Done onComplete) {
  if (args.BlockNo < 0 || args.BlockNo >= CHARACTER_BLOCKS || args.CharaId == 0) return onComplete.Call();
  const float endFade = m_Settings ? m_Settings->charaEndFadeOutTime : 0.25f;
  const int blockNo = args.BlockNo;
  Engine::Ref<AdventureStageView> self(this);
  // Binds the character to its block and plays the production.
  Done bind([self, args, blockNo, onComplete] {
    if (!self) return onComplete.Call();
    auto& block = self->m_Blocks[static_cast<std::size_t>(blockNo)];
    // Compared before the block is overwritten. Showing the same character in the same costume
    // again keeps its face; a change of either starts from the normal face.
    const bool sameCharacter = block.CharaId == args.CharaId && block.Costume == args.ImageName;
    block.CharaId = args.CharaId;
    block.IncomingId = 0;
    if (!sameCharacter) block.Face = Tarsk::FaceType::NORMAL;
    block.Costume = args.ImageName;
    // A face asked for while the block was being replaced wins over the reset above. The exchange
    // empties the slot, so it is used once and does not reach the next character.
    if (block.IncomingFace) block.Face = *std::exchange(block.IncomingFace, std::nullopt);
    if (!block.Image) return onComplete.Call();
    block.Image->sceneObject()->SetActive(true);
    block.Image->rectTransform()->setAnchoredPosition(self->StandPosition(args.PositionId));
    // The character's model, when it has one: into the block, in the costume asked for (its
    // waiting motion, face and talking run now).
    if (AdvCharacterHandler* handler = self->Handler(args.CharaId)) {
      // Order matters in this group: UsesSkeleton compares the handler's block number and costume
      // with the block's, so both must be set before the last line asks whether to show the model.
      handler->SetTimeScale(self->m_TimeScale);
      handler->AttachTo(block.Image->transform());
      handler->SetBlockNo(blockNo);
      self->BindRenderer(blockNo, handler);
      handler->ChangeCostume(args.ImageName);
      handler->SetActive(self->UsesSkeleton(blockNo));
    }
    const auto alpha = self->m_CharaAlpha.find(args.CharaId);
    // NONE shows the character in its own colours, BLACK as a silhouette; another overlay value
    // leaves the block's colour as it was.
    Engine::Color tint = block.Image ? block.Image->color() : Engine::Color::white();
    if (args.OverlayType == CHARACTER_OVERLAY_TYPE::NONE) tint = Engine::Color::white();
    if (args.OverlayType == CHARACTER_OVERLAY_TYPE::BLACK) tint = Engine::Color::black();
    tint.a = alpha == self->m_CharaAlpha.end() ? 1.0f : alpha->second;
    self->TintBlock(blockNo, tint);
    self->ApplyCharaPicture(blockNo);
    const auto face = block.Face;
    // The preload brings just the normal face, so another face may still have to load here. What
    // is known already was applied above, and the production waits for this load.
    self->LoadCharaPicture(args.CharaId, args.ImageName, face, Done([self, blockNo, args, face, onComplete] {
      if (!self) return onComplete.Call();
      auto& shown = self->m_Blocks[static_cast<std::size_t>(blockNo)];
      // The load may end after the block got another character or face; its picture is then left
      // as it is.
      if (shown.CharaId == args.CharaId && shown.Face == face) self->ApplyCharaPicture(blockNo);
      const int production = static_cast<int>(args.ProductionType);
      // The settings hold the production fades in milliseconds, FadeBlock takes seconds: 500
      // becomes 0.5.
      const float seconds = self->m_Settings ? self->m_Settings->GetCharaFadeTime(args.ProductionType) / 1000.0f : 0.0f;
      // Productions 1 to 5 bring the character in from invisible. Numbers 6 to 10 fade it out and
      // empty the block. With another number the character stays as it was tinted and the story
      // goes on.
      if (production >= 1 && production <= 5) return self->FadeBlock(blockNo, 0.0f, 1.0f, seconds, onComplete);
      if (production >= 6 && production <= 10) return self->FadeOutAndClear(blockNo, seconds, onComplete);
      onComplete.Call();
    }));
  });
  // Frees the block of the character it shows, when that is another one.
  Done freeBlock([self, args, blockNo, endFade, bind] {
    if (!self) return bind.Call();
    auto& block = self->m_Blocks[static_cast<std::size_t>(blockNo)];
    // An empty block, or one that already shows this character, needs no fade-out, so binding
    // follows directly.
    if (block.CharaId == 0 || block.CharaId == args.CharaId) return bind.Call();
    block.IncomingId = args.CharaId;
    self->FadeOutAndClear(blockNo, endFade, bind);
  });
  // From now on the block's motions and faces are the incoming character's, also while the
  // character leaves the block it stood on first.
  auto& target = m_Blocks[static_cast<std::size_t>(blockNo)];
  if (target.CharaId != 0 && target.CharaId != args.CharaId) target.IncomingId = args.CharaId;
  const int before = BlockOf(args.CharaId);
  if (before >= 0 && before != blockNo) return FadeOutAndClear(before, endFade, freeBlock);
  freeBlock.Call();
}

void AdventureStageView::ResetChara(int blockNo, Done onComplete) {
  if (blockNo < 0 || blockNo >= CHARACTER_BLOCKS) {
    Engine::Log::Error("Invalid BlockNo => " + std::to_string(blockNo));
    return onComplete.Call();
  }
  // Resetting an empty block is allowed and completes without a fade.
  if (m_Blocks[static_cast<std::size_t>(blockNo)].CharaId == 0) return onComplete.Call();
  FadeOutAndClear(blockNo, m_Settings ? m_Settings->charaEndFadeOutTime : 0.25f, onComplete);
}

void AdventureStageView::ResetAllChara(Done onComplete) {
  // Starts at 1 for the closing call below. ResetChara can complete at once when the fade time is
  // zero, and without this extra count the first such block would report the whole reset as done.
  // With no characters shown, the closing call alone completes it.
  auto remaining = std::make_shared<int>(1);
  Done one([remaining, onComplete] {
    if (--*remaining == 0) onComplete.Call();
  });
  for (int i = 0; i < CHARACTER_BLOCKS; ++i)
    if (m_Blocks[static_cast<std::size_t>(i)].CharaId != 0) {
      ++*remaining;
      ResetChara(i, one);
    }
  one.Call();
}

// A face change swaps the block's picture once the face's picture is loaded; a face asked of
// a block that is being replaced is kept for the incoming character.
void AdventureStageView::SetCharaFace(int blockNo, Tarsk::FaceType face, CLOSE_MOTION_ID close, Done onComplete) {
  if (blockNo < 0 || blockNo >= CHARACTER_BLOCKS) return onComplete.Call();
  auto& block = m_Blocks[static_cast<std::size_t>(blockNo)];
  const bool closeEyes = close == CLOSE_MOTION_ID::CLOSE_EYES || close == CLOSE_MOTION_ID::CLOSE_EYES_AND_MOUTH;
  const bool closeMouth = close == CLOSE_MOTION_ID::CLOSE_MOUTH || close == CLOSE_MOTION_ID::CLOSE_EYES_AND_MOUTH;
  if (block.IncomingId != 0) {
    block.IncomingFace = face;
    // The face goes to the incoming model as well as to the block, because it is not known yet
    // whether the model or the picture will be drawn.
    if (AdvCharacterHandler* incoming = Handler(block.IncomingId)) incoming->PlayFacialAfterInitialization(face, closeEyes, closeMouth);
    return onComplete.Call();
  }
  if (block.CharaId == 0) return onComplete.Call();
  block.Face = face;
  if (UsesSkeleton(blockNo)) {
    // UsesSkeleton was true, so the handler exists and needs no test here.
    Handler(block.CharaId)->PlayFacial(face, closeEyes, closeMouth);
    return onComplete.Call();
  }
  const std::uint32_t charaId = block.CharaId;
  // The face change does not wait for the picture: the completion below runs even if the load is
  // still going on. The old picture stays up until then, and the test inside drops a result that a
  // newer face or character has overtaken.
  LoadCharaPicture(charaId, block.Costume, face, Done([this, blockNo, charaId, face] {
    const auto& shown = m_Blocks[static_cast<std::size_t>(blockNo)];
    if (shown.CharaId == charaId && shown.Face == face) ApplyCharaPicture(blockNo);
  }));
  onComplete.Call();
}

AdvCharacterHandler* AdventureStageView::Handler(std::uint32_t charaId) const {
  auto it = m_Handlers.find(charaId);
  // Id 0 is the empty block or no speaker, so it gives null like an unknown character; callers can
  // pass a block's CharaId without testing it.
  return charaId == 0 || it == m_Handlers.end() ? nullptr : it->second.get();
}

bool AdventureStageView::UsesSkeleton(int blockNo) const {
  if (blockNo < 0 || blockNo >= CHARACTER_BLOCKS) return false;
  const auto& block = m_Blocks[static_cast<std::size_t>(blockNo)];
  const AdvCharacterHandler* handler = Handler(block.CharaId);
  // The model counts only when it is built, stands on this very block and wears the block's
  // costume. If one of these fails, the flat picture is drawn in its place.
  return handler != nullptr && handler->IsBuilt() && handler->BlockNo == blockNo && handler->CurrentCostume() == block.Costume;
}

// A costume's model, when the character has one: the character gets its handler, sized to the
// blocks' picture rectangle, and the costume its template.
void AdventureStageView::LoadCharaSkeleton(std::uint32_t charaId, const std::string& costume) {
  if (charaId == 0) return;
  Engine::Ref<AdventureStageView> self(this);
  Tarsk::AdventureCharacterLoader::LoadSkeleton(this, charaId, costume, [self, charaId, costume](Engine::SceneTemplate* model) {
    // A costume without a model is normal and leaves no handler entry, so the character is shown
    // by its picture.
    if (!self || model == nullptr) return;
    // One handler serves all costumes of a character: the first model to arrive creates it, later
    // ones just add their costume.
    auto& handler = self->m_Handlers[charaId];
    if (!handler) {
      Engine::Vector2 size{1024, 1024};
      if (const auto& image = self->m_Blocks[0].Image) size = image->rectTransform()->rect().size();
      handler = std::make_unique<AdvCharacterHandler>();
      handler->Initialize(charaId, self->m_ModelRoot ? self->m_ModelRoot->transform() : nullptr,
                          self->m_Characters ? self->m_Characters->transform() : self->transform(), size,
                          self->m_RenderTextureMaterial.Get());
      handler->SetAdventureSetting(self->m_Settings.get());
      handler->SetTimeScale(self->m_TimeScale);
    }
    // Prevents a second entry when the same costume is loaded again.
    if (!handler->HasAddedToCostumeList(costume)) handler->AddCostumeToList(costume, model);
  });
}

void AdventureStageView::StopTalking() {
  // The id is set to 0 in the same step as it is read, so a second call finds no speaker and does
  // nothing.
  if (AdvCharacterHandler* speaker = Handler(std::exchange(m_TalkingId, 0))) speaker->StopLipSync();
}

// A motion: the block's model plays it (the incoming character's, once it is shown, while the
// block is being replaced); a standing picture has none to play.
void AdventureStageView::PlayCharaMotion(int blockNo, Tarsk::FaceType motion, Done onComplete) {
  if (blockNo < 0 || blockNo >= CHARACTER_BLOCKS) return onComplete.Call();
  const auto& block = m_Blocks[static_cast<std::size_t>(blockNo)];
  if (block.IncomingId != 0) {
    // The motion is left with the incoming character's handler for later, and the story does not
    // wait for it.
    if (AdvCharacterHandler* incoming = Handler(block.IncomingId)) incoming->PlayMotionAfterInitialization(motion);
    return onComplete.Call();
  }
  if (block.CharaId == 0) return onComplete.Call();
  if (!UsesSkeleton(blockNo)) return NotDrawn("motions of standing pictures", onComplete);
  Handler(block.CharaId)->PlayMotion(motion);
  onComplete.Call();
}

void AdventureStageView::MorphChara(const MorphingCharacterArgs& args, Done onComplete) {
  if (args.BlockNo < 0 || args.BlockNo >= CHARACTER_BLOCKS) return onComplete.Call();
  const auto& block = m_Blocks[static_cast<std::size_t>(args.BlockNo)];
  if (block.CharaId == 0) return onComplete.Call();
  if (!UsesSkeleton(args.BlockNo)) return NotDrawn("morphs of standing pictures", onComplete);
  AdvCharacterHandler* handler = Handler(block.CharaId);
  const Engine::Vector2 offset{static_cast<float>(args.OffsetX), static_cast<float>(args.OffsetY)};
  // A reset returns to the unscaled state over the duration and needs no scale or pivot, so those
  // arguments are ignored.
  if (args.IsReset) return handler->ResetMorph(args.Duration, offset, std::move(onComplete));
  handler->Morphing(args.Scale, args.Duration, {static_cast<float>(args.PivotX), static_cast<float>(args.PivotY)}, offset,
                    std::move(onComplete));
}

void AdventureStageView::MoveChara(const MoveCharacterArgs& args, Done onComplete) {
  if (args.BlockNo < 0 || args.BlockNo >= CHARACTER_BLOCKS) return onComplete.Call();
  auto& block = m_Blocks[static_cast<std::size_t>(args.BlockNo)];
  if (block.CharaId == 0 || !block.Image) return onComplete.Call();
  // A move still running completes first, so its caller gets its callback before the new move
  // replaces it. The character then continues from where it stands, not from the old target.
  while (block.MoveDone) {
    Done before = std::move(block.MoveDone);
    block.MoveDone = nullptr;
    before.Call();
  }
  // Tested again because a completion called above may have emptied the block.
  if (block.CharaId == 0) return onComplete.Call();
  block.MoveFrom = block.Image->rectTransform()->anchoredPosition();
  block.MoveTo = StandPosition(args.MovePositionId);
  // The settings give milliseconds. Missing settings or an unknown speed give 0, and the character
  // then jumps to the target and completes within this call.
  block.MoveTime = m_Settings ? static_cast<float>(m_Settings->GetCharaMoveSpeed(static_cast<std::int32_t>(args.MoveSpeedId))) / 1000.0f : 0.0f;
  block.MoveElapsed = 0;
  block.MoveDone = std::move(onComplete);
  if (block.MoveTime <= 0) AdvanceCharacters(0);
}

// Runs the blocks' fades and moves by scaled time; each calls back once when it ends.
void AdventureStageView::AdvanceCharacters(float deltaTime) {
  for (int i = 0; i < CHARACTER_BLOCKS; ++i) {
    auto& block = m_Blocks[static_cast<std::size_t>(i)];
    if (block.FadeDone) {
      block.FadeElapsed += deltaTime;
      const float t = block.FadeTime > 0 ? std::min(1.0f, block.FadeElapsed / block.FadeTime) : 1.0f;
      // Fades are linear: from 0 to 1 over 0.25 seconds, the alpha is 0.4 after 0.1 seconds. The
      // last step has t at exactly 1, so the final alpha is set before the completion runs.
      SetBlockAlpha(i, block.FadeFrom + (block.FadeTo - block.FadeFrom) * t);
      if (t >= 1.0f) {
        // Emptied before the call for the same reason as in FadeBlock: the completion may start
        // the block's next fade, which must not be erased afterwards.
        Done done = std::move(block.FadeDone);
        block.FadeDone = nullptr;
        done.Call();
      }
    }
    block.Shake.Advance(deltaTime);
    if (block.MoveDone && block.Image) {
      block.MoveElapsed += deltaTime;
      const float t = block.MoveTime > 0 ? std::min(1.0f, block.MoveElapsed / block.MoveTime) : 1.0f;
      // Moves use the same ease-out as the backgrounds: halfway in time, a move from x = 0 to 400
      // has reached 300.
      const float eased = 1.0f - (1.0f - t) * (1.0f - t);
      block.Image->rectTransform()->setAnchoredPosition(
          {block.MoveFrom.x + (block.MoveTo.x - block.MoveFrom.x) * eased, block.MoveFrom.y + (block.MoveTo.y - block.MoveFrom.y) * eased});
      if (t >= 1.0f) {
        Done done = std::move(block.MoveDone);
        block.MoveDone = nullptr;
        done.Call();
      }
    }
  }
}

// The code above tests each of these references before using it, so a scene may leave one unset
// and the stage then skips that part or uses its simpler substitute.
LUMEVA_COMPONENT_DEFINE(AdventureStageView, "Lumeva.AdventureStageView", m_Background, m_Still, m_Veil, m_Letterbox,
                        m_MovieController, m_Characters, m_FadeController, m_FilterController, m_FlashController,
                        m_TelopController, m_ScreenController, m_LocationController, m_TitleController, m_TextController,
                        m_AdventureBgUI);

}  // namespace Lumeva
