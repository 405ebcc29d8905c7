// lumeva: compile alone (its file-local names would clash with another file's in a batch)
#include "tarsk/ui/shell/MainHeaderUserStatus.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "tarsk/data/model/OverflowUtils.h"
#include "tarsk/data/model/UserData.h"
#include "tarsk/masterdata/ConstId.h"
#include "tarsk/masterdata/ConstMstTable.h"
#include "tarsk/masterdata/TextId.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/gacha/ItemMstTable.h"
#include "tarsk/ui/nodes/IconLoaders.h"
#include "tarsk/ui/shell/ShellPorts.h"

namespace Tarsk {

namespace {

// An unbound reference is skipped, so a layout may leave the object out.
void SetActive(const Engine::Ref<Engine::SceneObject>& o, bool value) {
  if (o) o->SetActive(value);
}

}  // namespace

// Shows or hides the whole counter by whether the id has an item row. SetItemAmount passes 0 for
// its spare counters, which hides them as long as no row has that id.
void MainHeaderItemAmountObject::SetItem(Engine::Component* comp, std::uint32_t itemId) {
  const auto row = ItemMstTable::Get(itemId);
  if (!row) {
    SetActive(m_Item, false);
    return;
  }
  // m_lastUpdateItemId changes when an icon lands or fails, not when it is asked for. An item
  // whose icon is already on show therefore skips the load and just gets its amount refreshed
  // below.
  if (itemId != m_lastUpdateItemId) {
    // Only the latest item's icon may land.
    m_MiniIconLoad.Dispose();
    m_IconLoad.Dispose();
    Engine::Ref<MainHeaderItemAmountObject> self(this);
    const Engine::Ref<Engine::Component> owner(comp);
    // Loads in two stages: the mini icon first, then the ordinary icon if the answer is null. The
    // row and the owner are captured because the second stage starts after SetItem has returned.
    m_MiniIconLoad = MiniIconLoader::Load(comp, itemId, [self, owner, itemId, row](Engine::Sprite* mini) {
      if (!self) return;
      if (mini != nullptr) {
        self->SetIcon(mini, itemId);
        return;
      }
      // A null answer here is passed on as well: SetIcon then hides the icon, since there is
      // nothing further to fall back to.
      self->m_IconLoad = ItemLoader::LoadIcon(owner.Get(), row.get(), [self, itemId](Engine::Sprite* icon) {
        if (self) self->SetIcon(icon, itemId);
      });
    });
  }
  // Written on every call, outside the icon check, because the held amount can change while the
  // item stays the same.
  if (m_ItemAmount) m_ItemAmount->SetText(static_cast<long long>(ShellPorts::State().ItemAmount(itemId)));
  SetActive(m_Item, true);
}

// Ends both load stages. A null sprite leaves the old picture in the image but deactivates its
// object, so the old picture is not seen under the new item's amount.
void MainHeaderItemAmountObject::SetIcon(Engine::Sprite* sprite, std::uint32_t itemId) {
  if (sprite != nullptr && m_ItemIcon) m_ItemIcon->setSprite(sprite);
  // The item whose icon is on show: none once the icon is hidden, so that the item shown
  // before loads its icon again when it comes back.
  m_lastUpdateItemId = sprite != nullptr ? itemId : 0;
  if (m_ItemIcon) m_ItemIcon->sceneObject()->SetActive(sprite != nullptr);
}

void MainHeaderItemAmountObject::OnDestroy() {
  m_MiniIconLoad.Dispose();
  m_IconLoad.Dispose();
}

bool MainHeaderUserStatus::IsActiveAndEnabled(const ButtonEvent* button) {
  return button != nullptr && button->isActiveAndEnabled();
}

// Without a user the name is empty and rank, title and experience are 0. During the tutorial the
// default name is shown whether or not a user exists.
void MainHeaderUserStatus::UpdateUserStatus() {
  const IShellState& state = ShellPorts::State();
  const UserData* user = state.User();
  if (m_UserName) {
    if (state.IsTutorialDoing()) m_UserName->SetText(ConstMstTable::GetString(ConstId::DEFAULT_USER_NAME));
    else m_UserName->SetText(user != nullptr ? user->UserName() : std::string());
  }
  const int rank = user != nullptr ? user->Rank() : 0;
  if (m_RankUi) m_RankUi->SetRankNum(rank);
  if (m_RankText) m_RankText->SetText(rank);

  const std::uint32_t titleId = user != nullptr ? user->TitleId() : 0;
  // A new title drops the load still running for the old one and clears the flag, so that the
  // block below starts a fresh load. Refreshes with the same title leave both alone.
  if (titleId != m_currentTitleId) {
    m_currentTitleId = titleId;
    m_initializedTitleImage = false;
    m_TitleImageLoad.Dispose();
  }
  if (m_UserEmblemImage) m_UserEmblemImage->sceneObject()->SetActive(titleId != 0);
  if (titleId != 0 && !m_initializedTitleImage) {
    // Marked at once so that a refresh before the answer does not load again.
    m_initializedTitleImage = true;
    m_TitleImageLoad.Dispose();
    Engine::Ref<MainHeaderUserStatus> self(this);
    m_TitleImageLoad = TitleLoader::LoadImage(this, titleId, [self, titleId](Engine::Sprite* sprite) {
      // The answer must still match the title on show. If title 3 was asked for and title 4 has
      // since replaced it, the captured 3 differs from m_currentTitleId and the sprite is dropped.
      if (!self || self->m_currentTitleId != titleId) return;
      if (sprite == nullptr) {
        // Clearing the flag lets the next refresh try again; left set, a failed load would keep
        // the emblem without its image until the title changes.
        self->m_initializedTitleImage = false;
        return;
      }
      if (self->m_UserEmblemImage) self->m_UserEmblemImage->setSprite(sprite);
    });
  }
  // A user at the maximum rank gets a full gauge, and LocalExpRate is not asked.
  if (m_ExpGauge) m_ExpGauge->SetValue(user == nullptr ? 0.0f : user->IsMaxRank() ? 1.0f : user->LocalExpRate());
}

// Runs from the stamina event and from the once-a-second poll, so it compares with the values last
// written before touching the widgets. Both remembered values start at -1, which makes the first
// call write for any stamina of 0 or more.
void MainHeaderUserStatus::UpdateStamina() {
  const IShellState& state = ShellPorts::State();
  const int s = state.Stamina();
  const int max = state.MaxStamina();
  if (s != m_StaminaBeforeUpdate) {
    m_StaminaBeforeUpdate = s;
    const int cap = ConstMstTable::GetInt(ConstId::EXCESS_STAMINA, 0);
    // With a cap of 999, a stamina of 1000 gives "999+" while exactly 999 gives "999". The cap
    // limits the text alone; the gauge below uses the full value.
    const std::string part = s > cap ? std::to_string(cap) + "+" : std::to_string(s);
    if (m_StaminaText) m_StaminaText->SetText(TextMstTable::GetText(TextId::Header_Lp_TextTag, part, max));
  }
  // No maximum yet: an empty gauge rather than a fill of 0/0.
  const float rate = max > 0 ? static_cast<float>(s) / static_cast<float>(max) : 0.0f;
  if (rate != m_StaminaRateBeforeUpdate) {
    m_StaminaRateBeforeUpdate = rate;
    if (m_StaminaGauge) m_StaminaGauge->setFillAmount(rate);
  }
}

void MainHeaderUserStatus::UpdateGemAmount() {
  if (m_GemText) m_GemText->SetText(OverflowUtils::AdaptOverflowFormat_Gem(ShellPorts::State().TotalGemAmount(), true));
}

void MainHeaderUserStatus::UpdateGem() {
  const IShellState& state = ShellPorts::State();
  if (m_FreeGemAmount) m_FreeGemAmount->SetText(OverflowUtils::AdaptOverflowFormat_Gem(state.FreeGemAmount(), true));
  if (m_ChargeGemAmount) m_ChargeGemAmount->SetText(OverflowUtils::AdaptOverflowFormat_Gem(state.ChargeGemAmount(), true));
}

void MainHeaderUserStatus::UpdateCoinAmount() {
  if (m_CoinText) m_CoinText->SetText(OverflowUtils::AdaptOverflowFormat_Coin(ShellPorts::State().CoinAmount(), true));
}

// Removes repeats before handing out the ids, so {1, 1, 2} fills the first two counters with 1 and
// 2. An id without a row still uses up its counter: the ids after it do not move forward.
void MainHeaderUserStatus::SetItemAmount(const std::vector<std::uint32_t>& itemIds) {
  std::vector<std::uint32_t> ids;
  for (const std::uint32_t id : itemIds)
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
  for (std::size_t i = 0; i < m_Items.size(); ++i)
    if (m_Items[i]) m_Items[i]->SetItem(this, i < ids.size() ? ids[i] : 0);
}

void MainHeaderUserStatus::SetGrayoutGemButton(bool isGrayout) {
  if (!m_GemShopButton) return;
  // Enabling and greying are set as a pair, so a grey button is also disabled and
  // IsGemButtonActiveAndEnabled reports false for it.
  m_GemShopButton->SetEnable(!isGrayout);
  m_GemShopButton->SetGrayout(isGrayout);
}

void MainHeaderUserStatus::SetGrayoutPaidGemButton(bool isGrayout) {
  if (!m_PaidGemShopButton) return;
  m_PaidGemShopButton->SetEnable(!isGrayout);
  m_PaidGemShopButton->SetGrayout(isGrayout);
}

void MainHeaderUserStatus::SetGrayoutUserStatusButton(bool, bool isGrayoutGem, bool isGrayoutPaidGem) {
  SetGrayoutGemButton(isGrayoutGem);
  SetGrayoutPaidGemButton(isGrayoutPaidGem);
}

// Adds or removes the whole set of handlers. The early return keeps a repeated call from adding
// them twice, and makes the call from OnDestroy do nothing if Start never ran.
void MainHeaderUserStatus::Subscribe(bool on) {
  if (on == m_Subscribed) return;
  m_Subscribed = on;
  using A = System::Action<>;
  // The table is built anew for both adding and removing, so removal relies on equal bindings of
  // the same object and method. GemUpdated appears twice because the total and the free and paid
  // amounts have separate methods.
  const std::pair<System::Event<>*, A> handlers[] = {
      {&ShellEvents::UserUpdated(), A::Bind(this, &MainHeaderUserStatus::UpdateUserStatus)},
      {&ShellEvents::StaminaUpdated(), A::Bind(this, &MainHeaderUserStatus::UpdateStamina)},
      {&ShellEvents::GemUpdated(), A::Bind(this, &MainHeaderUserStatus::UpdateGemAmount)},
      {&ShellEvents::GemUpdated(), A::Bind(this, &MainHeaderUserStatus::UpdateGem)},
      {&ShellEvents::PointUpdated(), A::Bind(this, &MainHeaderUserStatus::UpdateCoinAmount)},
  };
  for (const auto& [event, handler] : handlers) {
    if (on) *event += handler;
    else *event -= handler;
  }
}

// Fills every area once before subscribing, since the events report later changes and not the
// present state.
void MainHeaderUserStatus::Start() {
  UpdateUserStatus();
  UpdateStamina();
  UpdateGemAmount();
  UpdateCoinAmount();
  UpdateGem();
  Subscribe(true);
  Engine::Ref<MainHeaderUserStatus> self(this);
  // Keeps a pointer to the member instead of copying the request, so a click reads whatever is
  // installed at that moment. Requests may thus be set or replaced after Start.
  const auto raise = [self](Action MainHeaderUserStatus::*request) {
    return Action([self, request] {
      if (self) (self.Get()->*request).Call();
    });
  };
  if (m_StaminaChargeButton) m_StaminaChargeButton->SetOnClick(raise(&MainHeaderUserStatus::RequestChargeStamina));
  if (m_GemShopButton) m_GemShopButton->SetOnClick(raise(&MainHeaderUserStatus::RequestOpenGemShop));
  if (m_PaidGemShopButton) m_PaidGemShopButton->SetOnClick(raise(&MainHeaderUserStatus::RequestOpenGemShop));
  if (m_UserEmblemButton) m_UserEmblemButton->SetOnClick(raise(&MainHeaderUserStatus::RequestOpenTitleSetting));
  if (m_UserNameButton) m_UserNameButton->SetOnClick(raise(&MainHeaderUserStatus::RequestOpenPlayerProfile));
}

// The poll runs while the component is enabled and catches stamina changes that come without an
// event; OnDisable ends it and the next OnEnable starts it again.
void MainHeaderUserStatus::OnEnable() {
  CallPerSeconds(&m_UpdateStaminaCoroutine, 0.0f, 1.0f, Action::Bind(this, &MainHeaderUserStatus::UpdateStamina));
}

void MainHeaderUserStatus::OnDisable() { m_UpdateStaminaCoroutine.Dispose(); }

// Drops the requests and handlers first, then the poll and the emblem load, so that none of them
// calls into a destroyed component.
void MainHeaderUserStatus::OnDestroy() {
  RequestChargeStamina = nullptr;
  RequestOpenGemShop = nullptr;
  RequestOpenPlayerProfile = nullptr;
  RequestOpenTitleSetting = nullptr;
  Subscribe(false);
  m_UpdateStaminaCoroutine.Dispose();
  m_TitleImageLoad.Dispose();
}

LUMEVA_COMPONENT_DEFINE(MainHeaderItemAmountObject, "Tarsk.MainHeaderItemAmountObject", m_Item, m_ItemAmount,
                        m_ItemIcon);
LUMEVA_COMPONENT_DEFINE(MainHeaderUserStatus, "Tarsk.MainHeaderUserStatus", m_StoneFree, m_StonePaid, m_Coin, m_Stone,
                        m_Lp, m_Items, m_RankUi, m_RankText, m_UserEmblemImage, m_UserEmblemButton, m_ExpGauge,
                        m_StaminaGauge, m_StaminaText, m_StaminaChargeButton, m_GemText, m_GemShopButton,
                        m_PaidGemShopButton, m_CoinText, m_FreeGemAmount, m_ChargeGemAmount, m_UserName,
                        m_UserNameButton);

}  // namespace Tarsk
