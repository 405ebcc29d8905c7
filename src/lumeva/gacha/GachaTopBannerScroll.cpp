/*
 * Fills and poses the cells of a banner carousel and keeps its selection in step with taps and
 * drags. UpdateContent hooks each cell's button to the shared context's click action, and
 * SelectCell starts a timed scroll to the chosen cell. While that scroll runs, m_SelectMove is
 * nonzero and selections reported through UpdateSelection are dropped. Callbacks hold a Ref and
 * test it before use, since they may run after the object is gone.
 */
#include "lumeva/gacha/GachaTopBannerScroll.h"

#include <algorithm>
#include <cmath>

#include "tarsk/mst/gacha/LotteryTables.h"
#include "tarsk/ui/nodes/AssetPathLoaders.h"

namespace Lumeva {

bool GachaTopBannerScrollCell::IsTicketGacha(const Tarsk::IGachaData& gacha) {
  const Tarsk::IGachaSetData* set = gacha.CurrentSet();
  if (!set) return false;
  const Tarsk::GachaPriceList prices = set->PriceList();
  // all_of is true for an empty list, so emptiness is tested first; one null price makes the
  // result false.
  return !prices.empty() && std::all_of(prices.begin(), prices.end(), [](const auto& p) {
    return p && p->ConsumeType() == Tarsk::CONSUME_TYPE::ITEM;
  });
}

bool GachaTopBannerScrollCell::ShowsBadge(const Tarsk::IGachaData& gacha) {
  const Tarsk::IGachaSetData* set = gacha.CurrentSet();
  if (!set) return false;
  const Tarsk::GachaPriceList prices = set->PriceList();
  if (prices.empty() || !prices.front()) return false;
  const auto row = Tarsk::LotteryMstTable::Get(gacha.MasterLotteryId());
  if (!row || row->Category() != 2) return false;
  const auto& daily = prices.front()->DailyLimit();
  return daily.IsLimited() && !daily.IsOver();
}

void GachaTopBannerScrollCell::Bind(int index, std::shared_ptr<GachaTopBannerContext> context) {
  m_Index = index;
  m_Context = std::move(context);
}

void GachaTopBannerScrollCell::UpdateContent(const GachaTopBannerScrollCellData& cellData) {
  // Without data or info the cell keeps whatever it showed before.
  if (!cellData.GachaData || !cellData.GachaData->Info()) return;
  const Tarsk::GachaInfoData& info = *cellData.GachaData->Info();
  const bool ticket = IsTicketGacha(*cellData.GachaData);
  Engine::Ref<GachaTopBannerScrollCell> self(this);
  // The callback shares this holder, so a logo that arrives after the cell is gone is still stored
  // for the cell data.
  auto cache = cellData.SpriteCache;
  if (!*cache) {
    Tarsk::GachaLoader::LoadLogo(this, info.LogoName(), Tarsk::SpriteCallback([self, cache](Engine::Sprite* sprite) {
                                   *cache = sprite;
                                   if (self && self->m_BannerImage) self->m_BannerImage->setSprite(sprite);
                                 }));
  } else if (m_BannerImage) {
    m_BannerImage->setSprite(cache->Get());
  }
  for (auto& label : m_InfoUIList)
    if (label) label->SetUI(info, ticket);
  const int index = cellData.Index;
  if (m_Button)
    m_Button->SetOnClick([self, index] {
      if (self && self->m_Context) self->m_Context->OnCellClicked.Call(index);
    });
  if (m_Badge) m_Badge->SetActive(ShowsBadge(*cellData.GachaData));
}

void GachaTopBannerScrollCell::UpdatePosition(float position) {
  m_currentPosition = position;
  const float offset = position - 0.5f;
  // With the default fields, position 0 gives offset -0.5, x -750 and scale 0.65; position 0.5
  // gives x 0 and scale 1. At position 2 the formula falls to -0.05, so the 0.1 floor keeps the
  // cell from flipping.
  const float scale = std::max(0.1f, 1.0f - m_PoseShrink * std::fabs(offset) * 2.0f);
  SetAnchoredPositionX(offset * m_PoseWidth);
  setLocalScale({scale, scale, 1});
}

void GachaTopBannerScroll::Awake() {
  Base::Awake();
  Engine::Ref<GachaTopBannerScroll> self(this);
  setOnUpdate([self](int index) {
    if (self && index >= 0 && index < self->Count()) self->OnSelectionChangedCallback.Call(self->Items()[index]);
  });
}

void GachaTopBannerScroll::SelectCell(int index) {
  if (index < 0 || index >= Count() || index == CurrentIndex()) return;
  // Calls the base directly because the override would ignore a new choice made while an earlier
  // move is still running.
  Base::UpdateSelection(index);
  if (!m_Scroller) return;
  // A move that another move or a drag takes over ends without clearing the newer one's mark.
  const int move = ++m_SelectMove;
  Engine::Ref<GachaTopBannerScroll> self(this);
  m_Scroller->ScrollTo(index, kSelectSeconds, [self, move] {
    if (!self || self->m_SelectMove != move) return;
    // Must be cleared before the call below, which returns early while a move is marked.
    self->m_SelectMove = 0;
    // A drag that cut the move short starts from the cell the scroller is nearest to now.
    if (self->m_Scroller) self->UpdateSelection(self->m_Scroller->SelectedIndex());
  });
}

void GachaTopBannerScroll::UpdateSelection(int index) {
  if (m_SelectMove != 0 || index < 0 || index >= Count()) return;
  Base::UpdateSelection(index);
}

LUMEVA_COMPONENT_DEFINE(GachaTopBannerScrollCell, "Lumeva.GachaTopBannerScrollCell", m_BannerImage, m_InfoUIList, m_Button,
                        m_Badge, m_PoseWidth, m_PoseShrink);
LUMEVA_DERIVED_COMPONENT_DEFINE(GachaTopBannerScroll, GachaTopBannerScroll::Base, "Lumeva.GachaTopBannerScroll");

}  // namespace Lumeva
