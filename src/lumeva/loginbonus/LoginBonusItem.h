#pragma once
// The day cells of a login-bonus board: the cell frame with its day number, the cell with its
// reward icon (or a card's image), amount, base picture, grey cover and received stamp, and the
// amount display. LoginBonusStates gives an animator its named states from the template: their
// clip events (sounds, notifications) and keys that show or hide parts of the object at a time of
// the state, applied from the sampled time, so a state jumped to its end shows its end.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/templates/ComponentFields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "tarsk/data/model/CardData.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/icons/CharaImageIcon.h"
#include "tarsk/ui/widgets/SpriteNumber.h"

namespace Lumeva {

// The sound keys of the login-bonus screen.
namespace LoginBonusSoundKey {
inline constexpr const char* Bgm_Main = "LoginBonusScene_Bgm_Main";
inline constexpr const char* Se_BgDraw = "LoginBonusScene_Se_BgDraw";
inline constexpr const char* Se_TodayShine = "LoginBonusScene_Se_TodayShine";
inline constexpr const char* Se_TomorrowItem = "LoginBonusScene_Se_TomorrowItem";
inline constexpr const char* Se_PaperMove = "LoginBonusScene_Se_PaperMove";
}  // namespace LoginBonusSoundKey

class LoginBonusStates final : public Fenlow::FenlowBehaviour {
 public:
  struct Event {
    float m_Time = 0.0f;
    std::string m_Function;
    std::string m_String;
    LUMEVA_STRUCT_FIELDS(Event, m_Time, m_Function, m_String);
  };
  // A part of the object (a path below it) shown or hidden from `m_Time` seconds into the state.
  struct Key {
    float m_Time = 0.0f;
    std::string m_Path;
    bool m_Active = true;
    LUMEVA_STRUCT_FIELDS(Key, m_Time, m_Path, m_Active);
  };
  struct State {
    std::string m_Name;
    float m_Length = 0.5f;
    std::vector<Event> m_Events;
    std::vector<Key> m_Keys;
    LUMEVA_STRUCT_FIELDS(State, m_Name, m_Length, m_Events, m_Keys);
  };
  Engine::Animator* animator();
  // Applies the keys of the current state passed since the last sample.
  void Sample();

 protected:
  void Awake() override { animator(); }
  void LateUpdate() override { Sample(); }

 private:
  void Build();
  Engine::Ref<Engine::Animator> m_Animator;
  std::vector<State> m_States;
  std::string m_SampledState;
  float m_SampledTime = -1.0f;

 public:
  LUMEVA_COMPONENT_DECLARE(LoginBonusStates);
};

class LoginBonusItemAmount final : public Fenlow::FenlowBehaviour {
 public:
  void SetAmount(std::int32_t amount);
  void SetBonusAmount(std::int32_t amount);
  void SetEnableBonusAmount(bool enable);
  void SetSortingOrder(int order);
  Tarsk::TextMeshUI* AmountText() const { return m_AmountText.Get(); }
  Tarsk::TextMeshUI* BonusAmountText() const { return m_BonusAmountText.Get(); }
  Engine::SceneObject* BonusAmountObject() const { return m_BonusAmountObject.Get(); }

 private:
  Engine::Ref<Tarsk::TextMeshUI> m_AmountText;
  Engine::Ref<Engine::SceneObject> m_BonusAmountObject;
  Engine::Ref<Tarsk::TextMeshUI> m_BonusAmountText;
  Engine::Ref<Engine::Canvas> m_Canvas;

 public:
  LUMEVA_COMPONENT_DECLARE(LoginBonusItemAmount);
};

class LoginBonusItem final : public Fenlow::FenlowBehaviour, public Engine::IAnimationEventReceiver {
 public:
  Engine::Animator* ItemGetAnimator() const;
  void SetItemIcon(Engine::Sprite* sprite, std::shared_ptr<const Tarsk::CardData> card);
  void SetAmount(std::int32_t amount);
  void SetupBonusAmount(std::int32_t amount);
  void SetItemBaseSprite(const std::string& spriteName);
  void EnableGetIcon(bool isActive);
  bool IsActiveGetSprite() const { return m_IsActiveGetSprite; }
  void PlayGetSe();
  void PlayNextSe();
  bool ReceiveAnimationEvent(std::string_view functionName, const Engine::AnimationEvent& event) override;

  Engine::Image* ItemIcon() const { return m_ItemIcon.Get(); }
  Engine::Image* ItemBgImage() const { return m_ItemBgImage.Get(); }
  Lumeva::UI::CharaImageIcon* CardIcon() const { return m_CardIcon.Get(); }
  Engine::SceneObject* ItemGetIcon() const { return m_ItemGetIcon.Get(); }
  LoginBonusItemAmount* ItemAmount() const { return m_ItemAmount.Get(); }

 private:
  Engine::Ref<Engine::Animator> m_ItemGetAnimator;
  Engine::Ref<Engine::Image> m_ItemIcon;
  // The cell base pictures by name: the sprites of this folder ("UI/LoginBonus/" + name).
  std::string m_loginBonustAtlas;
  Engine::Ref<Engine::Image> m_ItemBgImage;
  Engine::Ref<Lumeva::UI::CharaImageIcon> m_CardIcon;
  Engine::Ref<Engine::SceneObject> m_ItemGetIcon;
  Engine::Ref<Engine::Image> m_ItemGrayIcon;
  Engine::Ref<Engine::SceneObject> m_ItemGetPrefab;
  Engine::Ref<LoginBonusItemAmount> m_ItemAmount;
  bool m_IsActiveGetSprite = false;
  std::shared_ptr<const Tarsk::CardData> m_Card;

 public:
  LUMEVA_COMPONENT_DECLARE(LoginBonusItem);
};

class LoginBonusItemFrame final : public Fenlow::FenlowBehaviour {
 public:
  void Initialize(std::int32_t number);
  void EnableGetIcon(bool isActive);
  void SetItemBaseImage(const std::string& spriteName);
  void SetItemIcon(Engine::Sprite* sprite, std::shared_ptr<const Tarsk::CardData> card);
  void SetAmount(std::int32_t amount);
  Engine::Animator* ItemGetAnimator() const;
  LoginBonusItem* Item() const { return m_loginBonusItem.Get(); }
  // The day's number in digit sprites; the board's template places it in the cell's band.
  Tarsk::SpriteNumber* DayNumber() const { return m_spriteNumber.Get(); }

 private:
  Engine::Ref<LoginBonusItem> m_loginBonusItem;
  Engine::Ref<Tarsk::SpriteNumber> m_spriteNumber;

 public:
  LUMEVA_COMPONENT_DECLARE(LoginBonusItemFrame);
};

}  // namespace Lumeva
