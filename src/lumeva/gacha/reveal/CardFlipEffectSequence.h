#pragma once
// The reveal of one card: an iris-in movie opens it, an optional spoken-line part plays the
// card's voice line over its own looping movie, then the card is shown with its picture,
// names, group base and logo, signature and new mark, optionally followed by awakening marks,
// and the sequence waits for a tap (or, in awakening mode, ends by itself). The play scene owns
// one per rarity class and sets it up again for every card of its class; the card detail replays
// a card through it, and the training stages an evolution through it in awakening mode.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Math.h"
#include "engine/Renderers.h"
#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "lumeva/gacha/reveal/GachaEffectSequenceBase.h"
#include "lumeva/gacha/reveal/GachaMovieAnimation.h"
#include "tarsk/data/model/CardData.h"
#include "tarsk/data/model/nodes/DataNodes.h"
#include "tarsk/enums/CARD_TYPE.h"
#include "tarsk/enums/SYSTEM_VOICE_TYPE.h"
#include "tarsk/mst/story/SysVoiceTables.h"
#include "tarsk/ui/anim/AnimatorPlayer.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/TextMeshUI.h"

namespace Lumeva::Scenes::Gacha {

// Shadow colours of the card illustration by card type.
struct GachaPlayConst {
  static const Engine::Color SHADOW_COLOR_SMILE;
  static const Engine::Color SHADOW_COLOR_PURE;
  static const Engine::Color SHADOW_COLOR_COOL;
  static Engine::Color GetShadowColor(Tarsk::CARD_TYPE type);
};

// The signature effect of UR cards.
class SignAnimation final : public Fenlow::FenlowBehaviour {
 public:
  // Moves the signature's world sprites above a canvas drawn at `order`: every sprite renderer
  // by `order`, every sprite mask's front by `order` and its back by one less, so each mask
  // still takes the renderers it took.
  void SetOrder(int order);
  // Plays the current state of layer 0 from its end.
  void Skip();
  Engine::Animator* Animator() const { return m_animator.Get(); }

 private:
  std::vector<Engine::Ref<Engine::SpriteRenderer>> m_spriteRenderers;
  std::vector<Engine::Ref<Engine::SpriteMask>> m_spriteMasks;
  Engine::Ref<Engine::Animator> m_animator;

 public:
  LUMEVA_COMPONENT_DECLARE(SignAnimation);
};

// A small card status frame with a new icon, made for a card choice of the first run: the card
// master row goes to the frame's data node, whose receivers draw it. The first run of this
// client chooses a band and a member, never a card, so no template places the frame yet.
class PhotoStatusFrame final : public Fenlow::FenlowBehaviour {
 public:
  // Broadcasts `mst` to the data node; `onLoad` once every receiver has called back.
  void Setup(const Tarsk::MstPtr<Tarsk::CardMst>& mst, System::Action<> onLoad);
  // Enables the new icon's image (the component; its object stays as it is).
  void SetNew(bool isNew);
  Engine::Image* NewIcon() const { return m_NewIcon.Get(); }

 private:
  Engine::Ref<Tarsk::CardMstNode> m_CardDataNode;
  Engine::Ref<Engine::Image> m_NewIcon;

 public:
  LUMEVA_COMPONENT_DECLARE(PhotoStatusFrame);
};

class CardFlipEffectSequence final : public GachaEffectSequenceBase {
 public:
  enum class AnimationState { IrisIn = 0, Serif = 1, Character = 2, Awakening = 3, End = 4 };
  using CardPtr = std::shared_ptr<const Tarsk::CardData>;
  using EndMovieAction = System::Action<System::Action<>>;

  // Once per staging: the movie ids and players; the completion becomes the skip action until
  // Play.
  void Prepare(std::uint32_t mainBgMovieId, std::uint32_t serifBgMovieId, Action onComplete, GachaMovieAnimation* movieAnimation,
               GachaMovieAnimation* serifAnimation);
  // Prepares one card; `comp` bounds the loads. At once when marked skipped.
  void Setup(const Engine::Component* comp, CardPtr cardData, bool isNew, bool isMovie, bool isEvolvedVoice, bool isEvolveSequence,
             bool isForceEvolveBefore, Action onComplete, Action onPlayMovie, EndMovieAction onEndMovie, int sortingOrder);
  // Completes once when the reveal is over; at once when marked skipped.
  void Play(Action onComplete);
  bool IsValidMovie(const Tarsk::CardData& cardData, bool isEvolvedVoice) const;
  // The voice the card front asks for after a first evolution: the card type's evolution
  // trigger (SMILE, PURE, COOL) when the evolved voice is asked, the card has just evolved for
  // the first time and no spoken line plays; none otherwise.
  static std::optional<Tarsk::SYSTEM_VOICE_TYPE> EvolutionVoiceType(const Tarsk::CardData* card, bool evolvedVoice,
                                                                   bool isFirstEvolve, bool hasSpokenLine);

  AnimationState AnimState = AnimationState::IrisIn;
  void PlayVoice() override;
  Tarsk::ButtonEvent* TapEvent() const { return m_tapEvent.Get(); }
  // The named events of the card front's animation (the scene's sound container registers
  // its sounds here); the sequence itself does not read it.
  EventReceiver* Receiver() const { return m_EventReceiver.Get(); }

