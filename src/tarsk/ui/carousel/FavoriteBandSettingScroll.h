#pragma once
// The favourite-group carousel of the first-run tutorial: one card per group laid out by the
// scroller's position; arrows, flicks and taps on a card scroll to a card; the selected card
// plays its content-in animation and its two neighbours their content-out animation.

#include <memory>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "system/Delegate.h"
#include "tarsk/enums/BAND_CATEGORY.h"
#include "tarsk/ui/carousel/CarouselScroll.h"
#include "tarsk/ui/carousel/Scroller.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/input/InputGesture.h"

namespace Lumeva::Scripts::Tutorial::FavoriteBandSettingScene {

struct FavoriteBandSettingItem {
  Tarsk::BAND_CATEGORY Category = Tarsk::BAND_CATEGORY::NONE;
  Engine::Ref<Engine::Sprite> ImageSprite;
  Engine::Ref<Engine::Sprite> LogoSprite;
  std::string TextId;
};

struct FavoriteBandSettingContext {
  int SelectedIndex = -1;
  System::Action<int> OnCellClicked;
};

class FavoriteBandSettingElement final : public Fenlow::RectTransformBehaviour {
 public:
  static constexpr const char* kScrollState = "FavoriteBandSettingElementScroll";
  static constexpr const char* kContentIn = "BandContentIn";
  static constexpr const char* kContentOut = "BandContentOut";

  void Initialize() {}
  void Bind(int index, std::shared_ptr<FavoriteBandSettingContext> context);
  int Index() const { return m_Index; }
  void UpdateContent(const FavoriteBandSettingItem& item);
  // The pose for a position in 0..1 across the view (0.5 in the middle).
  void UpdatePosition(float position);
  float CurrentPosition() const { return m_CurrentPosition; }

 protected:
  void Awake() override;
  void OnEnable() override { UpdatePosition(m_CurrentPosition); }

 private:
  Engine::Ref<Engine::Image> m_BandImage;
  Engine::Ref<Engine::Image> m_BandLogo;
  Engine::Ref<Tarsk::TextMeshUI> m_BandInfo;
  Engine::Ref<Engine::Animator> m_Animator;
  Engine::Ref<Engine::Animator> m_ContentAnimator;
  Engine::Ref<Tarsk::ButtonEvent> m_Button;
  // Pose: horizontal travel across the view and the shrink of cards away from the middle.
  float m_PoseWidth = 1800.0f;
  float m_PoseShrink = 0.3f;
  float m_CurrentPosition = 0.5f;
  int m_Index = -1;
  std::shared_ptr<FavoriteBandSettingContext> m_Context;

 public:
  LUMEVA_COMPONENT_DECLARE(FavoriteBandSettingElement);
};

class FavoriteBandSettingScroll final
    : public CarouselScroll<FavoriteBandSettingItem, FavoriteBandSettingElement, FavoriteBandSettingContext> {
 public:
  using Base = CarouselScroll<FavoriteBandSettingItem, FavoriteBandSettingElement, FavoriteBandSettingContext>;
  LUMEVA_COMPONENT_DECLARE(FavoriteBandSettingScroll);
};

}  // namespace Lumeva::Scripts::Tutorial::FavoriteBandSettingScene
