/*
 * Draws one reward by routing it to one of two parts, the character icon for cards or
 * RewardIconCore for the rest. RewardIcon::Load stores the reward, hides both parts, then starts
 * one of them; a shared finish step shows that part, hides the loading mark and completes the
 * caller. RewardIconCore remembers the type and value it last loaded, so repeating a finished
 * reward costs no new load. The detail button goes through one opener shared by all icons.
 */
#include "tarsk/ui/icons/RewardIcon.h"

#include <utility>

#include "system/Statics.h"
#include "tarsk/enums/RewardTypeExtensions.h"
#include "tarsk/data/model/RewardUtils.h"
#include "tarsk/ui/nodes/IconLoaders.h"

namespace Tarsk {

namespace {
// A function-local static is constructed on first use, so it is ready whichever source file's
// statics are initialised first.
System::Action<REWARD_TYPE, std::uint32_t, std::int32_t>& Opener() {
  static System::Action<REWARD_TYPE, std::uint32_t, std::int32_t> opener;
  return opener;
}
const System::StaticReset s_Reset([] { Opener() = nullptr; });
}  // namespace

void RewardDetailPort::SetOpener(System::Action<REWARD_TYPE, std::uint32_t, std::int32_t> opener) {
  Opener() = std::move(opener);
}
bool RewardDetailPort::IsOpenerInstalled() { return static_cast<bool>(Opener()); }
void RewardDetailPort::Open(REWARD_TYPE type, std::uint32_t value, std::int32_t amount) { Opener().Call(type, value, amount); }

void RewardIconCore::Load(REWARD_TYPE rewardType, std::uint32_t rewardValue, System::Action<> onComplete) {
  // The type and value form the key of the current picture. A fresh core holds NONE and 0, so
  // asking for exactly that completes at once without loading.
  if (rewardType == m_RewardType && rewardValue == m_RewardValue) {
    if (m_IsLoading) m_OnLoadComplete.push_back(std::move(onComplete));
    else onComplete.Call();
    return;
  }
  m_OnLoadComplete.clear();
  m_OnLoadComplete.push_back(std::move(onComplete));
  m_RewardType = rewardType;
  m_RewardValue = rewardValue;
  // Set before the load starts because the sprite callback may run inside LoadRewardIcon; set
  // afterwards, the flag would stay true after a finished load.
  m_IsLoading = true;
  m_RunningIconLoad.Dispose();
  m_RunningIconLoad = RewardIconLoader::LoadRewardIcon(this, rewardType, rewardValue, [this](Engine::Sprite* sprite) {
    m_RunningIconLoad = {};
    // A null sprite leaves the image as it was, but the load still ends and the waiting callbacks
    // run.
    if (sprite != nullptr)
      if (Engine::Image* body = m_BodyImage.Get()) body->setSprite(sprite);
    m_IsLoading = false;
    // The list is moved out first, so a callback that calls Load again can't change the vector
    // being looped over.
    auto waiting = std::move(m_OnLoadComplete);
    m_OnLoadComplete.clear();
    for (auto& callback : waiting) callback.Call();
  });
}

void RewardIconCore::CancelLoad() {
  if (!m_IsLoading) return;
  // Forgetting the key forces a real reload. Otherwise, cancelling ITEM 2 and loading ITEM 2 again
  // would match the key with no load running and report completion without its picture.
  m_RewardType = REWARD_TYPE::NONE;
  m_RewardValue = 0;
  m_RunningIconLoad.Dispose();
  m_RunningIconLoad = {};
  m_IsLoading = false;
}

void RewardIconCore::ReleaseResource() {
  // The key goes with the sprite, so the next Load of the same reward fetches it again instead of
  // completing over an empty image.
  m_RewardValue = 0;
  m_RewardType = REWARD_TYPE::NONE;
  if (Engine::Image* body = m_BodyImage.Get()) body->setSprite(nullptr);
}

void RewardIconCore::SetCompleteMissionMaterial(bool isSetMaterial) {
  // The copy is made once, on the first call with a source material, and reused until OnDestroy
  // destroys it.
  if (!m_MaterialInstance && m_CompleteMissionMaterial) m_MaterialInstance = Engine::Material::Copy(m_CompleteMissionMaterial.Get());
  if (Engine::Image* body = m_BodyImage.Get()) body->setMaterial(isSetMaterial ? m_MaterialInstance.Get() : nullptr);
}

void RewardIconCore::OnDestroy() {
  m_OnLoadComplete.clear();
  m_IsLoading = false;
  // Detached before the copy is destroyed, so the image isn't left pointing at it.
  if (Engine::Image* body = m_BodyImage.Get()) body->setMaterial(nullptr);
  if (Engine::Material* copy = m_MaterialInstance.Get()) Engine::Object::Destroy(copy);
}

// SetVisibility looks just for Amount, so Default and Core act alike.
const RewardIcon::Parts RewardIcon::Visibility::Default{Part::Body};
const RewardIcon::Parts RewardIcon::Visibility::Core{Part::Body};
const RewardIcon::Parts RewardIcon::Visibility::All{Part::Body, Part::Amount};

void RewardIcon::Load(REWARD_TYPE rewardType, std::uint32_t rewardValue, std::int32_t amount, const Parts& visibility,
                      System::Action<> onComplete) {
  // Stored before SetVisibility and SetAmount, which both read m_RewardType; a stale type would
  // decide the amount line and its format.
  m_RewardValue = rewardValue;
  m_RewardType = rewardType;
  m_RewardAmount = amount;
  SetVisibility(visibility);
  SetAmount(amount);
  if (Engine::SceneObject* mark = m_LoadingMark.Get()) mark->SetActive(true);
  // The load this one supersedes ends here, with its one completion.
  m_Pending.FlushAll();
  RewardIconCore* core = m_Core.Get();
  Lumeva::UI::CharaImageIcon* chara = m_CharaImageIcon.Get();
  if (core != nullptr) {
    // Both parts are hidden and cancelled because the previous reward may have used the other one.
    // A finished core keeps its key, so reloading ITEM 2 completes at once and finish shows it
    // again.
    core->sceneObject()->SetActive(false);
    core->CancelLoad();
  }
  if (chara != nullptr) {
    chara->sceneObject()->SetActive(false);
    chara->CancelLoad();
  }
  // Callers that want the badge must call SetCardExchangeItem after Load.
  if (Engine::SceneObject* badge = m_cardExchangeItemRoot.Get()) badge->SetActive(false);
  if (m_enableShowDetail) {
    SetButtonEnable(true);
    // The fields are read when the button is pressed, so the dialog gets the reward of the latest
    // Load.
    auto open = [self = Engine::Ref<RewardIcon>(this)] {
      if (RewardIcon* icon = self.Get()) RewardDetailPort::Open(icon->m_RewardType, icon->m_RewardValue, icon->m_RewardAmount);
    };
    SetButtonAction(open, open);
  }
  // Registered as pending so that a later Load or OnDestroy can complete it if the picture hasn't
  // arrived.
  System::Action<> done = m_Pending.Add(std::move(onComplete));
  auto finish = [self = Engine::Ref<RewardIcon>(this), done](Engine::Component* shown) {
    if (RewardIcon* icon = self.Get()) {
      if (shown != nullptr) shown->sceneObject()->SetActive(true);
      if (Engine::SceneObject* mark = icon->m_LoadingMark.Get()) mark->SetActive(false);
    }
    done.Call();
  };
  if (RewardTypeExtensions::IsCard(rewardType) && chara != nullptr) {
    const auto sample = CardData::CreateSampleCard(rewardValue, 0, false, 0);
    if (!sample) {  // no such card: nothing to draw, completes at once
      finish(nullptr);
      return;
    }
    // NONE means no parts were chosen for this icon, so it falls back to IconOnly.
    chara->SetVisibility(m_charaImageIconParts == Lumeva::UI::CharaImageIcon::NONE ? Lumeva::UI::CharaImageIcon::Visibility::IconOnly
                                                                                  : m_charaImageIconParts);
    chara->ApplyScale();
    chara->Initialize(*sample, [finish, chara = Engine::Ref<Lumeva::UI::CharaImageIcon>(chara)] { finish(chara.Get()); });
    return;
  }
  if (core != nullptr) {
    core->Load(rewardType, rewardValue, [finish, core = Engine::Ref<RewardIconCore>(core)] { finish(core.Get()); });
    return;
  }
  finish(nullptr);
}

void RewardIcon::SetVisibility(const Parts& visibility) {
  bool amount = false;
  for (const Part p : visibility) amount = amount || p == Part::Amount;
  SetAmountActive(amount);
}

void RewardIcon::SetAmountActive(bool value) {
  // Uncountable rewards, such as a preset background, keep the line hidden even with
  // Visibility::All.
  if (Engine::SceneObject* root = m_AmountRoot.Get())
    root->SetActive(value && RewardTypeExtensions::IsCountable(m_RewardType));
}

void RewardIcon::SetAmount(std::int32_t amount) {
  // Changes the text alone; the detail dialog still receives the amount given to Load.
  if (TextMeshUI* label = m_AmountText.Get()) label->SetText(RewardUtils::GetRewardAmountX(m_RewardType, amount));
}
void RewardIcon::SetAmount(const std::string& amountString) {
  if (TextMeshUI* label = m_AmountText.Get()) label->SetText(amountString);
}
void RewardIcon::SetButtonEnable(bool value) {
  if (ButtonEvent* button = m_Button.Get()) button->SetEnable(value);
}
void RewardIcon::SetButtonAction(System::Action<> onClick, System::Action<> onLongPress) {
  if (ButtonEvent* button = m_Button.Get()) {
    button->SetOnClick(std::move(onClick));
    button->SetOnLongPress(std::move(onLongPress));
  }
}
void RewardIcon::SetGrayout(bool value) {
  if (GrayoutUI* grayout = m_GrayoutUI.Get()) grayout->SetGrayout(value);
  if (Lumeva::UI::CharaImageIcon* chara = m_CharaImageIcon.Get()) chara->SetGrayout(value);
}
void RewardIcon::SetCardExchangeItem(REWARD_TYPE rewardType, std::uint32_t rewardValue, std::int32_t amount) {
  Engine::SceneObject* root = m_cardExchangeItemRoot.Get();
  if (root == nullptr) return;
  // The badge shows the total for all copies: 2 copies at 15 items each would give 30.
  if (rewardValue != 0 && RewardTypeExtensions::IsCard(rewardType))
    SetCardExchangeItem(amount * RewardUtils::GetDuplicateCardExchangeItemAmount(rewardType, rewardValue));
  else root->SetActive(false);
}
void RewardIcon::SetCardExchangeItem(std::int32_t itemAmount) {
  Engine::SceneObject* root = m_cardExchangeItemRoot.Get();
  if (root == nullptr) return;
  // Zero or a negative total hides the badge.
  root->SetActive(itemAmount > 0);
  if (TextMeshUI* label = m_cardExchangeItemText.Get()) label->SetText(static_cast<long long>(itemAmount));
}
void RewardIcon::SetCoreBodyMaterial(bool value) {
  if (RewardIconCore* core = m_Core.Get()) core->SetCompleteMissionMaterial(value);
}
void RewardIcon::ReleaseResource() {
  if (RewardIconCore* core = m_Core.Get()) core->ReleaseResource();
}

LUMEVA_COMPONENT_DEFINE(RewardIconCore, "Tarsk.RewardIconCore", m_BodyImage, m_CompleteMissionMaterial);
LUMEVA_COMPONENT_DEFINE(RewardIcon, "Tarsk.RewardIcon", m_Core, m_CharaImageIcon, m_AmountRoot, m_AmountText,
                        m_LoadingMark, m_Button, m_GrayoutUI, m_charaImageIconParts, m_cardExchangeItemRoot,
                        m_cardExchangeItemText, m_enableShowDetail);

}  // namespace Tarsk
