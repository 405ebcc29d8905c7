/*
 * Splits the carousel into a reusable page and the controller that fills it. The controller owns
 * the row list, the timer and the sprite cache, while a page knows only its current index, its
 * running load and the handlers it was given. Call setOnClickBanner before Setup, since pages copy
 * the handler as they are filled. After that the owner has to call UpdateBanner regularly, as
 * nothing here calls it.
 */
#pragma once
// The home screen's banner carousel over the simple banner scroll: one page per home banner
// row, an automatic move after a fixed interval (restarted by every settle), flicks as page
// moves, banner art cached by banner id, and taps reported by row index.

#include <cstdint>
#include <map>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "system/Delegate.h"
#include "tarsk/enums/HOME_BANNER_TYPE.h"
#include "tarsk/mst/home/HomeBannerMstTable.h"
#include "tarsk/ui/banner/SimpleScrollBanner.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/ScrollParts.h"
#include "tarsk/ui/input/InputGesture.h"
#include "tarsk/ui/nodes/SpriteLoadHandle.h"

namespace Tarsk {

// One page of the scroll, refilled for different rows as the carousel turns; the widgets it drives
// are optional and tested before use.
class HomeBannerScrollItem final : public ScrollItemBase {
 public:
  using AddSpriteCache = System::Action<std::uint32_t, Engine::Sprite*>;
  // With useCache the given sprite is shown at once and addSpriteCace is not called; otherwise it
  // is called once the art has loaded.
  void Setup(int index, const HomeBannerMst& data, bool useCache, Engine::Sprite* cacheSprite, AddSpriteCache addSpriteCace);
  void SetTypeSprite(HOME_BANNER_TYPE type);
  static const char* TypeSpriteName(HOME_BANNER_TYPE type);
  void setOnClickBanner(System::Action<int> handler) { OnClickBanner = std::move(handler); }
  void setOnFlick(System::Action<Engine::Vector2> handler) { m_OnFlick = std::move(handler); }
  int BannerIndex() const { return m_Index; }

 protected:
  void Start() override;
  void OnDestroy() override { OnClickBanner = nullptr; }

 private:
  Engine::Ref<Engine::Image> m_BannerImage;
  Engine::Ref<Engine::Image> m_TypeImage;
  Engine::Ref<Engine::SceneObject> m_EventBanner;
  Engine::Ref<ButtonEvent> m_EventBannerButton;
  Engine::Ref<ButtonEvent> m_BannerButton;
  Engine::Ref<Engine::RectTransform> m_CenterObject;
  Engine::Ref<Engine::SpriteAtlas> m_HomeAtlas;
  Engine::Ref<InputGestureRect> m_InputGestureRect;
  // Stays -1 until the first Setup, then doubles as the check that late art still belongs here.
  int m_Index = -1;
  System::Action<int> OnClickBanner;
  System::Action<Engine::Vector2> m_OnFlick;
  // Holds the running load so that the next Setup can dispose of it.
  SpriteLoadHandle m_Load;

 public:
  void setAtlas(Engine::SpriteAtlas* atlas) { m_HomeAtlas = atlas; }
  LUMEVA_COMPONENT_DECLARE(HomeBannerScrollItem);
};

class HomeBannerScroll final : public Fenlow::FenlowBehaviour {
 public:
  void Setup(std::vector<MstPtr<HomeBannerMst>> dataList, int selectIndex, System::Action<> onComplete);
  // Takes the last frame's delta time off the timer, so it is meant to be called once per frame.
  void UpdateBanner();
  void OnFit(int index);
  void OnMove(bool next);
  void OnFlick(Engine::Vector2 delta);
  void setOnClickBanner(System::Action<int> handler) { OnClickBanner = std::move(handler); }
  // Seconds left until the next timed move.
  float SecondsToMove() const { return m_BannerMoveSecend; }
  bool IsCached(std::uint32_t bannerId) const { return m_HomeBunnerSpritCache.contains(bannerId); }

 protected:
  void Start() override;
  void OnDestroy() override { OnClickBanner = nullptr; }

 private:
  void FillPage(ScrollItemBase* item);
  static float MoveSeconds();

  Engine::Ref<SimpleScrollBanner> m_Scroll;
  Engine::Ref<InputGestureRect> m_InputGestureRect;
  // Counts down from the interval to zero.
  float m_BannerMoveSecend = 0.0f;
  // Set in Setup and afterwards only compared with zero, as the switch for timed moves.
  float m_DefaultBannerMoveSecend = 0.0f;
  // Keyed by banner id, not page index, so it stays valid when Setup brings a different row list.
  std::map<std::uint32_t, Engine::Ref<Engine::Sprite>> m_HomeBunnerSpritCache;
  std::vector<MstPtr<HomeBannerMst>> m_DataList;
  System::Action<int> OnClickBanner;

 public:
  LUMEVA_COMPONENT_DECLARE(HomeBannerScroll);
};

}  // namespace Tarsk
