#pragma once
// The notebook-style presentation of the gacha lineup, for a screen that hosts it: a vertical
// selector of offer logos that enlarges the entry at its centre (NoteSelectScroll with its
// entries and arrow buttons), a strip of three tabs for the offers after the selected one, a
// page with an illustration and the notebook's animator bridge, whose callbacks animation
// events raise.
// No screen of the client hosts the notebook: the gacha top shows its lineup in the banner
// scroll, and none of the shipped screens has the notebook's animator states or layout, so
// the widgets stay complete components, driven by their tests, for a screen that places them.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/AnimationCurve.h"
#include "engine/Animator.h"
#include "engine/templates/ComponentFields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "lumeva/gacha/GachaWidgets.h"
#include "lumeva/gacha/reveal/GachaEffectSequenceBase.h"
#include "system/Delegate.h"
#include "tarsk/data/model/GachaData.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/GrayoutUI.h"
#include "tarsk/ui/controls/ImageUtilities.h"
#include "tarsk/ui/controls/ScrollBase.h"

namespace Lumeva::Scenes::Gacha {

// A page of the notebook with an illustration; no sprite switches the page's canvas off.
class GachaItemPageUI final : public Fenlow::RectTransformBehaviour {
 public:
  void SetIlust(Engine::Sprite* sprite);
  // Behind, or in front of, the page's siblings.
  void BackPage();
  void TopPage();

 private:
  Engine::Ref<Tarsk::ClipRawImageUI> m_image;
  Engine::Ref<Engine::Canvas> m_canvas;

 public:
  LUMEVA_COMPONENT_DECLARE(GachaItemPageUI);
};

// The notebook's animator: its parameters, and its animation events as callbacks.
class NoteAnimtion final : public Fenlow::FenlowBehaviour {
 public:
  static constexpr const char* INIT_STATE = "Entry";
  static constexpr const char* STARTANIMATION_EVENT = "StartAnimation";
  static constexpr const char* EXCHANGE_EVENT = "Exchange";
  static constexpr const char* REVERT_EVENT = "Revert";
  static constexpr const char* SORT_EVENT = "Sort";
  static constexpr const char* PARAM_EXCHANGE_TRIGGER = "IsExchange";
  static constexpr const char* PARAM_PAGE_NUM = "CardNum";
  static constexpr const char* PARAM_RARITY = "Rarity";
  static constexpr const char* PARAM_MOVIE_FINISHED_TRIGGER = "IsMovieFinished";

  // No exchange, `pageCount` pages, from the entry state.
  void Ready(int pageCount);
  void TriggerExchange() { IsExchangeTrigger(true); }
  void SetRarity(int rarity) { Rarity(rarity); }
  void TriggerMovieFinished() { IsMovieFinishedTrigger(true); }

  void IsExchangeTrigger(bool value);
  void PageCount(int value);
  void Rarity(int value);
  void IsMovieFinishedTrigger(bool value);

  System::Action<> OnStartAnimation;
  System::Action<> OnExchange;
  System::Action<> OnSort;
  System::Action<> OnReverted;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::Ref<Engine::Animator> m_animator;
  Engine::Ref<EventReceiver> m_receiver;

 public:
  LUMEVA_COMPONENT_DECLARE(NoteAnimtion);
};

// One entry of the selector: the offer's logos, its remaining time and ticket marks, and the
// selected or unselected look.
class NoteSelectScrollData final : public Tarsk::ScrollItemBase {
 public:
  // Keeps a copy of the offer's info (the offer list may be fetched again while the entry is
  // pooled); every banner image takes its logo (onComplete when all have loaded) and every info
  // panel its ticket mark and period.
  void Setup(const Tarsk::GachaInfoData* infoData, bool isTicketGacha, System::Action<> onComplete);
  void SetFit(bool isFit);
  const Tarsk::GachaInfoData* GachaInfo() const { return m_GachaInfoData ? &*m_GachaInfoData : nullptr; }
  Tarsk::ButtonEvent* Button() const { return m_Button.Get(); }
  System::Action<> OnClick;

 protected:
  void Awake() override;
  void OnDestroy() override { OnClick = nullptr; }

 private:
  std::vector<Engine::Ref<Engine::Image>> m_BannerImage;
  Engine::Ref<Engine::SceneObject> m_UnSelectObjRoot;
  Engine::Ref<Engine::SceneObject> m_SelectObjRoot;
  Engine::Ref<Tarsk::GrayoutUI> m_Grayout;
  std::vector<Engine::Ref<GachaInfoUI>> m_InfoUIList;
  Engine::Ref<Tarsk::ButtonEvent> m_Button;
  std::optional<Tarsk::GachaInfoData> m_GachaInfoData;

