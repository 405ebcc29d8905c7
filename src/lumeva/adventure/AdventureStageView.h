#pragma once
// AdventureStageView: the story stage of the adventure scene. It shows the background and
// still pictures ("BundleObjects/Bg/<id>" and "BundleObjects/Adventure/Still/<id>"; ids from a
// script are taken only as plain file names), colour fades and the dark transition on a
// full-screen veil, the talk window with its name plate and next-page mark, and the title and
// location captions (AdventureOverlays.h). The talk lines play on the text controller
// (AdventureTextController.h) through the talk service, which moves the speaker's mouth through
// this view.
//
// The characters of the five display blocks are skeletal models where their costume has one
// (AdventureCharacterLoader::LoadSkeleton, one AdvCharacterHandler per character): the model
// stands on the world-space canvas of the block it is bound to, off the screen, in front of the
// block's camera; the block's camera (CharacterRenderTexture) draws it into the block's render
// texture, of the size the blocks' picture rectangle is shown at, when it changed, and the character's
// display image shows that texture inside the block. The model plays motions, faces and a
// talking mouth while its character speaks, and morphs. A costume without a model stands as its standing
// picture ("BundleObjects/Adventure/Chara/<id>_<costume>_<face>", the normal face when a face
// has no picture of its own), whose face change swaps the picture. Shows and resets fade the
// block in and out, moves slide it between the settings' stand positions.
//
// A background is shown at once and holds its line for the settings' view time (at the
// playback speed); ScaleBackground and MoveBackground tween the current one. A background or
// still whose picture did not load is shown with the template's picture (its sprite and
// colour), and the story goes on.
//
// The background and the still layers are one picture each, with the loaded sprites kept by id
// (a background keeps its scale by id too), in place of one image object per id: only the one
// in front is ever seen, and there is no cross-fade. The image objects' own fades, their
// activation, the material lock and the background layer's blur materials are left out: no code
// of the story player calls them and no stage asset of this client binds them (a story blurs
// its stage with the bokeh filter, AdventureEffects.h).
//
// Story movies play full screen on the movie layer (AdventureMovieController.h, with its button
// bar; the UI manager hides the menu); the back key asks whether to skip the movie. Colour fades on three depths and the dark, filters, flashes,
// telops and the stage shake play on the effect controllers of AdventureEffects.h; the talk
// window and each character block shake on their own. A standing picture cannot play a motion
// or morph: each writes a log line naming what was skipped and completes at once, so the
// story goes on.

#include <cstdint>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/adventure/AdvCharacterHandler.h"
#include "lumeva/adventure/AdventureEffects.h"
#include "lumeva/adventure/AdventureMovieController.h"
#include "lumeva/adventure/AdventureSettings.h"
#include "lumeva/adventure/AdventureStage.h"
#include "lumeva/adventure/AdventureTextController.h"
#include "lumeva/adventure/CharacterRenderTexture.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/nodes/SpriteLoadHandle.h"
#include "tarsk/ui/widgets/SelfMessageUI.h"

namespace Lumeva {

class AdventureLocationController;
class AdventureTitleController;

class AdventureStageView : public Fenlow::FenlowBehaviour, public Tarsk::Scenes::Adventure::IAdventureTalkCharacters {
 public:
  using Done = System::Action<>;
  static constexpr const char* SKIP_DIALOG_ID = "Adventure_Skip";
  static constexpr const char* MOVIE_SKIP_DIALOG_ID = "Adventure_Movie_Skip";

  // The stage as the UI manager drives it; it lives as long as this view.
  std::shared_ptr<Tarsk::Scenes::Adventure::IAdventureStage> Stage();
  void SetSettings(std::shared_ptr<const Tarsk::AdventureSettings> settings);
  // Auto play on or off (the menu's auto).
  void SetAuto(bool isAuto);
  bool IsAuto() const { return m_TextController && m_TextController->IsAuto() && !m_TextController->IsQuick(); }
  // Quick play: the text is shown at once and the talk advances after the quick text time.
  void SetQuick(bool isQuick);
  bool IsQuick() const { return m_TextController && m_TextController->IsQuick(); }

  Tarsk::Scenes::Adventure::AdventureTextController* TextController() const { return m_TextController.Get(); }
  const Tarsk::Scenes::Adventure::AdventureTalkService* TalkService() const { return m_TalkService.get(); }
  Tarsk::TextMeshUI* NameText() const;
  Tarsk::TextMeshUI* MessageText() const;
  Tarsk::ButtonEvent* TapArea() const { return m_TextController ? m_TextController->TapArea() : nullptr; }
  Engine::Image* Background() const { return m_Background.Get(); }
  Engine::Image* Still() const { return m_Still.Get(); }
  // The letterbox bars, shown in every mode but the talk over the home.
  Engine::SceneObject* Letterbox() const { return m_Letterbox.Get(); }
  // A line plays (its window is open and it has not been advanced).
  bool IsTalking() const { return m_TextController && m_TextController->IsPlay(); }
  // The talk window is still typing its text.
  bool IsTyping() const;
  // The talk's voice is still playing (its wait for auto play has not begun).
  bool IsPlayingVoice() const { return m_TalkService && m_TalkService->IsPlayVoice(); }
  std::uint32_t PlayingVoiceId() const { return m_TalkService ? m_TalkService->PlayVoiceId : 0; }
  bool IsNextMarkShown() const;

