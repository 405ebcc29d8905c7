/*
 * Turns list position, clicks and animation events into visual state and host callbacks. For the
 * selector, CreateScroll builds the entries, ButtonActiveSettings picks the centre item,
 * SetScrollArrow reads that item, and LateUpdate scales the entry holders once the build is over.
 * The entries and tabs fetch their logos through GachaLoader and report completion through an
 * action passed to Setup. NoteTab needs Setup before SelectIndex, because its tabs are positions
 * in the stored list. Lambdas that touch a widget later hold an Engine::Ref and test it first, so
 * a late call does not reach a destroyed widget.
 */
#include "lumeva/gacha/GachaNoteWidgets.h"

#include <cmath>
#include <limits>

#include "engine/SceneObject.h"
#include "tarsk/ui/nodes/AssetPathLoaders.h"

namespace Lumeva::Scenes::Gacha {

namespace {
void SetShown(Engine::SceneObject* object, bool shown) {
  if (object) object->SetActive(shown);
}
// Switches the component's whole scene object, so its children go with it.
template <class T>
void SetShown(const Engine::Ref<T>& component, bool shown) {
  if (component) component->sceneObject()->SetActive(shown);
}
// Calls `done` once after `count` calls of the returned action (at once for none).
System::Action<> CountDown(int count, System::Action<> done) {
  // `done` runs before CountDown returns here, so the caller must be ready for completion at this
  // point.
  if (count <= 0) {
    done.Call();
    return System::Action<>([] {});
  }
  // The counter is shared because the returned action is copied into several callbacks. With a
  // count of 2 it goes 2, 1, 0 and `done` runs at 0; a further call finds 0 and does nothing.
  auto left = std::make_shared<int>(count);
  return System::Action<>([left, done = std::move(done)] {
    if (*left > 0 && --*left == 0) done.Call();
  });
}
}  // namespace

// ---- GachaItemPageUI ----

void GachaItemPageUI::SetIlust(Engine::Sprite* sprite) {
  if (!sprite) {
    // The old texture stays on the image; the disabled canvas is what hides it.
    if (m_canvas) m_canvas->setEnabled(false);
    return;
  }
  if (m_canvas) m_canvas->setEnabled(true);
  if (m_image) m_image->SetTexture(sprite->texture(), false);
}

void GachaItemPageUI::BackPage() { transform()->SetAsFirstSibling(); }
void GachaItemPageUI::TopPage() { transform()->SetAsLastSibling(); }

// ---- NoteAnimtion ----

void NoteAnimtion::Awake() {
  if (!m_receiver) return;
  Engine::Ref<NoteAnimtion> self(this);
  // Takes a pointer to member so that the callback is looked up when the event fires. A host can
  // therefore assign or replace OnSort and the others after Awake.
  auto raise = [self](System::Action<> NoteAnimtion::*callback) {
    return System::Action<>([self, callback] {
      if (self) (self.Get()->*callback).Call();
    });
  };
  m_receiver->AddEvent(STARTANIMATION_EVENT, raise(&NoteAnimtion::OnStartAnimation));
  m_receiver->AddEvent(EXCHANGE_EVENT, raise(&NoteAnimtion::OnExchange));
  m_receiver->AddEvent(REVERT_EVENT, raise(&NoteAnimtion::OnReverted));
  m_receiver->AddEvent(SORT_EVENT, raise(&NoteAnimtion::OnSort));
}

void NoteAnimtion::OnDestroy() {
  OnStartAnimation = nullptr;
  OnExchange = nullptr;
  OnSort = nullptr;
  OnReverted = nullptr;
}

// The parameters are set before Play so that the entry state starts with them. The rarity and
// movie-finished parameters are not touched and keep their values.
void NoteAnimtion::Ready(int pageCount) {
  IsExchangeTrigger(false);
  PageCount(pageCount);
  if (m_animator) m_animator->Play(INIT_STATE);
}

void NoteAnimtion::IsExchangeTrigger(bool value) {
  if (m_animator) m_animator->SetBool(PARAM_EXCHANGE_TRIGGER, value);
}
void NoteAnimtion::PageCount(int value) {
  if (m_animator) m_animator->SetInteger(PARAM_PAGE_NUM, value);
}
void NoteAnimtion::Rarity(int value) {
  if (m_animator) m_animator->SetInteger(PARAM_RARITY, value);
}
void NoteAnimtion::IsMovieFinishedTrigger(bool value) {
  if (m_animator) m_animator->SetBool(PARAM_MOVIE_FINISHED_TRIGGER, value);
}

// ---- NoteSelectScrollData ----

void NoteSelectScrollData::Awake() {
  if (!m_Button) return;
  Engine::Ref<NoteSelectScrollData> self(this);
  // OnClick is read at the time of the click, so it may be assigned after Awake.
  m_Button->SetOnClick([self] {
    if (self) self->OnClick.Call();
  });
}

void NoteSelectScrollData::Setup(const Tarsk::GachaInfoData* infoData, bool isTicketGacha, System::Action<> onComplete) {
  // Dropped first, so that an entry reused without an offer returns null from GachaInfo().
  // infoData must not be this entry's own GachaInfo(), which ends here.
  m_GachaInfoData.reset();
  if (!infoData) return onComplete.Call();
  m_GachaInfoData.emplace(*infoData);
  // Empty slots are left out before counting: a slot that is counted but never loaded would keep
  // onComplete from running.
  std::vector<Engine::Ref<Engine::Image>> images;
  for (const auto& image : m_BannerImage)
    if (image) images.push_back(image);
  auto loaded = CountDown(static_cast<int>(images.size()), std::move(onComplete));
  for (const auto& image : images) {
    Engine::Ref<Engine::Image> target = image;
    Tarsk::GachaLoader::LoadLogo(this, infoData->LogoName(), Tarsk::SpriteCallback([target, loaded](Engine::Sprite* sprite) {
                                   if (target) target->setSprite(sprite);
                                   // Counted even when the image is gone or the sprite is null, so
                                   // that onComplete still comes.
                                   loaded.Call();
                                 }));
  }
  for (const auto& info : m_InfoUIList)
    if (info) info->SetUI(*infoData, isTicketGacha);
}

void NoteSelectScrollData::SetFit(bool isFit) {
  SetShown(m_SelectObjRoot.Get(), isFit);
  SetShown(m_UnSelectObjRoot.Get(), !isFit);
  if (m_Grayout) m_Grayout->SetGrayout(!isFit);
}

// ---- NoteSelectScrollButton ----

void NoteSelectScrollButton::Set(NoteSelectScroll* scroll, Tarsk::ButtonEvent* button, Tarsk::UI::ScrollDirection direction,
                                 float force) {
  m_noteSelectScroll = scroll;
  m_buttonEvent = button;
  m_scrollDirection = direction;
  m_scrollForce = force;
  // Awake finds no button when the component is added from code, so the click is bound here; for a
  // template with its fields set, Awake does it.
  Bind();
}

void NoteSelectScrollButton::Bind() {
  if (!m_buttonEvent) return;
  Engine::Ref<NoteSelectScrollButton> self(this);
  // Force and direction are read at the click, so changed values need no new binding.
  m_buttonEvent->SetOnClick([self] {
    if (self && self->m_noteSelectScroll) self->m_noteSelectScroll->SetVelocity(self->m_scrollForce, self->m_scrollDirection);
  });
}

// ---- NoteSelectScroll ----

void NoteSelectScroll::SetParts(Engine::RectTransform* viewRect, float viewSize, Engine::RectTransform* centerRect,
                                float maxHeightLength, std::vector<Tarsk::ScrollCurveKey> sizeCurve, NoteSelectScrollButton* up,
                                NoteSelectScrollButton* down) {
  m_scrollViewRect = viewRect;
  m_scrollViewSize = viewSize;
  m_centerRect = centerRect;
  m_maxHeightLength = maxHeightLength;
  m_sizeCurve = std::move(sizeCurve);
  // Makes the next LateUpdate rebuild the curve from the new keys; otherwise entries would keep
  // scaling by the old ones.
  m_hasSizeCurveCache = false;
  m_scrollArrowUp = up;
  m_scrollArrowDown = down;
}

Engine::Vector3 NoteSelectScroll::CenterPosition() const {
  // Without a centre rect the selector's own position serves as the centre line.
  return m_centerRect ? m_centerRect->position() : const_cast<NoteSelectScroll*>(this)->transform()->position();
}

void NoteSelectScroll::SetViewHeight(float height) {
  if (!m_scrollViewRect) return;
  auto size = m_scrollViewRect->sizeDelta();
  size.y = height;
  m_scrollViewRect->setSizeDelta(size);
}

void NoteSelectScroll::CreateScroll(int count, int startIndex, System::Action<> onComplete) {
  // Holds LateUpdate back until the list is complete.
  m_isCreating = true;
  if (count == 0) {
    sceneObject()->SetActive(false);
    onComplete.Call();
    m_isCreating = false;
    return;
  }
  sceneObject()->SetActive(true);
  Engine::Ref<NoteSelectScroll> self(this);
  OnInitializeItemParent = System::Action<>([self] {
    if (self) self->ButtonActiveSettings();
  });
  // The index passed in is ignored and the centre is found again from positions. It is settled
  // before OnChangeCenter, so a host reading CenterItem() there gets the new entry. The arrows are
  // not refreshed here; that takes a call to SetScrollArrow.
  OnFitItem = System::Action<int>([self](int) {
    if (!self) return;
    self->ButtonActiveSettings();
    self->OnChangeCenter.Call();
  });
  // One item holder per entry while the list is built.
  SetViewHeight(ItemSize() * static_cast<float>(count));
  // The view is now as tall as the whole list, for example 500 for five entries of 100; the
  // completion below puts m_scrollViewSize back.
  Create(count, startIndex,
         System::Action<>([self, onComplete] {
           if (!self) return onComplete.Call();
           // Must come before SetScrollArrow, which does nothing without a centre item.
           self->ButtonActiveSettings();
           self->SetViewHeight(self->m_scrollViewSize);
           self->SetScrollArrow();
           onComplete.Call();
           self->m_isCreating = false;
         }),
         count > 1);
}

void NoteSelectScroll::ButtonActiveSettings() {
  // While the list moves, the last settled centre item stays.
  if (IsScrolling()) return;
  const float centerY = CenterPosition().y;
  Tarsk::ScrollItemParent* nearest = nullptr;
  float best = std::numeric_limits<float>::infinity();
  for (const auto& holder : ScrollItemParents()) {
    if (!holder) continue;
    const float d = std::abs(holder->transform()->position().y - centerY);
    // A strict comparison, so of two holders at the same distance the earlier one wins. Distances
    // of 120, 20 and 80 pick the second.
    if (d < best) {
      best = d;
      nearest = holder.Get();
    }
  }
  // Cleared before the early return, so that no old centre item survives when there is no holder.
  m_centerItem = nullptr;
  if (!nearest) return;
  const auto& items = ItemsOf(nearest);
  // Walks backwards for the last active entry and passes over inactive ones. If the nearest holder
  // has none, the centre item stays null; no other holder is tried.
  for (auto it = items.rbegin(); it != items.rend(); ++it)
    if (*it && (*it)->sceneObject()->activeSelf()) {
      m_centerItem = it->Get();
      break;
    }
}

void NoteSelectScroll::SetScrollArrow() {
  if (!m_centerItem) return;
  const int index = m_centerItem->Index();
  // Up leads to higher indices. Of three entries, index 2 hides Up, index 0 hides Down and index 1
  // shows both.
  if (m_scrollArrowUp) m_scrollArrowUp->sceneObject()->SetActive(index < ItemCount() - 1);
  if (m_scrollArrowDown) m_scrollArrowDown->sceneObject()->SetActive(index > 0);
}

void NoteSelectScroll::LateUpdate() {
  if (m_isCreating) return;
  DoUpdate();
  const auto& holders = ScrollItemParents();
  if (IsScrolling()) {
    Tarsk::ScrollItemParent* largest = nullptr;
    for (const auto& holder : holders) {
      if (!holder || ItemsOf(holder.Get()).empty()) continue;
      // Compares the scales set by the previous frame, since this frame's are set further down.
      // The largest holder is moved to the front so that its neighbours do not cover it.
      if (!largest || holder->transform()->localScale().x > largest->transform()->localScale().x) largest = holder.Get();
    }
    if (largest) largest->transform()->SetAsLastSibling();
  }
  const float centerY = CenterPosition().y;
  if (!m_hasSizeCurveCache) {
    m_sizeCurveCache = Engine::AnimationCurve();
    for (const auto& key : m_sizeCurve) m_sizeCurveCache.AddKey({key.time, key.value, key.inTangent, key.outTangent});
    m_hasSizeCurveCache = true;
  }
  for (const auto& holder : holders) {
    if (!holder) continue;
    // The distance as a share of m_maxHeightLength: 50 away with a length of 100 gives 0.5. A
    // length of zero would divide by zero, so every holder then counts as centred.
    float d = m_maxHeightLength != 0 ? std::abs((centerY - holder->transform()->position().y) / m_maxHeightLength) : 0.0f;
    // Small offsets count as centred, so an entry that rests slightly off the line still gets the
    // curve's starting scale.
    if (d < m_minPersentNum) d = 0;
    const float scale = m_sizeCurve.empty() ? 1.0f : m_sizeCurveCache.Evaluate(d);
    holder->transform()->setLocalScale({scale, scale, 1});
  }
}

void NoteSelectScroll::OnDestroy() {
  OnChangeCenter = nullptr;
  ScrollBase<NoteSelectScrollData>::OnDestroy();
}

// ---- NoteTabButton / NoteTab ----

void NoteTabButton::Setup(const Tarsk::GachaInfoData& infoData, System::Action<> onComplete) {
  SetShown(m_timeIconImage, infoData.IsLimited() || infoData.IsStartdashLimited());
  if (!m_image) return onComplete.Call();
  Engine::Ref<NoteTabButton> self(this);
  Tarsk::GachaLoader::LoadLogo(this, infoData.LogoName(), Tarsk::SpriteCallback([self, onComplete](Engine::Sprite* sprite) {
                                 if (self && self->m_image) self->m_image->setSprite(sprite);
                                 onComplete.Call();
                               }));
}

void NoteTabButton::OnClick(System::Action<> action) {
  if (m_button) m_button->SetOnClick(std::move(action));
}

void NoteTab::Setup(GachaList gachaDatas, System::Action<> onCreated) {
  // Stores the list and completes at once; the tabs do not change until SelectIndex.
  m_datas = std::move(gachaDatas);
  onCreated.Call();
}

NoteTabButton* NoteTab::Tab(int i) const {
  return i == 0 ? m_FirstTab.Get() : i == 1 ? m_SecondTab.Get() : i == 2 ? m_ThirdTab.Get() : nullptr;
}

void NoteTab::SelectIndex(int index) {
  Engine::Ref<NoteTab> self(this);
  for (int i = 0; i < 3; ++i) {
    NoteTabButton* tab = Tab(i);
    if (!tab) continue;
    // With four offers and index 2, the first tab takes position 3, while 4 and 5 lie past the end
    // and hide the other two.
    const int position = index + 1 + i;
    const bool has = position >= 0 && position < static_cast<int>(m_datas.size()) && m_datas[position] && m_datas[position]->Info();
    tab->sceneObject()->SetActive(has);
    if (!has) continue;
    tab->Setup(*m_datas[position]->Info(), nullptr);
    // Captures the list position, not the tab number, because that is what OnSelected reports.
    tab->OnClick(System::Action<>([self, position] {
      if (self) self->OnSelected.Call(position);
    }));
  }
}

// Templates name the type by this string and set the listed members by name, so renaming either
// breaks the templates that use it. Members left out of these lists, such as m_GachaInfoData and
// m_isCreating, are runtime state.
LUMEVA_COMPONENT_DEFINE(GachaItemPageUI, "Lumeva.Scenes.Gacha.GachaItemPageUI", m_image, m_canvas);
LUMEVA_COMPONENT_DEFINE(NoteAnimtion, "Lumeva.Scenes.Gacha.NoteAnimtion", m_animator, m_receiver);
LUMEVA_DERIVED_COMPONENT_DEFINE(NoteSelectScrollData, Tarsk::ScrollItemBase, "Lumeva.Scenes.Gacha.NoteSelectScrollData",
                                m_BannerImage, m_UnSelectObjRoot, m_SelectObjRoot, m_Grayout, m_InfoUIList, m_Button);
LUMEVA_COMPONENT_DEFINE(NoteSelectScrollButton, "Lumeva.Scenes.Gacha.NoteSelectScrollButton", m_noteSelectScroll, m_buttonEvent,
                        m_scrollDirection, m_scrollForce);
LUMEVA_DERIVED_COMPONENT_DEFINE(NoteSelectScroll, Tarsk::ScrollBase<NoteSelectScrollData>, "Lumeva.Scenes.Gacha.NoteSelectScroll",
                                m_scrollViewRect, m_scrollViewSize, m_centerRect, m_maxHeightLength, m_sizeCurve, m_minPersentNum,
                                m_scrollArrowUp, m_scrollArrowDown);
LUMEVA_COMPONENT_DEFINE(NoteTabButton, "Lumeva.Scenes.Gacha.NoteTabButton", m_image, m_timeIconImage, m_button);
LUMEVA_COMPONENT_DEFINE(NoteTab, "Lumeva.Scenes.Gacha.NoteTab", m_FirstTab, m_SecondTab, m_ThirdTab);

}  // namespace Lumeva::Scenes::Gacha