 public:
  LUMEVA_COMPONENT_DECLARE(NoteSelectScrollData);
};

class NoteSelectScroll;

// An arrow of the selector: a click throws the list in its direction.
class NoteSelectScrollButton final : public Fenlow::RectTransformBehaviour {
 public:
  void Set(NoteSelectScroll* scroll, Tarsk::ButtonEvent* button, Tarsk::UI::ScrollDirection direction, float force);
  Tarsk::ButtonEvent* Button() const { return m_buttonEvent.Get(); }

 protected:
  void Awake() override { Bind(); }

 private:
  void Bind();
  Engine::Ref<NoteSelectScroll> m_noteSelectScroll;
  Engine::Ref<Tarsk::ButtonEvent> m_buttonEvent;
  Tarsk::UI::ScrollDirection m_scrollDirection = Tarsk::UI::ScrollDirection::NONE;
  float m_scrollForce = 0;

 public:
  LUMEVA_COMPONENT_DECLARE(NoteSelectScrollButton);
};

// The vertical logo selector: the entry nearest the centre line is the centre item; entries
// scale by their distance from that line.
class NoteSelectScroll final : public Tarsk::ScrollBase<NoteSelectScrollData> {
 public:
  void CreateScroll(int count, int startIndex, System::Action<> onComplete);
  // Outside a scroll: the centre item becomes the last entry of the holder nearest the centre.
  void ButtonActiveSettings();
  void SetScrollArrow();
  NoteSelectScrollData* CenterItem() const { return m_centerItem.Get(); }
  Engine::Vector3 CenterPosition() const;
  std::vector<std::shared_ptr<Tarsk::IGachaData>>& CurrentScrollData() { return m_currentScrollData; }
  System::Action<> OnChangeCenter;

  // Parts from code (templates set them as fields).
  void SetParts(Engine::RectTransform* viewRect, float viewSize, Engine::RectTransform* centerRect, float maxHeightLength,
                std::vector<Tarsk::ScrollCurveKey> sizeCurve, NoteSelectScrollButton* up, NoteSelectScrollButton* down);
  NoteSelectScrollButton* ArrowUp() const { return m_scrollArrowUp.Get(); }
  NoteSelectScrollButton* ArrowDown() const { return m_scrollArrowDown.Get(); }
  bool IsCreating() const { return m_isCreating; }

 protected:
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void SetViewHeight(float height);
  Engine::Ref<Engine::RectTransform> m_scrollViewRect;
  float m_scrollViewSize = 240.0f;
  Engine::Ref<Engine::RectTransform> m_centerRect;
  float m_maxHeightLength = 1.0f;
  std::vector<Tarsk::ScrollCurveKey> m_sizeCurve;
  // m_sizeCurve as a curve, made when the keys are set and on the first frame.
  Engine::AnimationCurve m_sizeCurveCache;
  bool m_hasSizeCurveCache = false;
  float m_minPersentNum = 0.01f;
  Engine::Ref<NoteSelectScrollButton> m_scrollArrowUp;
  Engine::Ref<NoteSelectScrollButton> m_scrollArrowDown;
  bool m_isCreating = true;
  Engine::Ref<NoteSelectScrollData> m_centerItem;
  std::vector<std::shared_ptr<Tarsk::IGachaData>> m_currentScrollData;

 public:
  LUMEVA_COMPONENT_DECLARE(NoteSelectScroll);
};

// One tab: the offer's logo and a clock when the offer ends.
class NoteTabButton final : public Fenlow::RectTransformBehaviour {
 public:
  void Setup(const Tarsk::GachaInfoData& infoData, System::Action<> onComplete);
  // Binds the tab's click.
  void OnClick(System::Action<> action);
  Engine::Image* Logo() const { return m_image.Get(); }
  Engine::Image* TimeIcon() const { return m_timeIconImage.Get(); }
  Tarsk::ButtonEvent* Button() const { return m_button.Get(); }

 private:
  Engine::Ref<Engine::Image> m_image;
  Engine::Ref<Engine::Image> m_timeIconImage;
  Engine::Ref<Tarsk::ButtonEvent> m_button;

 public:
  LUMEVA_COMPONENT_DECLARE(NoteTabButton);
};

// Three tabs for the offers after the selected one.
class NoteTab final : public Fenlow::RectTransformBehaviour {
 public:
  using GachaList = std::vector<std::shared_ptr<Tarsk::IGachaData>>;
  void Setup(GachaList gachaDatas, System::Action<> onCreated);
  // The tabs show the offers at index + 1, + 2 and + 3; a click reports that position.
  void SelectIndex(int index);
  const GachaList& Datas() const { return m_datas; }
  NoteTabButton* Tab(int i) const;
  System::Action<int> OnSelected;

 protected:
  void OnDestroy() override { OnSelected = nullptr; }

 private:
  Engine::Ref<NoteTabButton> m_FirstTab;
  Engine::Ref<NoteTabButton> m_SecondTab;
  Engine::Ref<NoteTabButton> m_ThirdTab;
  GachaList m_datas;

 public:
  LUMEVA_COMPONENT_DECLARE(NoteTab);
};

}  // namespace Lumeva::Scenes::Gacha
