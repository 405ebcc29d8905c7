/*
 * Runs the carousel by handing rows to the scroll and answering its callbacks: a page that needs
 * content is filled from the row list, and a page that settles is selected and restarts the timer.
 * Filling a page either reuses a cached sprite or starts a load whose result goes to the page and
 * back into the carousel's cache. Timed moves and flicks both end in a move of the scroll by one
 * page. Callbacks hold a Ref to their component and test it before use, since they can arrive
 * after it is destroyed.
 */
#include "tarsk/ui/home/HomeBannerScroll.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "tarsk/masterdata/ConstId.h"
#include "tarsk/masterdata/ConstMstTable.h"
#include "tarsk/ui/nodes/AssetPathLoaders.h"

namespace Tarsk {

const char* HomeBannerScrollItem::TypeSpriteName(HOME_BANNER_TYPE type) {
  switch (type) {
    case HOME_BANNER_TYPE::LOTTERY: return "home_icon_banner_gacha";
    case HOME_BANNER_TYPE::EVENT: return "home_icon_banner_event";
    default: return "home_icon_banner_others";
  }
}

void HomeBannerScrollItem::SetTypeSprite(HOME_BANNER_TYPE type) {
  if (!m_TypeImage) return;
  // With no atlas, or no sprite of that name, the icon is null and the badge is switched off
  // below.
  Engine::Sprite* icon = m_HomeAtlas ? m_HomeAtlas->GetSprite(TypeSpriteName(type)) : nullptr;
  m_TypeImage->setSprite(icon);
  // Without its icon the badge stays hidden rather than showing a blank plate.
  m_TypeImage->sceneObject()->SetActive(icon != nullptr);
}

void HomeBannerScrollItem::Setup(int index, const HomeBannerMst& data, bool useCache, Engine::Sprite* cacheSprite,
                                 AddSpriteCache addSpriteCace) {
  m_Index = index;
  // Pages are reused, so the load for the previous row is dropped before the page takes a new one.
  m_Load.Dispose();
  // Old art is hidden first; otherwise the previous banner's picture would stay up while the new
  // one loads or after it fails.
  if (m_BannerImage) m_BannerImage->sceneObject()->SetActive(false);
  if (m_EventBanner) m_EventBanner->SetActive(false);
  if (useCache) {
    if (m_BannerImage) {
      m_BannerImage->setSprite(cacheSprite);
      m_BannerImage->sceneObject()->SetActive(true);
    }
  } else {
    Engine::Ref<HomeBannerScrollItem> self(this);
    const std::uint32_t id = data.Id();
    // The art by the banner's kind: a gacha's logo, a shop's or a location's banner, else its own picture.
    m_Load = HomeBannerLoader::LoadHomeBanner(this, &data, [self, index, id, addSpriteCace](Engine::Sprite* sprite) {
      // A second guard beside the dispose above: a page refilled from index 0 to index 1 ignores
      // art requested for index 0.
      if (!self || self->m_Index != index) return;
      if (sprite == nullptr) {
        // The carousel goes on without it: the page keeps its art hidden.
        Engine::Log::Warning("home banner " + std::to_string(id) + ": its picture did not load; the banner shows none");
        return;
      }
      if (self->m_BannerImage) {
        self->m_BannerImage->setSprite(sprite);
        self->m_BannerImage->sceneObject()->SetActive(true);
      }
      // Only a loaded sprite gets here, so a failed picture is never cached and is asked for again
      // at the next fill.
      addSpriteCace.Call(id, sprite);
    });
  }
  if (m_TypeImage) SetTypeSprite(data.Type());
}

void HomeBannerScrollItem::Start() {
  Engine::Ref<HomeBannerScrollItem> self(this);
  // The handler and the index are read at the time of the tap, so one click function serves the
  // page through all its refills.
  auto click = [self] {
    if (self) self->OnClickBanner.Call(self->m_Index);
  };
  if (m_BannerButton) m_BannerButton->SetOnClick(click);
  if (m_EventBannerButton) m_EventBannerButton->SetOnClick(click);
  if (m_InputGestureRect)
    m_InputGestureRect->FlickAction = [self](Engine::Vector2 delta) {
      if (self) self->m_OnFlick.Call(delta);
    };
}

// Falls back to 0 seconds, which switches timed moves off when it is what Setup reads.
float HomeBannerScroll::MoveSeconds() { return ConstMstTable::GetFloat(ConstId::BANNER_MOVE_SECOND, 0.0f); }

void HomeBannerScroll::Start() {
  if (!m_InputGestureRect) return;
  Engine::Ref<HomeBannerScroll> self(this);
  m_InputGestureRect->FlickAction = [self](Engine::Vector2 delta) {
    if (self) self->OnFlick(delta);
  };
}

void HomeBannerScroll::Setup(std::vector<MstPtr<HomeBannerMst>> dataList, int selectIndex, System::Action<> onComplete) {
  // The rows must be in place before Create below, because FillPage looks them up by index.
  m_DataList = std::move(dataList);
  m_BannerMoveSecend = m_DefaultBannerMoveSecend = MoveSeconds();
  if (!m_Scroll) {
    // Without a scroll there is nothing to build, yet the caller still gets its completion.
    onComplete.Call();
    return;
  }
  Engine::Ref<HomeBannerScroll> self(this);
  m_Scroll->OnInitializeItem = [self](ScrollItemBase* item) {
    if (self) self->FillPage(item);
  };
  m_Scroll->OnFitItem = [self](int index) {
    if (self) self->OnFit(index);
  };
  m_Scroll->Create(static_cast<int>(m_DataList.size()), selectIndex, std::move(onComplete), false);
}

void HomeBannerScroll::FillPage(ScrollItemBase* item) {
  auto* page = dynamic_cast<HomeBannerScrollItem*>(item);
  // The index comes from the scroll, so it is checked against the rows; with an empty list every
  // index is refused.
  if (page == nullptr || item->Index() < 0 || item->Index() >= static_cast<int>(m_DataList.size())) return;
  const auto& data = m_DataList[static_cast<std::size_t>(item->Index())];
  if (!data) return;
  auto cached = m_HomeBunnerSpritCache.find(data->Id());
  const bool found = cached != m_HomeBunnerSpritCache.end() && cached->second;
  Engine::Ref<HomeBannerScroll> self(this);
  page->Setup(item->Index(), *data, found, found ? cached->second.Get() : nullptr,
              [self](std::uint32_t id, Engine::Sprite* sprite) {
                if (self && !self->IsCached(id)) self->m_HomeBunnerSpritCache[id] = sprite;
              });
  // The page receives a copy of the handler, so one set on the carousel later reaches a page only
  // when it is next filled.
  page->setOnClickBanner(OnClickBanner);
  page->setOnFlick([self](Engine::Vector2 delta) {
    if (self) self->OnFlick(delta);
  });
}

void HomeBannerScroll::UpdateBanner() {
  // Zero means no automatic moves; without this test the timer would count as expired on every
  // update.
  if (m_DefaultBannerMoveSecend == 0.0f) return;
  m_BannerMoveSecend -= Engine::Time::deltaTime();
  if (m_BannerMoveSecend > 0.0f) return;
  if (m_Scroll) m_Scroll->Move(1);
  // Restarted at once, because the timer would otherwise stay expired and ask for another move on
  // each update until the page settles.
  m_BannerMoveSecend = MoveSeconds();
}

void HomeBannerScroll::OnFit(int index) {
  if (m_Scroll) m_Scroll->Select(index);
  m_BannerMoveSecend = MoveSeconds();
}

void HomeBannerScroll::OnFlick(Engine::Vector2 delta) {
  // A flick counts as horizontal when x is at least as large as y: (-300, 50) moves, (100, 300)
  // does not. A single banner never moves.
  if (m_DataList.size() <= 1 || std::fabs(delta.x) < std::fabs(delta.y)) return;
  OnMove(delta.x < 0);
}

void HomeBannerScroll::OnMove(bool next) {
  if (m_Scroll) m_Scroll->Move(next ? 1 : -1);
}

LUMEVA_DERIVED_COMPONENT_DEFINE(HomeBannerScrollItem, ScrollItemBase, "Tarsk.HomeBannerScrollItem", m_BannerImage,
                                m_TypeImage, m_EventBanner, m_EventBannerButton, m_BannerButton, m_CenterObject,
                                m_HomeAtlas, m_InputGestureRect);
LUMEVA_COMPONENT_DEFINE(HomeBannerScroll, "Tarsk.HomeBannerScroll", m_Scroll, m_InputGestureRect);

}  // namespace Tarsk
