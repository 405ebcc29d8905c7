/*
 * Turns state lists kept in the template into animator states and shows one day's reward in a
 * board cell. LoginBonusStates builds its controller on the first animator() call; Sample then
 * switches child objects as the current state plays. Calls on a cell go from LoginBonusItemFrame
 * to its LoginBonusItem, and amounts go on to LoginBonusItemAmount, with null tests on the way so
 * that a template may leave parts out. Animation events named in the state lists can come back
 * through ReceiveAnimationEvent as sounds.
 */
#include "lumeva/loginbonus/LoginBonusItem.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/render/Sprite.h"
#include "engine/templates/TemplateAssets.h"
#include "fenlow/text/StringExtensions.h"
#include "tarsk/data/model/RewardUtils.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/ui/nodes/SpriteLoader.h"

namespace Lumeva {

namespace {

// "(+{0})" with the amount.
std::string LoginBonusItemBonusText(std::int32_t amount) { return "(+" + std::to_string(amount) + ")"; }

void LoginBonusItemSetActive(Engine::SceneObject* object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

// ---- states ----

Engine::Animator* LoginBonusStates::animator() {
  if (!m_Animator) Build();
  return m_Animator.Get();
}

void LoginBonusStates::Build() {
  m_Animator = sceneObject()->GetComponent<Engine::Animator>();
  if (!m_Animator) m_Animator = sceneObject()->AddComponent<Engine::Animator>();
  auto controller = std::make_shared<Engine::AnimatorController>();
  // The first state is where the animator rests: an idle state that changes nothing.
  controller->AddState(0, "Idle", 0.0f);
  for (const State& state : m_States) {
    // The first state of a name wins, and a listed state called Idle is passed over because the
    // resting state already has that name.
    if (state.m_Name.empty() || controller->FindState(0, state.m_Name) >= 0) continue;
    std::vector<Engine::AnimationEvent> events;
    for (const Event& e : state.m_Events) {
      Engine::AnimationEvent ae;
      // An event outside the state is moved to its nearer end: at 1.5 in a state of length 1.0 it
      // gets time 1.0. The inner max keeps the upper bound from falling below 0, which std::clamp
      // does not allow.
      ae.time = std::clamp(e.m_Time, 0.0f, std::max(0.0f, state.m_Length));
      ae.functionName = e.m_Function;
      ae.stringParameter = e.m_String;
      events.push_back(std::move(ae));
    }
    std::sort(events.begin(), events.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    controller->AddState(0, state.m_Name, std::max(0.0f, state.m_Length), false, std::move(events));
  }
  m_Animator->setController(controller);
}

void LoginBonusStates::Sample() {
  if (!m_Animator || m_Animator->layerCount() == 0) return;
  const Engine::AnimatorStateInfo info = m_Animator->GetCurrentAnimatorStateInfo(0);
  const float time = info.normalizedTime * info.length;
  // A new state name, or a time that went back as on a replay, makes the keys start over; from is
  // then -1 so that a key at time 0 still counts.
  const bool fresh = info.name != m_SampledState || time < m_SampledTime;
  const float from = fresh ? -1.0f : m_SampledTime;
  m_SampledState = info.name;
  m_SampledTime = time;
  for (const State& state : m_States) {
    if (state.m_Name != info.name) continue;
    for (const Key& key : state.m_Keys) {
      // Applies the keys passed since the last sample: going from 0.10 to 0.20 takes a key at 0.15
      // or 0.20, but not one at 0.10. The small tolerance absorbs rounding in the computed time; a
      // key caught by it can be applied again at the next sample, with the same value.
      if (key.m_Time <= from || key.m_Time > time + 1e-4f) continue;
      // Only a part of this object, by a plain relative path.
      if (!Tarsk::AssetNames::IsConfinedPath(key.m_Path)) continue;
      if (Engine::Transform* child = transform()->Find(key.m_Path)) child->sceneObject()->SetActive(key.m_Active);
    }
    break;
  }
}

// ---- amount ----

void LoginBonusItemAmount::SetAmount(std::int32_t amount) {
  // Formatted as for ITEM whatever the reward is, since only the amount reaches this method.
  if (m_AmountText) m_AmountText->SetText(Tarsk::RewardUtils::GetRewardAmountX(Tarsk::REWARD_TYPE::ITEM, amount));
}

void LoginBonusItemAmount::SetBonusAmount(std::int32_t amount) {
  if (m_BonusAmountText) m_BonusAmountText->SetText(LoginBonusItemBonusText(amount));
}

void LoginBonusItemAmount::SetEnableBonusAmount(bool enable) {
  if (m_BonusAmountText) m_BonusAmountText->sceneObject()->SetActive(enable);
  LoginBonusItemSetActive(m_BonusAmountObject.Get(), enable);
}

void LoginBonusItemAmount::SetSortingOrder(int order) {
  if (m_Canvas) m_Canvas->setSortingOrder(order);
}

// ---- cell ----

Engine::Animator* LoginBonusItem::ItemGetAnimator() const {
  if (!m_ItemGetAnimator) return nullptr;
  // Called so that the states are built before one is played by name; the result is not needed.
  if (auto* states = m_ItemGetAnimator->sceneObject()->GetComponent<LoginBonusStates>()) states->animator();
  return m_ItemGetAnimator.Get();
}

void LoginBonusItem::SetItemIcon(Engine::Sprite* sprite, std::shared_ptr<const Tarsk::CardData> card) {
  if (card && m_CardIcon) {
    m_CardIcon->SetVisibility(Lumeva::UI::CharaImageIcon::Visibility::NoLevel);
    m_CardIcon->ApplyScale();
    // Initialize gets a plain reference, so m_Card keeps the card alive after the caller's pointer
    // is gone.
    m_Card = card;
    m_CardIcon->Initialize(*m_Card, nullptr);
  } else if (m_ItemIcon) {
    m_ItemIcon->setSprite(sprite);
  }
  if (m_CardIcon) m_CardIcon->sceneObject()->SetActive(card != nullptr);
  // A reward without a picture shows its amount only, never an empty white square.
  if (m_ItemIcon) m_ItemIcon->sceneObject()->SetActive(card == nullptr && sprite != nullptr);
}

void LoginBonusItem::SetAmount(std::int32_t amount) {
  if (m_ItemAmount) m_ItemAmount->SetAmount(amount);
}

void LoginBonusItem::SetupBonusAmount(std::int32_t amount) {
  if (!m_ItemAmount) return;
  m_ItemAmount->SetBonusAmount(amount);
  // At 0 or below the text is written but hidden; an amount of 3 shows (+3).
  m_ItemAmount->SetEnableBonusAmount(amount > 0);
}

void LoginBonusItem::SetItemBaseSprite(const std::string& spriteName) {
  // The name is joined to the atlas path below, so only a plain name is accepted. When a check or
  // the load fails, the present background stays.
  if (spriteName.empty() || !m_ItemBgImage || !Tarsk::AssetNames::IsPlainName(spriteName)) return;
  if (!Engine::TemplateAssets::HasLoader(typeid(Engine::Sprite))) return;
  auto* sprite = dynamic_cast<Engine::Sprite*>(Engine::TemplateAssets::Load(typeid(Engine::Sprite), m_loginBonustAtlas + "/" + spriteName));
  if (sprite) m_ItemBgImage->setSprite(sprite);
}

void LoginBonusItem::EnableGetIcon(bool isActive) {
  m_IsActiveGetSprite = isActive;
  if (m_ItemGrayIcon) m_ItemGrayIcon->sceneObject()->SetActive(isActive);
  LoginBonusItemSetActive(m_ItemGetIcon.Get(), isActive);
}

void LoginBonusItem::PlayGetSe() { Tarsk::SoundManager::PlaySe(LoginBonusSoundKey::Se_BgDraw); }
void LoginBonusItem::PlayNextSe() { Tarsk::SoundManager::PlaySe(LoginBonusSoundKey::Se_TodayShine); }

// The function name is the one Build copied from the state's event list; false tells the caller
// that it was not handled here.
bool LoginBonusItem::ReceiveAnimationEvent(std::string_view functionName, const Engine::AnimationEvent&) {
  if (functionName == "PlayGetSe") PlayGetSe();
  else if (functionName == "PlayNextSe") PlayNextSe();
  else return false;
  return true;
}

// ---- frame ----

void LoginBonusItemFrame::Initialize(std::int32_t number) {
  if (m_spriteNumber) m_spriteNumber->SetNumber(number);
}
void LoginBonusItemFrame::EnableGetIcon(bool isActive) {
  if (m_loginBonusItem) m_loginBonusItem->EnableGetIcon(isActive);
}
void LoginBonusItemFrame::SetItemBaseImage(const std::string& spriteName) {
  if (m_loginBonusItem) m_loginBonusItem->SetItemBaseSprite(spriteName);
}
void LoginBonusItemFrame::SetItemIcon(Engine::Sprite* sprite, std::shared_ptr<const Tarsk::CardData> card) {
  if (m_loginBonusItem) m_loginBonusItem->SetItemIcon(sprite, std::move(card));
}
void LoginBonusItemFrame::SetAmount(std::int32_t amount) {
  if (m_loginBonusItem) m_loginBonusItem->SetAmount(amount);
}
// Null when the cell has no item or the item has no animator.
Engine::Animator* LoginBonusItemFrame::ItemGetAnimator() const {
  return m_loginBonusItem ? m_loginBonusItem->ItemGetAnimator() : nullptr;
}

LUMEVA_COMPONENT_DEFINE(LoginBonusStates, "Lumeva.LoginBonusStates", m_States);
LUMEVA_COMPONENT_DEFINE(LoginBonusItemAmount, "Lumeva.LoginBonusItemAmount", m_AmountText, m_BonusAmountObject, m_BonusAmountText,
                        m_Canvas);
LUMEVA_COMPONENT_DEFINE(LoginBonusItem, "Lumeva.LoginBonusItem", m_ItemGetAnimator, m_ItemIcon, m_loginBonustAtlas, m_ItemBgImage,
                        m_CardIcon, m_ItemGetIcon, m_ItemGrayIcon, m_ItemGetPrefab, m_ItemAmount);
LUMEVA_COMPONENT_DEFINE(LoginBonusItemFrame, "Lumeva.LoginBonusItemFrame", m_loginBonusItem, m_spriteNumber);

}  // namespace Lumeva
