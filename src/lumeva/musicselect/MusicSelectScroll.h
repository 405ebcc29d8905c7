#pragma once
// The song wheel of the music select screen: a vertical wheel over a scroller showing one cell
// per listed live. A small pool of cells is refilled as the wheel turns (each cell shows the
// item nearest its slot), focusing a live by id reports it through OnFocus, a manual change
// of selection plays the switch sound, and the cells run a staggered enter animation.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/events/EventHandlers.h"
#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/CoroutineShell.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "fenlow/tween/TweenTransforms.h"
#include "system/Delegate.h"
#include "tarsk/data/model/LiveData.h"
#include "tarsk/enums/LIVE_LEVEL.h"
#include "tarsk/ui/carousel/Scroller.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/nodes/SpriteLoader.h"

namespace Lumeva {

struct MusicSelectScrollItemData {
  MusicSelectScrollItemData() = default;
  MusicSelectScrollItemData(Tarsk::LIVE_LEVEL level, std::shared_ptr<Tarsk::LiveData> data)
      : Data(std::move(data)), SelectingLevel(level) {}
  std::shared_ptr<Tarsk::LiveData> Data;
  Tarsk::LIVE_LEVEL SelectingLevel = Tarsk::LIVE_LEVEL::NORMAL;
};

struct MusicSelectScrollContext {
  int SelectedIndex = -1;
  System::Action<int> OnCellClicked;
};

// The delay step of cell n of the enter animation around the centre cell: the distance on a
// ring of ten cells. Delays are whole multiples of the step time.
int EnterDelayStep(int center, int n);

class MusicSelectScrollCell : public Fenlow::RectTransformBehaviour {
 public:
  enum class Label : int { EventSong = 0, New = 1, LpDiscount = 2, RewardUp = 3 };
  static constexpr const char* kUnitLogoPath = "BundleObjects/UnitLogo/unit_{0}";

  void Bind(int index, std::shared_ptr<MusicSelectScrollContext> context);
  int Index() const { return m_Index; }
  void UpdateContent(const MusicSelectScrollItemData& item);
  // Position of the cell relative to the selected item (0 = in the middle, 1 = one below).
  void UpdatePosition(float position);
  float CurrentPosition() const { return currentPosition; }
  void ReadyScrollAnime();
  // The cell's enter animation starts after EnterDelayStep(center, n) × waitTime seconds.
  void EnterScrollAnime(int center, int n);
  void SkipAnime();
  // Milliseconds from the enter call to the start of its animation: whole steps of the wait
  // time, rounded to the millisecond once, so 3 steps of 0.05 s start after 150 ms exactly.
  int EnterDelayMs() const { return m_EnterDelayMs; }
  bool IsEnterWaiting() const { return m_EnterWaiting; }

  // What the cell shows (for the screen's tests).
  std::string LiveName();
  std::string ArtistName();
  bool IsLabelShown(Label label) const;
  bool IsLevelShown(Tarsk::LIVE_LEVEL level) const;
  bool IsFullComboShown() const { return m_FullComboObj && m_FullComboObj->activeSelf(); }
  bool IsPerfectFullComboShown() const { return m_PerfectFullComboObj && m_PerfectFullComboObj->activeSelf(); }
  // The running scrolls of the song's and the artist's names (a text wider than its mask
  // slides inside it, waits and starts over).
  Fenlow::TweenAnchoredPosition* MusicNameTween() const { return m_MusicNameTextTween.Get(); }
  Fenlow::TweenAnchoredPosition* ArtistNameTween() const { return m_ArtistNameTextTween.Get(); }
  std::uint32_t GroupLogoId() const { return currentGroupId; }
  Tarsk::ButtonEvent* Button() const { return m_Button.Get(); }

 protected:
  void Update() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void ApplyPose();