  const CardPtr& Card() const { return m_cardData; }
  Tarsk::TextMeshUI* CharaNameText() const { return m_charaNameText.Get(); }
  Tarsk::TextMeshUI* CardNameText() const { return m_cardNameText.Get(); }
  Tarsk::TextMeshUI* SerifText() const { return m_serifText.Get(); }
  Engine::SceneObject* FrontUi() const { return m_frontUi.Get(); }
  Engine::SceneObject* NewRoot() const { return m_newRoot.Get(); }
  Engine::Image* MainImage() const { return m_mainImage.Get(); }
  Engine::Image* BackgroundImage() const { return m_backgroundImage.Get(); }
  const Tarsk::CardSysVoiceMst* VoiceMst() const { return m_voiceMst.get(); }
  std::size_t AwakeningMarkCount() const { return m_awakeningAnimList.size(); }
  // The awakening marks now held, in order.
  const std::vector<Engine::Ref<Tarsk::AnimatorPlayer>>& AwakeningMarks() const { return m_awakeningAnimList; }
  Tarsk::AnimatorPlayer* FrontAnimation() const { return m_frontUiAnim.Get(); }
  bool IsVoicePlaying() const { return m_isVoicePlaying; }
  std::uint32_t MainBgMovieId() const { return m_mainBgMovieId; }
  std::uint32_t SerifBgMovieId() const { return m_serifBgMovieId; }
  GachaMovieAnimation* SerifMovie() const { return m_serifMovie.Get(); }
  SignAnimation* Sign() const { return m_signAnimation.Get(); }
  Engine::SceneObject* SignRoot() const { return m_signRoot.Get(); }

 protected:
  void Awake() override;

 private:
  Tarsk::SYSTEM_VOICE_TYPE GetVoiceType() const { return m_evolvedVoice ? m_evolvedVoiceType : m_normalVoiceType; }
  void OnTap();
  void Skip();
  void SkipAll();
  void PlayNext();
  void PlayState();
  void PlayMovie(GachaMovieAnimation* player, std::uint32_t movieId, Action onStart, Action onEnd);
  void SetupAwakening(Action onComplete);
  void PlayStayAwakening();
  void PlayAwakening(Action onComplete);
  void SkipAwakening();
  Tarsk::AnimatorPlayer* LastActiveMark() const;
  void PlayEvolutionVoice();
  void PlayCardVoice(Tarsk::SYSTEM_VOICE_TYPE type);
  void OnActionComplete();
  void ShowLoadedSprite(Engine::Image* image, Engine::Sprite* sprite);
  void ShowSerifPanel(bool shown);

  // Set on the scene object.
  Engine::Ref<Tarsk::ButtonEvent> m_tapEvent;
  Engine::Ref<Tarsk::CardDataNode> m_cardImageNode;
  Engine::Ref<Tarsk::CardDataNode> m_cardDataNode;
  Engine::Ref<Tarsk::CardTypeNode> m_cardTypeNode;
  Engine::Ref<Engine::Image> m_mainImage, m_shadowImage, m_charaNameImage;
  Engine::Ref<EventReceiver> m_EventReceiver;
  Engine::Ref<Engine::SceneObject> m_frontUi, m_bandLogoRoot;
  Engine::Ref<Engine::Image> m_bandLogoImage;
  Engine::Ref<Tarsk::AnimatorPlayerLite> m_movieUiAnim;
  Engine::Ref<Tarsk::TextMeshUI> m_serifText, m_charaNameText, m_cardNameText;
  Engine::Ref<Engine::SceneObject> m_signRoot, m_newRoot;
  Engine::Ref<Tarsk::AnimatorPlayer> m_frontUiAnim;
  Engine::Ref<Engine::Image> m_backgroundImage, m_skillBase, m_groupBase;
  Tarsk::SYSTEM_VOICE_TYPE m_normalVoiceType = Tarsk::SYSTEM_VOICE_TYPE::SERIF;
  Tarsk::SYSTEM_VOICE_TYPE m_evolvedVoiceType = Tarsk::SYSTEM_VOICE_TYPE::SERIF_EVOLUTION;
  Engine::Ref<Engine::SceneObject> m_blackBg, m_awakeningUi, m_awakeningGridTransform, m_awakeningAnimPrefab;

  // Run time.
  Engine::Ref<GachaMovieAnimation> m_bgMovie, m_serifMovie;
  Action m_onPlayMovie;
  EndMovieAction m_onEndMovie;
  CardPtr m_cardData;
  Action m_onComplete;
  std::uint32_t m_mainBgMovieId = 0, m_serifBgMovieId = 0;
  bool m_evolvedVoice = false, m_isFirstEvolve = false, m_isAwakeningEffect = false, m_showEvolved = false;
  std::vector<Engine::Ref<Tarsk::AnimatorPlayer>> m_awakeningAnimList;
  bool m_isVoicePlaying = false;
  Tarsk::MstPtr<Tarsk::CardSysVoiceMst> m_voiceMst;
  Action m_onTapEvent;
  Engine::Ref<SignAnimation> m_signAnimation;
  int m_canvasOrder = 0;
  // Rises with every Setup and completion: loads and frame waits of an earlier card stop there.
  unsigned m_generation = 0;

 public:
  LUMEVA_COMPONENT_DECLARE(CardFlipEffectSequence);
};

}  // namespace Lumeva::Scenes::Gacha