  // The speaker's mouth, for the talk service.
  bool PlayLipSync(std::uint32_t charaId) override;
  void StopLipSync(std::uint32_t charaId) override;

  static constexpr int CHARACTER_BLOCKS = 5;
  // What one display block shows: its character (0: none), costume and face, and its picture.
  struct CharacterBlock {
    Engine::Ref<Engine::Image> Image;
    std::uint32_t CharaId = 0;
    std::string Costume;
    Tarsk::FaceType Face = Tarsk::FaceType::NORMAL;
    // The character that is replacing this block's one, and the face asked of it meanwhile.
    std::uint32_t IncomingId = 0;
    std::optional<Tarsk::FaceType> IncomingFace;
    float FadeFrom = 1, FadeTo = 1, FadeTime = 0, FadeElapsed = 0;
    Done FadeDone;
    Engine::Vector2 MoveFrom, MoveTo;
    float MoveTime = 0, MoveElapsed = 0;
    Done MoveDone;
    Tarsk::Scenes::Adventure::ShakeMotion Shake;
  };
  const CharacterBlock& Block(int blockNo) const { return m_Blocks[static_cast<std::size_t>(blockNo)]; }
  // The skeletal handle of a character (none when none of its costumes has a model).
  AdvCharacterHandler* Handler(std::uint32_t charaId) const;
  // Whether the block shows its character as a skeletal model (else as its picture).
  bool UsesSkeleton(int blockNo) const;
  // The block's camera, which draws its character's model into the block's texture.
  CharacterRenderTexture* BlockCamera(int blockNo) const;
  // The layers of the blocks' model canvases (block i: the first plus i); only block i's
  // camera sees its layer.
  static constexpr int FIRST_CHARACTER_LAYER = 25;
  bool IsPlayingMovie() const { return m_MovieController && m_MovieController->IsPlaying(); }
  // The player of the story's movies (none before the first one).
  Tarsk::MoviePlayer* MoviePlayer() const { return m_MovieController ? m_MovieController->MoviePlayer() : nullptr; }
  Tarsk::Scenes::Adventure::AdventureMovieController* MovieController() const { return m_MovieController.Get(); }
  // Asks whether to skip the playing movie, holding it still meanwhile (nothing without one).
  void AskMovieSkip() {
    if (m_MovieController) m_MovieController->OpenSkipDialog();
  }
  Tarsk::Scenes::Adventure::AdventureFadeController* FadeController() const { return m_FadeController.Get(); }
  Tarsk::Scenes::Adventure::AdventureFilterController* FilterController() const { return m_FilterController.Get(); }
  Tarsk::Scenes::Adventure::AdventureFlashController* FlashController() const { return m_FlashController.Get(); }
  Tarsk::Scenes::Adventure::AdventureTelopController* TelopController() const { return m_TelopController.Get(); }
  Tarsk::Scenes::Adventure::AdventureScreenController* ScreenController() const { return m_ScreenController.Get(); }
  AdventureLocationController* LocationController() const { return m_LocationController.Get(); }
  AdventureTitleController* TitleController() const { return m_TitleController.Get(); }
  Tarsk::Scenes::Adventure::AdventureFadeUI* TalkPanel() const { return m_AdventureBgUI.Get(); }
  bool IsTalkWindowShaking() const { return m_TextController && m_TextController->IsProcessWindow(); }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  class StageFace;
  friend class StageFace;

  void LoadPicture(bool still, const std::string& id, Done onComplete);
  void ShowPicture(bool still, const std::string& id, Done onComplete);
  // Backgrounds: the one in front is hidden by a reset; scale and move act on the current one.
  void ResetBackgroundImage();
  void TweenBackground(bool isScale, Engine::Vector2 to, float duration, Done onComplete);
  void AdvanceBackgrounds(float deltaTime);
  void ApplyBackground();
  void SetVeil(Engine::Color color);
  // Characters.
  static std::string CharaPictureName(std::uint32_t charaId, const std::string& costume, Tarsk::FaceType face);
  void LoadCharaPicture(std::uint32_t charaId, const std::string& costume, Tarsk::FaceType face, Done onComplete);
  void ApplyCharaPicture(int blockNo);
  int BlockOf(std::uint32_t charaId) const;
  void FadeBlock(int blockNo, float from, float to, float seconds, Done onComplete);
  void FadeOutAndClear(int blockNo, float seconds, Done onComplete);
  void ClearBlock(int blockNo);
  void SetBlockAlpha(int blockNo, float alpha);
  void ShowChara(const Tarsk::Scenes::Adventure::ShowCharacterArgs& args, Done onComplete);
  void ResetChara(int blockNo, Done onComplete);
  void ResetAllChara(Done onComplete);
  void SetCharaFace(int blockNo, Tarsk::FaceType face, Tarsk::Scenes::Adventure::AdventureDefine::CLOSE_MOTION_ID close, Done onComplete);
  void PlayCharaMotion(int blockNo, Tarsk::FaceType motion, Done onComplete);
  void MorphChara(const Tarsk::Scenes::Adventure::MorphingCharacterArgs& args, Done onComplete);
  void LoadCharaSkeleton(std::uint32_t charaId, const std::string& costume);
  void TintBlock(int blockNo, Engine::Color color);
  void CreateRenderBlocks();
  void BindRenderer(int blockNo, AdvCharacterHandler* handler);
  void UnbindRenderer(int blockNo, AdvCharacterHandler* handler);
  void StopTalking();
  void InitTalkService();
  void MoveChara(const Tarsk::Scenes::Adventure::MoveCharacterArgs& args, Done onComplete);
  void AdvanceCharacters(float deltaTime);
  Engine::Vector2 StandPosition(Tarsk::Scenes::Adventure::AdventureDefine::POSITION_ID id) const;
  float Scaled(float seconds) const;

