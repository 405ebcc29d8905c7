#pragma once
// MusicRecommendScene: the recommended live lists of the master data, one row per list (its
// name and a sideways strip of its songs, moved four cells a press by two arrows), highest
// priority first. Using a list restarts the music selection on it; the back button restarts it
// on the list in force when this screen was opened. Opening the screen reports the missions
// of looking at the recommendations as cleared. The lists stand over a blurred still of the
// music selection (taken on a forward entry) and rise in with the screen's in-out animators;
// list and song names too long for their boxes slide sideways.

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "engine/Renderers.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/musicselect/MusicSelectScene.h"
#include "tarsk/enums/BAND_CATEGORY.h"
#include "tarsk/enums/CARD_TYPE.h"
#include "fenlow/runtime/CoroutineShell.h"
#include "fenlow/tween/TweenTransforms.h"
#include "lumeva/musicselect/SideScreenTransition.h"
#include "tarsk/scene/SceneBase.h"
#include "tarsk/ui/carousel/Scroller.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/ScrollBase.h"
#include "tarsk/ui/controls/TextMeshUI.h"

namespace Lumeva {

struct MusicRecommendHorizontalScrollItemData {
  std::uint32_t Number = 0;
  std::string MusicName;
  std::string ArtistName;
  std::string JacketImageName;
  Tarsk::BAND_CATEGORY BandCategory = Tarsk::BAND_CATEGORY::NONE;
};

struct MusicRecommendVerticalScrollItemData {
  std::uint32_t Id = 0;
  std::vector<MusicRecommendHorizontalScrollItemData> RecommendList;
  std::string Name;
};

// The rows of the available recommended lists, by priority (high first, table order among
// equals), each with the available songs of its list in table order.
std::vector<MusicRecommendVerticalScrollItemData> CreateRecommendRows();

// One song of a strip.
class MusicRecommendHorizontalScrollCell : public Fenlow::RectTransformBehaviour {
 public:
  static constexpr float kNameScrollWaitSeconds = 2.0f;
  void UpdateContent(const MusicRecommendHorizontalScrollItemData& item);
  std::string MusicNameText() const { return m_MusicNameText ? m_MusicNameText->GetText() : std::string(); }
  // The sideways slide of a name wider than its mask (none before the first content).
  Fenlow::TweenAnchoredPosition* MusicNameTween() const { return m_MusicNameTextTween.Get(); }

 protected:
  void OnDisable() override;
  void OnDestroy() override;

 private:
  std::string imagePath = "BundleObjects/Music/Jacket/{0}";
  Engine::Ref<Engine::Image> m_Jacket;
  Engine::Ref<Tarsk::TextMeshUI> m_MusicNameText;
  Engine::Ref<Engine::Graphic> m_MusicNameColor;
  Engine::Ref<Tarsk::TextMeshUI> m_MusicArtistText;
  Engine::Ref<Engine::RectTransform> m_MusicNameTextMask;
  Engine::Ref<Fenlow::TweenAnchoredPosition> m_MusicNameTextTween;
  Fenlow::CoroutineShell m_coroutineShell;
  std::string m_ShownJacket;

 public:
  LUMEVA_COMPONENT_DECLARE(MusicRecommendHorizontalScrollCell);
};

// A strip of songs: a pool of cells laid out from the scroller's position (in cells), dragging
// off; the arrows jump `m_ScrollPosition` cells.
class MusicRecommendHorizontalScroll : public Fenlow::RectTransformBehaviour {
 public:
  System::Action<float> OnPositionChanged;
  void UpdateData(std::vector<MusicRecommendHorizontalScrollItemData> items);
  void RightJumpScroll();
  void LeftJumpScroll();
  int ItemCount() const { return m_ItemCount; }
  float Position() const { return m_Scroller ? m_Scroller->Position() : 0.0f; }
  Scroller* GetScroller() const { return m_Scroller.Get(); }
  // The cells in view with their item index.
  std::vector<std::pair<int, MusicRecommendHorizontalScrollCell*>> VisibleCells() const;

 protected:
  void Start() override;
  void Update() override;

 private:
  void Layout();

  Engine::Ref<Scroller> m_Scroller;
  Engine::Ref<MusicRecommendHorizontalScrollCell> m_CellPrefab;
  float cellSize = 100;
  int m_ScrollPosition = 4;
  int m_VisibleCount = 4;
  int m_ItemCount = 0;
  float m_PrevViewPosition = 0;
  float m_LaidOutPosition = -1;
  std::vector<MusicRecommendHorizontalScrollItemData> m_Items;
  std::vector<Engine::Ref<MusicRecommendHorizontalScrollCell>> m_Pool;
  std::vector<int> m_PoolIndex;