  Engine::Ref<Tarsk::TextMeshUI> m_LiveName;
  Engine::Ref<Engine::RectTransform> m_MusicNameTextMask;
  Engine::Ref<Fenlow::TweenAnchoredPosition> m_MusicNameTextTween;
  Engine::Ref<Tarsk::TextMeshUI> m_ArtistName;
  Engine::Ref<Engine::RectTransform> m_ArtistNameTextMask;
  Engine::Ref<Fenlow::TweenAnchoredPosition> m_ArtistNameTextTween;
  // The waits between the passes of the two name scrolls.
  Fenlow::CoroutineShell m_MusicNameMove, m_ArtistNameMove;
  Engine::Ref<Engine::Image> m_GroupColor;
  Engine::Ref<Engine::Image> m_GroupLogo;
  Engine::Ref<Engine::Image> m_TypeIcon;
  // Attribute icons, index = card type - 1.
  std::vector<Engine::Ref<Engine::Sprite>> m_TypeIconList;
  // NORMAL to MASTER: chart present, no chart, cleared.
  std::vector<Engine::Ref<Engine::SceneObject>> m_LevelObjList;
  std::vector<Engine::Ref<Engine::SceneObject>> m_NoneObjList;
  std::vector<Engine::Ref<Engine::SceneObject>> m_ClearObjList;
  // The level number of the selected level.
  Engine::Ref<Tarsk::TextMeshUI> m_DifficultyNumber;
  std::vector<Engine::Ref<Engine::SceneObject>> m_LabelList;
  Engine::Ref<Engine::SceneObject> m_FullComboObj;
  Engine::Ref<Engine::SceneObject> m_PerfectFullComboObj;
  Engine::Ref<Tarsk::ButtonEvent> m_Button;
  // The part of the cell that moves (the enter slide and the wheel's bend).
  Engine::Ref<Engine::RectTransform> m_Body;
  float m_CellHeight = 150.0f;
  // Sideways offset of a cell one step from the middle (grows with the square of the distance).
  float m_Bend = 40.0f;
  float m_EnterOffset = 260.0f;
  float m_EnterDuration = 0.2f;
  float waitTime = 0.05f;

  std::uint32_t currentGroupId = 0;
  float currentPosition = 0.0f;
  int m_Index = -1;
  std::shared_ptr<MusicSelectScrollContext> m_Context;
  Tarsk::SpriteLoadHandle m_LogoLoad;
  bool m_EnterWaiting = false;
  int m_EnterDelayMs = 0;
  double m_EnterWaitedMs = 0.0;
  // 0 at the start pose, 1 at rest.
  float m_EnterProgress = 1.0f;
  bool m_EnterRunning = false;

 public:
  LUMEVA_COMPONENT_DECLARE(MusicSelectScrollCell);
};

class MusicSelectScroll : public Fenlow::RectTransformBehaviour,
                          public Engine::IBeginDragHandler,
                          public Engine::IDragHandler,
                          public Engine::IEndDragHandler {
 public:
  static constexpr float kCellCount = 10;

  void Initialize();
  void UpdateData(std::vector<MusicSelectScrollItemData> items, std::uint32_t liveId, int total);
  // False (and no focus raised) with no items; a live not listed focuses the last item.
  bool FocusLiveId(std::uint32_t liveId, float duration);
  void UpdateSelection(int index, bool isFirst);
  void SelectCell(int index, bool isFirst);
  void PlaySe();
  void ScrollReady();
  void ScrollAnimation();
  void ScrollAnimationSkip();

  System::Action<const std::shared_ptr<Tarsk::LiveData>&> OnFocus;
  int SelectedIndex() const { return m_Context->SelectedIndex; }
  const std::vector<MusicSelectScrollItemData>& Items() const { return m_Items; }
  const std::vector<Engine::Ref<MusicSelectScrollCell>>& Cells() const { return m_Cells; }
  // The cell showing item `index`, none when it is out of view.
  MusicSelectScrollCell* CellOf(int index) const;
  Scroller* scroller() const { return m_Scroller.Get(); }
  std::string CountIndexText();
  std::string CountTotalText();

  void OnBeginDrag(Engine::PointerEventData& eventData) override;
  void OnDrag(Engine::PointerEventData& eventData) override;
  void OnEndDrag(Engine::PointerEventData& eventData) override;

 protected:
  void Start() override { Initialize(); }

 private:
  void EnsureCells();
  void RefreshCells();
  void Layout(float position);

  Engine::Ref<Scroller> m_Scroller;
  Engine::Ref<Engine::SceneObject> m_CellTemplate;
  Engine::Ref<Tarsk::TextMeshUI> m_MusicCountIndex;
  Engine::Ref<Tarsk::TextMeshUI> m_MusicCountTotal;
  int m_PoolSize = 10;

  bool m_Initialized = false;
  bool m_Focusing = false;
  std::shared_ptr<MusicSelectScrollContext> m_Context = std::make_shared<MusicSelectScrollContext>();
  std::vector<MusicSelectScrollItemData> m_Items;
  std::vector<Engine::Ref<MusicSelectScrollCell>> m_Cells;
  // Item shown by each cell (-1 for none).
  std::vector<int> m_CellItem;

 public:
  LUMEVA_COMPONENT_DECLARE(MusicSelectScroll);
};

}  // namespace Lumeva