  Engine::Ref<Engine::Image> m_Background;
  Engine::Ref<Engine::Image> m_Still;
  // What the template gives the background and still pictures: shown for a picture that did
  // not load.
  struct TemplatePicture {
    Engine::Ref<Engine::Sprite> Sprite;
    Engine::Color Color = Engine::Color::white();
  };
  TemplatePicture m_BackgroundTemplate, m_StillTemplate;
  Engine::Ref<Engine::Image> m_Veil;
  // Black bars standing beyond the stage's pictures (2560 wide), so they cover only what a
  // screen wider than those would show past the stage's edges.
  Engine::Ref<Engine::SceneObject> m_Letterbox;
  Engine::Ref<Tarsk::Scenes::Adventure::AdventureMovieController> m_MovieController;
  Engine::Ref<Engine::SceneObject> m_Characters;
  Engine::Ref<Tarsk::Scenes::Adventure::AdventureFadeController> m_FadeController;
  Engine::Ref<Tarsk::Scenes::Adventure::AdventureFilterController> m_FilterController;
  Engine::Ref<Tarsk::Scenes::Adventure::AdventureFlashController> m_FlashController;
  Engine::Ref<Tarsk::Scenes::Adventure::AdventureTelopController> m_TelopController;
  Engine::Ref<Tarsk::Scenes::Adventure::AdventureScreenController> m_ScreenController;
  Engine::Ref<AdventureLocationController> m_LocationController;
  Engine::Ref<AdventureTitleController> m_TitleController;
  Engine::Ref<Tarsk::Scenes::Adventure::AdventureTextController> m_TextController;
  std::shared_ptr<Tarsk::Scenes::Adventure::AdventureTalkService> m_TalkService;
  // The panel behind the talk mode (none: nothing behind it).
  Engine::Ref<Tarsk::Scenes::Adventure::AdventureFadeUI> m_AdventureBgUI;
  std::array<CharacterBlock, CHARACTER_BLOCKS> m_Blocks;
  // The models' root with the blocks' world-space canvases and cameras, and the material the
  // display images copy.
  Engine::Ref<Engine::SceneObject> m_ModelRoot;
  std::array<Engine::Ref<CharacterRenderTexture>, CHARACTER_BLOCKS> m_BlockCameras;
  Engine::Ref<Engine::Material> m_RenderTextureMaterial;
  // The alpha each character was last left at, kept while it is off the stage.
  std::map<std::uint32_t, float> m_CharaAlpha;
  // The handlers by character id; a copy of the view starts without any.
  struct HandlerTable : std::map<std::uint32_t, std::unique_ptr<AdvCharacterHandler>> {
    HandlerTable() = default;
    HandlerTable(const HandlerTable&) : std::map<std::uint32_t, std::unique_ptr<AdvCharacterHandler>>() {}
    HandlerTable& operator=(const HandlerTable&) { return *this; }
  };
  HandlerTable m_Handlers;
  // The speaker whose mouth talks (0: none).
  std::uint32_t m_TalkingId = 0;

  // The background shown last (kept over a reset), the scale each background keeps while it
  // is hidden, the current one's offset (back at (0, 0) when a background is shown or hidden),
  // and the running scale and move tweens, each bound to its background.
  std::string m_CurrentBgId;
  std::map<std::string, float> m_BgScales;
  Engine::Vector2 m_BgOffset;
  struct BgTween {
    std::string Id;
    bool IsScale = false;
    Engine::Vector2 From, To;
    float Time = 0, Elapsed = 0;
    Done OnEnded;
  };
  std::vector<BgTween> m_BgTweens;

  std::shared_ptr<StageFace> m_Stage;
  std::shared_ptr<const Tarsk::AdventureSettings> m_Settings;
  // Sprites kept after their load, by asset path.
  std::map<std::string, Engine::Ref<Engine::Sprite>> m_Sprites;
  std::vector<Tarsk::SpriteLoadHandle> m_Loads;
  float m_TimeScale = 1.0f;

 public:
  LUMEVA_COMPONENT_DECLARE(AdventureStageView);
};

}  // namespace Lumeva