 public:
  LUMEVA_COMPONENT_DECLARE(MusicRecommendHorizontalScroll);
};

// One list: its name, its strip, the arrows and the use button.
class MusicRecommendVerticalScrollCell : public Tarsk::ScrollItemBase {
 public:
  static constexpr float SCROLL_ARROW_TOLERANCE = 0.0001f;
  static constexpr float kNameScrollWaitSeconds = 1.0f;
  System::Action<int> OnUseList;
  void UpdateContent(const MusicRecommendVerticalScrollItemData& row);
  MusicRecommendHorizontalScroll* Strip() const { return m_ScrollView.Get(); }
  Tarsk::ButtonEvent* UseListButton() const { return m_UseListButton.Get(); }
  Tarsk::ButtonEvent* LeftArrow() const { return m_LeftArrow.Get(); }
  Tarsk::ButtonEvent* RightArrow() const { return m_RightArrow.Get(); }
  std::string NameText() const { return m_RecommendListName ? m_RecommendListName->GetText() : std::string(); }
  Fenlow::TweenAnchoredPosition* NameTween() const { return m_ListNameTextTween.Get(); }

 protected:
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Engine::Ref<Tarsk::TextMeshUI> m_RecommendListName;
  Engine::Ref<MusicRecommendHorizontalScroll> m_ScrollView;
  Engine::Ref<Tarsk::ButtonEvent> m_UseListButton;
  Engine::Ref<Tarsk::ButtonEvent> m_LeftArrow;
  Engine::Ref<Tarsk::ButtonEvent> m_RightArrow;
  Engine::Ref<Engine::RectTransform> m_ListNameTextMask;
  Engine::Ref<Fenlow::TweenAnchoredPosition> m_ListNameTextTween;
  Fenlow::CoroutineShell m_coroutineShell;

 public:
  LUMEVA_COMPONENT_DECLARE(MusicRecommendVerticalScrollCell);
};

class MusicRecommendScroll : public Tarsk::ScrollBase<MusicRecommendVerticalScrollCell> {
 public:
  // The id of the list whose use button was pressed.
  System::Action<std::uint32_t> OnSelect;
  void UpdateData(std::vector<MusicRecommendVerticalScrollItemData> rows, System::Action<> onComplete);
  const std::vector<MusicRecommendVerticalScrollItemData>& Rows() const { return m_Rows; }
  MusicRecommendVerticalScrollCell* CellOf(int index) const;

 private:
  std::vector<MusicRecommendVerticalScrollItemData> m_Rows;
  std::vector<Engine::Ref<MusicRecommendVerticalScrollCell>> m_Cells;

 public:
  LUMEVA_COMPONENT_DECLARE(MusicRecommendScroll);
};

class MusicRecommendScene : public Tarsk::SceneBase, public Tarsk::ISceneType {
 public:
  struct MyInput {
    std::string LiveName;
    Tarsk::CARD_TYPE CardType = Tarsk::CARD_TYPE::NONE;
    Tarsk::LIVE_TYPE LiveType = Tarsk::LIVE_TYPE::FREE;
    std::uint32_t LiveTypeValue = 0;
    std::uint32_t LiveId = 0;
    Tarsk::LIVE_LEVEL LiveLevel = Tarsk::LIVE_LEVEL::NONE;
    std::uint32_t RecommendId = 0;
  };
  using MySave = MyInput;
  static constexpr const char* kExpiredDialogId = "MusicRecommendErrorExpired";

  static MyInput CreateInput(std::string liveName, Tarsk::CARD_TYPE cardType, Tarsk::LIVE_TYPE liveType, std::uint32_t liveId,
                             Tarsk::LIVE_LEVEL liveLevel, std::uint32_t liveTypeValue, std::uint32_t recommendId);

  Tarsk::SceneType SceneType() const override { return Tarsk::SceneType::MusicRecommendScene; }
  std::any CreateSceneSaveData() override { return m_MySave; }
  void SetMainHeader() override;
  void LoadScene(bool isForward, Action onComplete) override { ReloadScene(isForward, std::move(onComplete)); }
  void ReloadScene(bool isForward, Action onComplete) override;
  void PostEnterScene(bool isForward, Action onComplete) override;
  void PreExitScene(bool isForward, Action onComplete) override;

  // The choice of a list: a fresh music selection on it, or the expiry dialog and back.
  void OnSelectList(std::uint32_t recommendId);
  void MoveMusicSelectScene(std::uint32_t recommendId);
  MusicRecommendScroll* ScrollView() const { return m_ScrollView.Get(); }
  const MySave& Saved() const { return m_MySave; }
  StaticBluredScreen* Blur() const { return blur.Get(); }
  InOutAnimatorsController* Animator() const { return animator.Get(); }

 private:
  Engine::Ref<MusicRecommendScroll> m_ScrollView;
  Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
  Engine::Ref<InOutAnimatorsController> animator;
  // The blurred still of the screen below, the screen's background.
  Engine::Ref<StaticBluredScreen> blur;
  MySave m_MySave;

 public:
  LUMEVA_COMPONENT_DECLARE(MusicRecommendScene);
};

}  // namespace Lumeva
