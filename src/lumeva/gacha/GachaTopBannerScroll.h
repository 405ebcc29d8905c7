#pragma once
// The snapping banner strip of the gacha top: one cell per offer with its logo, its
// remaining-time labels and a badge for item gachas with draws left today. A drag that snaps
// to a cell, or a tap on one, selects it and reports the cell data. A cell is posed by code
// from its position (an anchored x and a shrink away from the middle) rather than by sampling
// an animation state, and the strip keeps one cell per offer instead of reusing a window of
// cells: the offers are few, and the logo still stays with the cell data.

#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "lumeva/gacha/GachaWidgets.h"
#include "tarsk/ui/carousel/CarouselScroll.h"

namespace Lumeva {

struct GachaTopBannerScrollCellData {
  std::shared_ptr<Tarsk::IGachaData> GachaData;
  int Index = 0;
  // The loaded logo, kept with the cell data so a reused cell shows it without another load.
  std::shared_ptr<Engine::Ref<Engine::Sprite>> SpriteCache = std::make_shared<Engine::Ref<Engine::Sprite>>();
};

struct GachaTopBannerContext {
  int SelectedIndex = -1;
  System::Action<int> OnCellClicked;
};

class GachaTopBannerScrollCell final : public Fenlow::RectTransformBehaviour {
 public:
  void Initialize() {}
  void Bind(int index, std::shared_ptr<GachaTopBannerContext> context);
  void UpdateContent(const GachaTopBannerScrollCellData& cellData);
  void UpdatePosition(float position);
  float CurrentPosition() const { return m_currentPosition; }
  Engine::SceneObject* Badge() const { return m_Badge.Get(); }
  Engine::Image* BannerImage() const { return m_BannerImage.Get(); }

  // A ticket gacha: the current set has prices and every one is paid with items.
  static bool IsTicketGacha(const Tarsk::IGachaData& gacha);
  // An item gacha whose first price has a daily limit not used up yet.
  static bool ShowsBadge(const Tarsk::IGachaData& gacha);

 protected:
  void OnEnable() override { UpdatePosition(m_currentPosition); }

 private:
  Engine::Ref<Engine::Image> m_BannerImage;
  std::vector<Engine::Ref<Scenes::Gacha::GachaInfoUI>> m_InfoUIList;
  Engine::Ref<Tarsk::ButtonEvent> m_Button;
  Engine::Ref<Engine::SceneObject> m_Badge;
  // Pose: horizontal travel across the view and the shrink of cells away from the middle.
  float m_PoseWidth = 1500.0f;
  float m_PoseShrink = 0.35f;
  float m_currentPosition = 0.5f;
  int m_Index = -1;
  std::shared_ptr<GachaTopBannerContext> m_Context;

 public:
  LUMEVA_COMPONENT_DECLARE(GachaTopBannerScrollCell);
};

class GachaTopBannerScroll final
    : public CarouselScroll<GachaTopBannerScrollCellData, GachaTopBannerScrollCell, GachaTopBannerContext> {
 public:
  using Base = CarouselScroll<GachaTopBannerScrollCellData, GachaTopBannerScrollCell, GachaTopBannerContext>;
  static constexpr float kSelectSeconds = 0.35f;

  // Within the list and not already selected: selects it at once (the page fits to it) and
  // scrolls there in kSelectSeconds with an out-cubic easing. Cell taps come here.
  void SelectCell(int index) override;
  // A selection the scroller reports; none while a SelectCell move runs (it already chose).
  void UpdateSelection(int index) override;
  int SelectedIndex() const { return CurrentIndex(); }
  int Count() const { return static_cast<int>(Items().size()); }
  System::Action<const GachaTopBannerScrollCellData&> OnSelectionChangedCallback;

 protected:
  void Awake() override;

 private:
  // The running SelectCell move (0: none).
  int m_SelectMove = 0;

 public:
  LUMEVA_COMPONENT_DECLARE(GachaTopBannerScroll);
};

}  // namespace Lumeva
