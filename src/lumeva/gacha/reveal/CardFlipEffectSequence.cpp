/*
 * Runs the reveal of one drawn card as a chain of states: an intro movie, the spoken line when a
 * voice row was found, the card front, the awakening marks of an evolve sequence, and the end.
 * Prepare stores the movies, Setup fills the card's pictures and texts and reports when its loads
 * have ended, and Play starts the chain, in that order. PlayState starts what a state shows and
 * PlayNext picks the next one. Setup and OnActionComplete raise m_generation, which makes loads
 * and movie callbacks of an earlier card recognisable as stale.
 */
#include "lumeva/gacha/reveal/CardFlipEffectSequence.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/templates/SceneTemplate.h"
#include "fenlow/general/EnumUtils.h"
#include "fenlow/scene/ComponentExtensions.h"
#include "fenlow/tasks/TaskSequence.h"
#include "tarsk/data/model/GroupData.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/mst/cards/CharacterMstTable.h"
#include "tarsk/sound/SoundKey.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/sound/SysVoice.h"
#include "tarsk/ui/decor/GroupMaterials.h"
#include "tarsk/ui/nodes/AssetPathLoaders.h"
#include "tarsk/ui/nodes/SpriteLoader.h"

namespace Lumeva::Scenes::Gacha {

using Tarsk::RARITY;
using State = CardFlipEffectSequence::AnimationState;

// The shadow tints share an alpha of 40 / 255, about 0.16, so the illustration's silhouette is
// only faintly coloured.
const Engine::Color GachaPlayConst::SHADOW_COLOR_SMILE{255 / 255.0f, 69 / 255.0f, 179 / 255.0f, 40 / 255.0f};
const Engine::Color GachaPlayConst::SHADOW_COLOR_PURE{15 / 255.0f, 190 / 255.0f, 0 / 255.0f, 40 / 255.0f};
const Engine::Color GachaPlayConst::SHADOW_COLOR_COOL{0 / 255.0f, 188 / 255.0f, 190 / 255.0f, 40 / 255.0f};

// Setup multiplies nothing itself; it sets this colour on the shadow image. A type outside the
// three gets opaque white, which has none of the faint alpha of the others.
Engine::Color GachaPlayConst::GetShadowColor(Tarsk::CARD_TYPE type) {
  switch (type) {
    case Tarsk::CARD_TYPE::SMILE: return SHADOW_COLOR_SMILE;
    case Tarsk::CARD_TYPE::PURE: return SHADOW_COLOR_PURE;
    case Tarsk::CARD_TYPE::COOL: return SHADOW_COLOR_COOL;
    default: return Engine::Color(1, 1, 1, 1);
  }
}

// Moves the signature's renderers and masks by `order` relative to their present values, so the
// layers keep their order among themselves. A second call would shift them again; Setup calls it
// once on each new instance.
void SignAnimation::SetOrder(int order) {
  for (const auto& r : m_spriteRenderers)
    if (Engine::SpriteRenderer* renderer = r.Get()) renderer->setSortingOrder(renderer->sortingOrder() + order);
  for (const auto& m : m_spriteMasks)
    if (Engine::SpriteMask* mask = m.Get()) {
      mask->setFrontSortingOrder(mask->frontSortingOrder() + order);
      // The back bound moves one less than the front. With an order of 100, a mask from 3 to 5
      // becomes 102 to 105.
      mask->setBackSortingOrder(mask->backSortingOrder() + order - 1);
    }
}

// Jumps to the end of the clip now playing: normalized time 1.0 is the last frame of the current
// state on layer 0. An animator without layers or a state without a name is left as it is.
void SignAnimation::Skip() {
  if (!m_animator || m_animator->layerCount() == 0) return;
  const auto info = m_animator->GetCurrentAnimatorStateInfo(0);
  if (!info.name.empty()) m_animator->Play(info.name, 0, 1.0f);
}

LUMEVA_COMPONENT_DEFINE(SignAnimation, "Lumeva.Scenes.Gacha.SignAnimation", m_spriteRenderers, m_spriteMasks, m_animator);

namespace {

std::string CardFlipLower(std::string text) {
  // The parameter is unsigned char because std::tolower is undefined for negative values other
  // than EOF, which a plain char can hold.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// A countdown of preparations: `onComplete` once when every one has called back.
struct CardFlipJoin {
  // The extra count keeps a load that calls back immediately from completing the join while Setup
  // is still adding others. With four loads the count reaches 5, Setup's closing Done makes it 4,
  // and the last callback brings it to 0.
  std::size_t rest = 1;  // the start itself, released by Start
  System::Action<> onComplete;
  // Each returned callback counts down once however often it is called, through its own `called`
  // flag. It also holds the join, which therefore lives until the last callback is released.
  System::Action<> Add(std::shared_ptr<CardFlipJoin> self) {
    ++rest;
    auto called = std::make_shared<bool>(false);
    return [self, called] {
      if (std::exchange(*called, true)) return;
      self->Done();
    };
  }
  void Done() {
    // The action is taken out before it is called, so it cannot run twice and its captures are
    // released afterwards.
    if (rest > 0 && --rest == 0) std::exchange(onComplete, nullptr).Call();
  }
};

}  // namespace

void CardFlipEffectSequence::Awake() {
  Engine::Ref<CardFlipEffectSequence> self(this);
  OnDisposeAction = [self] {
    if (!self) return;
    self->m_cardData.reset();
    self->m_onTapEvent = nullptr;
  };
}

// Stores the movies and their ids and hides everything; the movies themselves are prepared later,
// in PlayMovie, so onComplete is called before this returns. Until Play replaces it, the skip
// action ends the sequence directly, as no state is running yet.
void CardFlipEffectSequence::Prepare(std::uint32_t mainBgMovieId, std::uint32_t serifBgMovieId, Action onComplete,
                                     GachaMovieAnimation* movieAnimation, GachaMovieAnimation* serifAnimation) {
  m_bgMovie = movieAnimation;
  if (m_bgMovie) m_bgMovie->Hide();
  m_serifMovie = serifAnimation;
  if (m_serifMovie) m_serifMovie->Hide();
  m_mainBgMovieId = mainBgMovieId;
  m_serifBgMovieId = serifBgMovieId;
  if (m_frontUi) m_frontUi->SetActive(false);
  if (m_blackBg) m_blackBg->SetActive(false);
  Engine::Ref<CardFlipEffectSequence> self(this);
  OnSkipAction = [self] {
    if (self) self->OnActionComplete();
  };
  onComplete.Call();
}

void CardFlipEffectSequence::ShowSerifPanel(bool shown) {
  // The line's text stands on its panel; the panel shows in the spoken-line state only.
  if (!m_serifText) return;
  auto* parent = m_serifText->transform()->parent();
  // When the text sits directly under the sequence's own object there is no separate panel, and
  // switching the parent would switch off the whole sequence.
  if (parent && parent->sceneObject() != sceneObject()) parent->sceneObject()->SetActive(shown);
}

// An image without a sprite is hidden rather than drawn as a blank rectangle, so a failed load
// shows nothing.
void CardFlipEffectSequence::ShowLoadedSprite(Engine::Image* image, Engine::Sprite* sprite) {
  if (!image) return;
  image->setSprite(sprite);
  image->sceneObject()->SetActive(sprite != nullptr);
}

// Fills the sequence for one card and calls onComplete when each load begun here has called back,
// whether or not it found its asset. The object stays inactive until Play shows it. The two movie
// actions are kept for the states to raise.
void CardFlipEffectSequence::Setup(const Engine::Component* comp, CardPtr cardData, bool isNew, bool isMovie, bool isEvolvedVoice,
                                   bool isEvolveSequence, bool isForceEvolveBefore, Action onComplete, Action onPlayMovie,
                                   EndMovieAction onEndMovie, int sortingOrder) {
  // A skipped sequence or a missing card still reports completion, so the caller's wait ends; the
  // previous card and its generation are left untouched.
  if (IsSkiped || !cardData) return onComplete.Call();
  const unsigned generation = ++m_generation;
  m_onPlayMovie = std::move(onPlayMovie);
  m_onEndMovie = std::move(onEndMovie);
  sceneObject()->SetActive(false);
  m_cardData = std::move(cardData);
  m_evolvedVoice = isEvolvedVoice;
  // The movie flag is also kept as the condition under which PlayEvolutionVoice may speak.
  m_isFirstEvolve = isMovie;
  m_isVoicePlaying = false;
  m_canvasOrder = sortingOrder;
  // Decides between the two sets of pictures. A card evolved twice shows its evolved pictures,
  // unless the caller forces the look from before the evolution; a card with count 0 shows the
  // plain ones either way.
  m_showEvolved = m_cardData->EvolveCount() > 0 && !isForceEvolveBefore;
  SetSoundCallback(m_movieUiAnim.Get());
  SetSoundCallback(m_frontUiAnim.Get());
  const Tarsk::CardData& card = *m_cardData;
  const Tarsk::CardMst& mst = card.CardMst();
  const auto chara = Tarsk::CharacterMstTable::Get(mst.MasterCharacterId());
  const Engine::Component* owner = comp ? comp : this;
  Engine::Ref<CardFlipEffectSequence> self(this);
  // A load of this card, kept only while no later card took the sequence.
  const auto alive = [self, generation] { return self && self->m_generation == generation; };

  auto join = std::make_shared<CardFlipJoin>();
  join->onComplete = std::move(onComplete);

  // 1. New mark and the data nodes.
  if (m_newRoot) m_newRoot->SetActive(isNew);
  if (m_cardTypeNode) m_cardTypeNode->Broadcast(card.CardType(), nullptr);
  if (m_cardDataNode) m_cardDataNode->Broadcast(m_cardData, nullptr);
  if (m_cardImageNode) m_cardImageNode->Broadcast(m_cardData, nullptr);
  // 2. Names and the type's colour.
  if (m_skillBase) m_skillBase->setColor(Lumeva::LumevaColorUtil::ToColor(card.CardType()));
  if (m_charaNameText) m_charaNameText->SetText(chara ? chara->NameRichtextGacha() : std::string());
  if (m_cardNameText) m_cardNameText->SetText(mst.Name());
  if (m_shadowImage) m_shadowImage->setColor(GachaPlayConst::GetShadowColor(card.CardType()));
  // 3. The card background by rarity.
  const int evolvedDigit = m_showEvolved ? 1 : 0;
  // The last digit is 0 for the plain background and 1 for the evolved one, after the number of
  // the card type.
  const std::string genericBg = Tarsk::AssetNames::FormatPath(
      "BundleObjects/CardBg/c_bg_" + std::to_string(static_cast<int>(card.CardType())) + "_0{0}", std::uint64_t(evolvedDigit));
  if (card.Rarity() == RARITY::SR || card.Rarity() == RARITY::R) {
    auto done = join->Add(join);
    const auto setBg = [self, alive, done](Engine::Sprite* sprite) {
      if (alive() && self->m_backgroundImage) {
        self->m_backgroundImage->setSprite(sprite);
        self->m_backgroundImage->sceneObject()->SetActive(true);
      }
      // Called for a stale load too: only the drawing depends on `alive`, and the countdown would
      // otherwise never reach zero.
      done.Call();
    };
    if (card.Rarity() == RARITY::SR) {
      const std::string unique = Tarsk::AssetNames::FormatPath(
          "BundleObjects/Bg/{0}", m_showEvolved ? mst.EvolveUniqueBackgroundFileName() : mst.UniqueBackgroundFileName());
      // An SR card tries its own background first and falls back to the type's generic one. `done`
      // runs only at the end of whichever load is last, so the join waits for both steps as one.
      Tarsk::SpriteLoader::TryLoadSprite(owner, unique, [owner, genericBg, setBg](Engine::Sprite* sprite) {
        if (sprite) return setBg(sprite);
        Tarsk::SpriteLoader::TryLoadSprite(owner, genericBg, setBg);
      });
    } else {
      Tarsk::SpriteLoader::TryLoadSprite(owner, genericBg, setBg);
    }
  } else if (m_backgroundImage) {
    m_backgroundImage->sceneObject()->SetActive(false);
  }
  // 4. The character's name icon.
  if (m_charaNameImage) {
    auto done = join->Add(join);
    Tarsk::CharacterNameLoader::LoadNameIcon(
        owner, mst.MasterCharacterId(),
        [self, alive, done](Engine::Sprite* sprite) {
          if (alive()) self->ShowLoadedSprite(self->m_charaNameImage.Get(), sprite);
          done.Call();
        });
  }
  // 5. The group base.
  if (m_groupBase) {
    auto done = join->Add(join);
    Tarsk::SpriteLoader::TryLoadSprite(
        owner,
        Tarsk::AssetNames::FormatPath("BundleObjects/GachaPlay/UI/Group/gacha_play_base_{0}",
                                      CardFlipLower(Fenlow::EnumUtils::ToString(card.BandCategory()))),
        [self, alive, done](Engine::Sprite* sprite) {
          if (alive()) self->ShowLoadedSprite(self->m_groupBase.Get(), sprite);
          done.Call();
        });
  }
  // 6. The illustration.
  {
    auto done = join->Add(join);
    const std::string& illust = m_showEvolved ? mst.EvolveIllustId() : mst.IllustId();
    // UR cards use the card picture and the other rarities the memoria picture, each by the
    // evolved or plain illustration id chosen above.
    const std::string path = Tarsk::AssetNames::FormatPath(
        card.Rarity() == RARITY::UR ? "BundleObjects/Character/Card/c_{0}" : "BundleObjects/Character/Memoria/h_{0}", illust);
    Tarsk::SpriteLoader::TryLoadSprite(owner, path, [self, alive, done](Engine::Sprite* sprite) {
      if (alive()) {
        if (self->m_mainImage) self->m_mainImage->setSprite(sprite);
        // The shadow takes the same sprite as the main image, tinted by GetShadowColor, so its
        // outline matches the illustration.
        if (self->m_shadowImage) self->m_shadowImage->setSprite(sprite);
      }
      done.Call();
    });
  }
  if (isMovie && !isEvolveSequence) {
    // 7. The group logo.
    const std::uint32_t groupId = card.BandCategory() == Tarsk::BAND_CATEGORY::OTHER
                                      ? (chara ? chara->MasterGroupId() : 0u)
                                      : Tarsk::GroupUtils::GetGroupId(card.BandCategory());
    auto logoDone = join->Add(join);
    Tarsk::SpriteLoader::TryLoadSprite(
        owner, Tarsk::AssetNames::FormatPath("BundleObjects/GachaPlay/UnitLogo/gacha_play_unit_{0}", std::uint64_t(groupId)),
        [self, alive, logoDone](Engine::Sprite* sprite) {
          if (alive()) {
            if (self->m_bandLogoImage) self->m_bandLogoImage->setSprite(sprite);
            if (self->m_bandLogoRoot) self->m_bandLogoRoot->SetActive(sprite != nullptr);
          }
          logoDone.Call();
        });
    // 8. The signature of UR cards.
    if (card.Rarity() == RARITY::UR) {
      auto signDone = join->Add(join);
      Tarsk::CardSignLoader::LoadSignPrefab(
          owner, mst.MasterCharacterId(), [self, alive, signDone](Engine::SceneTemplate* prefab) {
            if (alive() && self->m_signRoot) {
              if (prefab) {
                auto* sign = prefab->Instantiate(self->m_signRoot->transform());
                self->m_signAnimation = sign ? sign->GetComponent<SignAnimation>() : nullptr;
                // Shifted only for a positive sorting order; at 0 the signature keeps the orders
                // of its template.
                if (self->m_signAnimation && self->m_canvasOrder > 0) self->m_signAnimation->SetOrder(self->m_canvasOrder);
              }
              self->m_signRoot->SetActive(prefab != nullptr);
            }
            signDone.Call();
          });
    } else if (m_signRoot) {
      m_signRoot->SetActive(false);
    }
  }
  // The spoken line: with a voice row the voice plays in the Serif state, else the card front
  // may ask for the evolution voice.
  m_voiceMst.reset();
  if (isMovie) {
    for (const auto& row : Tarsk::CardSysVoiceMstTable::Items())
      if (row && row->Id() == mst.MasterCardSysVoiceId() && row->SystemVoiceType() == GetVoiceType()) {
        m_voiceMst = row;
        break;
      }
  }
  if (m_frontUiAnim) {
    if (m_voiceMst) {
      m_frontUiAnim->RequestPlayVoice = nullptr;
    } else {
      m_frontUiAnim->RequestPlayVoice = [self] {
        if (self) self->PlayEvolutionVoice();
      };
    }
  }
  if (m_voiceMst && m_serifText) m_serifText->SetText(m_voiceMst->TextJa());
  if (isEvolveSequence) {
    m_isAwakeningEffect = true;
    // The callback is added before the final Done, so the marks are part of what onComplete waits
    // for.
    SetupAwakening(join->Add(join));
  }
  // Releases the count the join started with. It has to stay after the last Add; earlier,
  // onComplete could run with loads still to be added.
  join->Done();
}

// Makes the same row test as Setup but for any card and without touching the sequence, so it can
// be asked before Setup.
bool CardFlipEffectSequence::IsValidMovie(const Tarsk::CardData& cardData, bool isEvolvedVoice) const {
  const auto type = isEvolvedVoice ? m_evolvedVoiceType : m_normalVoiceType;
  for (const auto& row : Tarsk::CardSysVoiceMstTable::Items())
    if (row && row->Id() == cardData.CardMst().MasterCardSysVoiceId() && row->SystemVoiceType() == type) return true;
  return false;
}

void CardFlipEffectSequence::Play(Action onComplete) {
  // Ends through OnActionComplete rather than calling onComplete directly, so the cleanup and the
  // movie-end action still take place.
  if (IsSkiped) {
    m_onComplete = std::move(onComplete);
    AnimState = State::End;
    return OnActionComplete();
  }
  Engine::Ref<CardFlipEffectSequence> self(this);
  OnSkipAction = [self] {
    if (self) self->SkipAll();
  };
  m_onTapEvent = [self] {
    // Taps do nothing during the spoken line; in the other states they move the sequence on
    // through Skip.
    if (self && self->AnimState != State::Serif) self->Skip();
  };
  if (m_tapEvent) {
    m_tapEvent->sceneObject()->SetActive(true);
    m_tapEvent->SetOnClick([self] {
      if (self) self->OnTap();
    });
  }
  m_onComplete = std::move(onComplete);
  sceneObject()->SetActive(true);
  AnimState = State::IrisIn;
  PlayState();
}

void CardFlipEffectSequence::OnTap() { m_onTapEvent.Call(); }

// Chooses the following state and starts it. A card without a voice row goes from IrisIn straight
// to Character, and only an evolve sequence passes through Awakening. From End it finishes the
// sequence and starts no further state.
void CardFlipEffectSequence::PlayNext() {
  switch (AnimState) {
    case State::IrisIn: AnimState = m_voiceMst ? State::Serif : State::Character; break;
    case State::Serif:
      // PlayState sets this flag from the player's option for the spoken line only. Left set, it
      // would make the next Setup and Play return early.
      IsSkiped = false;
      AnimState = State::Character;
      break;
    case State::Character: AnimState = m_isAwakeningEffect ? State::Awakening : State::End; break;
    case State::Awakening: AnimState = State::End; break;
    case State::End: return OnActionComplete();
  }
  PlayState();
}

// Prepares and plays a movie, calling onStart when it begins and onEnd when it ends. Without a
// player both are called at once, so the chain goes on. If the card changes or finishes during
// preparation, neither is called.
void CardFlipEffectSequence::PlayMovie(GachaMovieAnimation* player, std::uint32_t movieId, Action onStart, Action onEnd) {
  Engine::Ref<CardFlipEffectSequence> self(this);
  const unsigned generation = m_generation;
  if (!player) {
    onStart.Call();
    return onEnd.Call();
  }
  Engine::Ref<GachaMovieAnimation> movie(player);
  player->Prepare(movieId, [self, movie, generation, onStart = std::move(onStart), onEnd = std::move(onEnd)]() mutable {
    if (!self || !movie || self->m_generation != generation) return;
    movie->Play(
        [self, onStart = std::move(onStart)]() mutable {
          if (!self) return;
          // Emptied on first use, so of a card's movies only the first to start raises it.
          std::exchange(self->m_onPlayMovie, nullptr).Call();
          onStart.Call();
        },
        std::move(onEnd));
  });
}

void CardFlipEffectSequence::PlayState() {
  Engine::Ref<CardFlipEffectSequence> self(this);
  const unsigned generation = m_generation;
  // Callbacks test this before moving on. If a tap has already taken IrisIn to Character, the
  // intro movie's late end finds another state and does not advance a second time.
  const auto current = [self, generation](State state) { return self && self->m_generation == generation && self->AnimState == state; };
  switch (AnimState) {
    case State::IrisIn: {
      if (m_frontUi) m_frontUi->SetActive(false);
      // An evolve sequence has no intro: the overlay is skipped, the card front shown and the next
      // state entered at once.
      if (m_isAwakeningEffect) {
        if (m_blackBg) m_blackBg->SetActive(false);
        if (m_movieUiAnim) m_movieUiAnim->Skip();
        if (m_frontUi) m_frontUi->SetActive(true);
        return PlayNext();
      }
      PlayMovie(
          m_bgMovie.Get(), m_mainBgMovieId,
          [self, current] {
            if (!self) return;
            // Hidden before the state test, so the black cover goes away when the movie starts
            // even if the sequence has meanwhile moved on.
            if (self->m_blackBg) self->m_blackBg->SetActive(false);
            if (!current(State::IrisIn) || !self->m_movieUiAnim) return;
            self->m_movieUiAnim->NotifyEnd = nullptr;
            self->m_movieUiAnim->NotifyVoid = nullptr;
            self->m_movieUiAnim->Skip();
            self->m_movieUiAnim->Play(0);
          },
          [self, current] {
            if (current(State::IrisIn)) self->PlayNext();
          });
      return;
    }
    case State::Serif: {
      IsSkiped = Tarsk::MngSaveData::OptionSaveData().OptionData().IgnoreSkipUrGachaEffect();
      if (m_frontUi) m_frontUi->SetActive(false);
      ShowSerifPanel(true);
      const auto next = [self, current] {
        if (current(State::Serif)) self->PlayNext();
      };
      if (m_bgMovie) m_bgMovie->RemoveEvent();
      CallWaitForOneFrame([self] {
        if (self && self->m_bgMovie) self->m_bgMovie->Stop();
      });
      // The line's movie repeats because the voice or the overlay, not the movie, decides when
      // this state ends; the loop is switched off on both ways out.
      if (m_serifMovie) m_serifMovie->SetLoop(true);
      PlayMovie(m_serifMovie.Get(), m_serifBgMovieId,
                [self, current, next] {
                  if (!current(State::Serif)) return;
                  if (self->m_blackBg) self->m_blackBg->SetActive(false);
                  auto* overlay = self->m_movieUiAnim.Get();
                  // Without the spoken-line overlay state the line ends with its voice.
                  if (!overlay || overlay->StateCount() < 3) {
                    self->PlayVoice();
                    self->CallWaitForCondition([self] { return !self || !self->m_isVoicePlaying; }, [self, next] {
                      if (self && self->m_serifMovie) self->m_serifMovie->SetLoop(false);
                      next();
                    });
                    return;
                  }
                  overlay->Skip();
                  overlay->NotifyVoid = [self] {
                    if (!self || !self->m_movieUiAnim) return;
                    self->m_movieUiAnim->NotifyVoid = nullptr;
                    if (!self->m_isVoicePlaying) return;
                    // The overlay reached its marked point before the voice finished. It is held
                    // there until m_isVoicePlaying clears; when the voice is already over, it runs
                    // on without a pause.
                    self->m_movieUiAnim->Pause();
                    self->CallWaitForCondition([self] { return !self || !self->m_isVoicePlaying; }, [self] {
                      if (self && self->m_movieUiAnim) self->m_movieUiAnim->Resume();
                    });
                  };
                  overlay->NotifyEnd = [self, next] {
                    if (!self) return;
                    if (self->m_movieUiAnim) self->m_movieUiAnim->NotifyEnd = nullptr;
                    if (self->m_serifMovie) self->m_serifMovie->SetLoop(false);
                    next();
                  };
                  overlay->Play(2);
                },
                nullptr);
      return;
    }
    case State::Character: {
      ShowSerifPanel(false);
      CallWaitForOneFrame([self] {
        if (!self) return;
        if (self->m_bgMovie) self->m_bgMovie->Stop();
        if (self->m_serifMovie) self->m_serifMovie->Stop();
      });
      if (m_movieUiAnim) {
        m_movieUiAnim->Skip();
        m_movieUiAnim->NotifyEnd = nullptr;
      }
      if (m_frontUi) m_frontUi->SetActive(true);
      if (m_bgMovie) {
        m_bgMovie->Visible();
        m_bgMovie->RemoveEvent();
      }
      if (m_serifMovie) m_serifMovie->RemoveEvent();
      PlayStayAwakening();
      // The card front's animation and the movie-end action run side by side, and the state ends
      // when both have called back. A missing animation reports done at once, so it cannot block
      // the other.
      Fenlow::ParallelTask group;
      group.Push(Fenlow::TaskSequence::Task([self](System::Action<> done) {
        if (!self || !self->m_frontUiAnim) return done.Call();
        self->m_frontUiAnim->Play(0, std::move(done));
      }));
      if (m_onEndMovie)
        group.Push(Fenlow::TaskSequence::Task([self](System::Action<> done) {
          if (!self || !self->m_onEndMovie) return done.Call();
          self->m_onEndMovie.Call(std::move(done));
        }));
      group.Process([self, current] {
        if (current(State::Character)) self->PlayNext();
      });
      return;
    }
    case State::Awakening:
      PlayAwakening([self, current] {
        if (current(State::Awakening)) self->PlayNext();
      });
      return;
    case State::End:
      // An evolve sequence finishes by itself. An ordinary card rests here on its front until a
      // tap reaches Skip, which calls OnActionComplete.
      if (m_isAwakeningEffect) PlayNext();
      return;
  }
}

// Skips the current state only. In Character and Awakening it just brings the animations to their
// end; moving to the next state is left to the completion callbacks set in PlayState.
void CardFlipEffectSequence::Skip() {
  switch (AnimState) {
    case State::IrisIn:
    case State::Serif:
      if (m_movieUiAnim) m_movieUiAnim->Skip();
      PlayNext();
      return;
    case State::Character:
      if (m_frontUiAnim) m_frontUiAnim->Skip();
      if (m_signAnimation) m_signAnimation->Skip();
      return;
    case State::Awakening: SkipAwakening(); return;
    case State::End: OnActionComplete(); return;
  }
}

// Ends the whole card, whichever state it is in. The movies are stopped after a one-frame wait,
// while the final OnActionComplete runs now and makes callbacks from this card stale.
void CardFlipEffectSequence::SkipAll() {
  Engine::Ref<CardFlipEffectSequence> self(this);
  CallWaitForOneFrame([self] {
    if (!self) return;
    if (self->m_bgMovie) self->m_bgMovie->Stop();
    if (self->m_serifMovie) self->m_serifMovie->Stop();
  });
  if (m_bgMovie) m_bgMovie->RemoveEvent();
  if (m_serifMovie) m_serifMovie->RemoveEvent();
  if (m_movieUiAnim) m_movieUiAnim->Skip();
  if (m_frontUiAnim) m_frontUiAnim->Skip();
  SkipAwakening();
  OnActionComplete();
}

void CardFlipEffectSequence::SetupAwakening(Action onComplete) {
  if (m_awakeningUi) m_awakeningUi->SetActive(true);
  const int evolveCount = m_cardData ? m_cardData->EvolveCount() : 0;
  auto* parent = m_awakeningGridTransform ? m_awakeningGridTransform->transform() : nullptr;
  // Makes only the marks still lacking: for an evolve count of 3 and an empty list, three are
  // created under the grid.
  while (m_awakeningAnimPrefab && parent && static_cast<int>(m_awakeningAnimList.size()) < evolveCount) {
    auto* mark = Engine::SceneObject::Instantiate(m_awakeningAnimPrefab.Get(), parent);
    auto* player = mark ? mark->GetComponent<Tarsk::AnimatorPlayer>() : nullptr;
    // Without a player the list would not grow, and the loop would go on creating objects for
    // ever.
    if (!player) break;
    m_awakeningAnimList.emplace_back(player);
  }
  for (std::size_t i = 0; i < m_awakeningAnimList.size(); ++i)
    if (m_awakeningAnimList[i]) m_awakeningAnimList[i]->sceneObject()->SetActive(static_cast<int>(i) <= evolveCount);
  onComplete.Call();
}

// Shows the evolutions made earlier as already lit. With a count of 3 the first two active marks
// play state 1 and the third is left for PlayAwakening; with a count of 1 there is nothing to
// light.
void CardFlipEffectSequence::PlayStayAwakening() {
  if (!m_isAwakeningEffect || !m_cardData) return;
  const int n = m_cardData->EvolveCount() - 1;
  if (n <= 0) return;
  int position = 0;
  for (const auto& mark : m_awakeningAnimList) {
    // Inactive marks are passed over without using up a position, so `position` counts visible
    // marks only.
    if (!mark || !mark->sceneObject()->activeSelf()) continue;
    if (position++ < n) mark->Play(1, nullptr);
  }
}

Tarsk::AnimatorPlayer* CardFlipEffectSequence::LastActiveMark() const {
  for (auto it = m_awakeningAnimList.rbegin(); it != m_awakeningAnimList.rend(); ++it)
    if (*it && (*it)->sceneObject()->activeSelf()) return it->Get();
  return nullptr;
}

// Plays state 0 on the last active mark, the one for the newest evolution. With no active mark it
// completes at once, so the Awakening state cannot hang.
void CardFlipEffectSequence::PlayAwakening(Action onComplete) {
  auto* mark = LastActiveMark();
  if (!mark) return onComplete.Call();
  Engine::Ref<Tarsk::AnimatorPlayer> ref(mark);
  // Whatever key the animation asks for, the awakening sound is played. The handler is removed
  // when the animation ends.
  mark->RequestPlaySoundKey = [](const std::string&) { PlaySoundKey(std::string(Tarsk::SoundKey::Practice::Se::Awakening)); };
  mark->Play(0, [ref, onComplete = std::move(onComplete)]() mutable {
    if (ref) ref->RequestPlaySoundKey = nullptr;
    onComplete.Call();
  });
}

void CardFlipEffectSequence::SkipAwakening() {
  if (auto* mark = LastActiveMark()) mark->Skip();
}

// Plays one system voice of the card and keeps m_isVoicePlaying set while it sounds, which the
// Serif state waits on. Both callbacks share `held` and `started`, so the end can tell whether a
// start came first.
void CardFlipEffectSequence::PlayCardVoice(Tarsk::SYSTEM_VOICE_TYPE type) {
  if (!m_cardData) return;
  Engine::Ref<CardFlipEffectSequence> self(this);
  // The skip action held back while the voice plays, restored when it has finished.
  auto held = std::make_shared<Action>();
  auto started = std::make_shared<bool>(false);
  Tarsk::SysVoice::PlaySysVoice(
      &m_cardData->CardMst(), false,
      [self, held, started](std::string) {
        // A repeated start is ignored; taking the skip action again would overwrite the held one
        // with the empty action left behind.
        if (!self || std::exchange(*started, true)) return;
        *held = std::exchange(self->OnSkipAction, nullptr);
        self->m_isVoicePlaying = true;
      },
      [self, held, started] {
        if (!self) return;
        // If the voice ended without ever starting, nothing was held, and the present skip action
        // must stay.
        if (*started) self->OnSkipAction = std::move(*held);
        self->m_isVoicePlaying = false;
      },
      {}, {type});
}

void CardFlipEffectSequence::PlayVoice() { PlayCardVoice(GetVoiceType()); }

std::optional<Tarsk::SYSTEM_VOICE_TYPE> CardFlipEffectSequence::EvolutionVoiceType(const Tarsk::CardData* card, bool evolvedVoice,
                                                                                  bool isFirstEvolve, bool hasSpokenLine) {
  // A card whose line is spoken in the Serif state gets no evolution voice on top of it.
  if (!evolvedVoice || !isFirstEvolve || hasSpokenLine || !card) return std::nullopt;
  const auto type = card->CardType();
  // Only these three types have a matching trigger; the sum below would turn another number into
  // an unrelated voice type. A type numbered 1, for example, gives 43.
  if (type != Tarsk::CARD_TYPE::SMILE && type != Tarsk::CARD_TYPE::PURE && type != Tarsk::CARD_TYPE::COOL) return std::nullopt;
  // TRIGGER_EVO_SMILE, _PURE and _COOL follow the card type numbers.
  return static_cast<Tarsk::SYSTEM_VOICE_TYPE>(static_cast<int>(type) + 42);
}

void CardFlipEffectSequence::PlayEvolutionVoice() {
  if (const auto type = EvolutionVoiceType(m_cardData.get(), m_evolvedVoice, m_isFirstEvolve, m_voiceMst != nullptr))
    PlayCardVoice(*type);
}

// ---- PhotoStatusFrame ----

void PhotoStatusFrame::Setup(const Tarsk::MstPtr<Tarsk::CardMst>& mst, System::Action<> onLoad) {
  // Without a node there is nothing to load, so the caller is told at once and does not wait.
  if (!m_CardDataNode) return onLoad.Call();
  m_CardDataNode->Broadcast(mst, std::move(onLoad));
}

void PhotoStatusFrame::SetNew(bool isNew) {
  if (m_NewIcon) m_NewIcon->setEnabled(isNew);
}

// The common end of a card, reached by the last state, a tap, a skip or a skipped Play. It hides
// the panels, drops the tap and skip actions, removes what was created for this card and then
// reports completion.
void CardFlipEffectSequence::OnActionComplete() {
  Engine::Log::Message("OnActionComplete");
  // From here on, loads still running and movies still being prepared find a newer number and no
  // longer change the sequence.
  ++m_generation;
  if (m_blackBg) m_blackBg->SetActive(false);
  if (m_frontUi) m_frontUi->SetActive(false);
  ShowSerifPanel(false);
  m_onTapEvent = nullptr;
  OnSkipAction = nullptr;
  // The card's tap area goes with its card: the play scene keeps one sequence per rarity
  // class, and a tap area left over the screen would take the taps meant for the next card's.
  if (m_tapEvent) {
    m_tapEvent->SetOnClick(nullptr);
    m_tapEvent->sceneObject()->SetActive(false);
  }
  if (m_signRoot) Fenlow::ComponentExtensions::DestroyChildren(m_signRoot->transform());
  m_signAnimation = nullptr;
  Tarsk::SoundManager::StopAllSe();
  for (auto& mark : m_awakeningAnimList)
    if (mark) Engine::Object::Destroy(mark->sceneObject());
  // SetupAwakening counts the entries of this list, so the destroyed marks must leave it for the
  // next card to get new ones.
  m_awakeningAnimList.clear();
  Engine::Ref<CardFlipEffectSequence> self(this);
  auto finish = [self] {
    if (self) std::exchange(self->m_onComplete, nullptr).Call();
  };
  // The movie-end action receives `finish` as its own completion, so m_onComplete runs only when
  // that action calls back. Both actions are emptied as they are taken, and a repeated end cannot
  // raise them again.
  if (m_onEndMovie) return std::exchange(m_onEndMovie, nullptr).Call(std::move(finish));
  finish();
}

LUMEVA_COMPONENT_DEFINE(PhotoStatusFrame, "Lumeva.Scenes.Gacha.PhotoStatusFrame", m_CardDataNode, m_NewIcon);
LUMEVA_COMPONENT_DEFINE(CardFlipEffectSequence, "Lumeva.Scenes.Gacha.CardFlipEffectSequence", m_tapEvent, m_cardImageNode,
                        m_cardDataNode, m_cardTypeNode, m_mainImage, m_shadowImage, m_charaNameImage, m_EventReceiver, m_frontUi,
                        m_bandLogoRoot, m_bandLogoImage, m_movieUiAnim, m_serifText, m_charaNameText, m_cardNameText, m_signRoot,
                        m_newRoot, m_frontUiAnim, m_backgroundImage, m_skillBase, m_groupBase, m_normalVoiceType,
                        m_evolvedVoiceType, m_blackBg, m_awakeningUi, m_awakeningGridTransform, m_awakeningAnimPrefab);

}  // namespace Lumeva::Scenes::Gacha
