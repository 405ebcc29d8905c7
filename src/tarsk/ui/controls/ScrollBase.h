/*
 * Create queues Build, which clears the old rows, checks the settings, instantiates rows and binds
 * them. From then on LateUpdate runs DoUpdate: the content reports index changes to OnUpdateIndex,
 * which moves a row to the other end and rebinds it, and after that come speed limit, snapping and
 * curves. Three numbers must be kept apart: the scroll index, which may be negative or run past
 * the data; the row index, wrapped into the data rows; and the item index, row index times grid
 * count plus column. m_Rows holds the rows in scroll order and m_ItemTable their items.
 */
#pragma once
// ScrollBase<T>: the virtualised scroll list. Shows any number of data entries with a fixed
// set of rows: (int)(view length / item size) + 2 when the list scrolls, one per data row
// when it does not. Rows leaving one end of the view move to the other end and are re-bound
// through OnInitializeItem; nothing is created or destroyed while scrolling. Builds run one
// frame after Create; of several pending requests only the last build does the work and
// every request's completion is called once.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/AnimationCurve.h"
#include "engine/Log.h"
#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "tarsk/ui/controls/ScrollParts.h"
#include "tarsk/ui/controls/ScrollRectUI.h"
#include "tarsk/ui/controls/TextMeshUI.h"

namespace Tarsk {

// One key of a scroll curve: an easing curve over the view, time 0 at its lower or left edge
// and 1 at the other.
struct ScrollCurveKey {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
  LUMEVA_STRUCT_FIELDS(ScrollCurveKey, time, value, inTangent, outTangent);
};

class ScrollBaseSettings : public Fenlow::RectTransformBehaviour {
 public:
  // Rows added to the whole rows that fit. A view of 500 with items of 120 fits 4 whole rows, but
  // scrolled by 110 it touches 6: a strip of the first, four whole ones and a strip of the last.
  static constexpr int Margin = 2;

 protected:
  Engine::Ref<ScrollRectUI> m_scrollRect;
  Engine::Ref<ScrollContent> m_scrollContent;
  Engine::Ref<ScrollItemBase> m_prefab;
  float m_itemSize = 0;
  bool m_isAutoFit = false;
  // 0 means no limit.
  int m_maxScrollSpeed = 0;
  // Used twice by AutoFit: as the speed below which snapping takes over, and as the speed at which
  // the list then glides.
  float m_thresholdVelocity = 0;
  // Once the remaining distance is no more than this, AutoFit jumps the rest in one step.
  float m_fitLength = 0;
  bool m_isLoop = false;
  // Items per row; values below 1 count as 1.
  int m_grid = 0;
  // Percentage of an item that has to be passed before the next one is chosen: 50 makes
  // GetScrollPage turn 2.6 into 3 and 2.4 into 2.
  int m_fitChangePersent = 50;
  Engine::Ref<TextMeshUI> m_emptyDataText;
  float m_minVelocity = 0.01f;
  // When false, rows are no longer recycled, while speed limit, snapping and curves go on.
  bool m_isItemSwitchEnable = true;
  // Distance from the start of the content to the first row. A positive value also lengthens the
  // content, see ContentLength.
  float m_contentOffsetPos = 0;
  bool m_IsScrollCurveX = false;
  std::vector<ScrollCurveKey> m_ScrollCurveX;
  float m_ScrollCurveValueX = 0;
  bool m_IsScrollCurveY = false;
  std::vector<ScrollCurveKey> m_ScrollCurveY;
  float m_ScrollCurveValueY = 0;

 public:
  LUMEVA_COMPONENT_DECLARE(ScrollBaseSettings);
};

template <class T>
class ScrollBase : public ScrollBaseSettings {
 public:
  using Action = System::Action<>;

  System::Action<T*> OnInitializeItem;
  // Called without arguments once for each item shown by a bind, right after OnInitializeItem, and
  // not once per row. InitializeScrollItem does not call it.
  Action OnInitializeItemParent;
  // Receives the page from GetScrollPage after a snap has ended.
  System::Action<int> OnFitItem;
  // (scroll index, isUnder, continuation): a gate before a recycled row is re-bound.
  System::Action<int, bool, Action> OnUpdateItemParent;

  // Settings from code (templates set them as fields).
  void Configure(ScrollRectUI* scrollRect, ScrollContent* content, ScrollItemBase* prefab, float itemSize) {
    m_scrollRect = scrollRect;
    m_scrollContent = content;
    m_prefab = prefab;
    m_itemSize = itemSize;
  }
  void SetGrid(int grid) { m_grid = grid; }
  void SetLoop(bool loop) { m_isLoop = loop; }
  void SetAutoFit(bool autoFit, float thresholdVelocity, float fitLength) {
    m_isAutoFit = autoFit;
    m_thresholdVelocity = thresholdVelocity;
    m_fitLength = fitLength;
  }
  void SetMaxScrollSpeed(int speed) { m_maxScrollSpeed = speed; }
  void SetEmptyDataTextLabel(TextMeshUI* label) { m_emptyDataText = label; }
  void SetContentOffsetPos(float offset) { m_contentOffsetPos = offset; }
  // Offsets across (or along) the axis by where a row stands in the view: on x by
  // `value` x curve(t), on y likewise; an empty curve switches that axis off.
  void SetScrollCurveX(bool isOn, const std::vector<ScrollCurveKey>& curve, float value) {
    m_IsScrollCurveX = isOn;
    m_ScrollCurveX = curve;
    m_ScrollCurveValueX = value;
    // Rebuilt here because the curve is otherwise made from the keys only in Awake, which may
    // already have run.
    m_CurveX = ToCurve(curve);
  }
  void SetScrollCurveY(bool isOn, const std::vector<ScrollCurveKey>& curve, float value) {
    m_IsScrollCurveY = isOn;
    m_ScrollCurveY = curve;
    m_ScrollCurveValueY = value;
    m_CurveY = ToCurve(curve);
  }

  virtual void Create(int dataCount, int startIndex, Action onComplete, bool forceScrollEnable) {
    // Until Build clears this flag, existing rows may still be moved but their items are not bound
    // again.
    m_CannotUpdateScrollItem = true;
    // The request number rises now, the implement number once in each Build. After three calls in
    // one frame the request number is 3 and the builds count 1, 2, 3, so only the third finds them
    // equal.
    ++m_CreateRequestId;
    // The list may be destroyed during the wait, so the callback holds a reference it can test
    // instead of a bare this.
    Engine::Ref<ScrollBase> self(this);
    Fenlow::CoroutineManager::CallWaitForOneFrame(
        Action([self, startIndex, dataCount, forceScrollEnable, onComplete = std::move(onComplete)] {
          if (self) {
            self->Build(startIndex, dataCount, forceScrollEnable, onComplete);
          } else {
            onComplete.Call();  // the list is gone: the caller still hears back once
          }
        }));
  }
  virtual void Create(int dataCount, Action onComplete) { Create(dataCount, 0, std::move(onComplete), false); }

  // Empties the list but keeps m_RowTemplate and the data counts. Items are children of their rows
  // and go with them, so the table keyed by row ids has to be emptied too.
  void Clear() {
    for (auto& row : m_Rows) {
      if (row) Engine::Object::DestroyImmediate(row->sceneObject());
    }
    m_Rows.clear();
    m_ItemTable.clear();
    if (m_scrollRect) m_scrollRect->StopMovement();
    IsFitDone = true;
    if (m_scrollContent) m_scrollContent->Clear();
    if (m_prefab) m_prefab->sceneObject()->SetActive(false);
  }

  // Updates the counts and the content length only. No row is added, removed or bound again here,
  // so rows on show keep their content until they are recycled or the caller refreshes them.
  void SetDataCount(int dataCount) {
    SetCounts(dataCount);
    SetContentLength();
  }

  void InitializeScrollItem() {
    ForEachScrollItem([this](T* item) { OnInitializeItem.Call(item); });
  }
  // Visits live items in row order, including those in hidden rows. Such an item may still have
  // the index -1 from its creation or one left from an earlier bind, so callers that need visible
  // items must test for that.
  template <class F>
  void ForEachScrollItem(F&& f) {
    for (auto& row : m_Rows) {
      if (!row) continue;
      for (auto& item : m_ItemTable[row->InstanceId()]) {
        if (item) f(item.Get());
      }
    }
  }
  void SetEmptyDataText(const std::string& text) {
    if (m_emptyDataText) m_emptyDataText->SetText(text);
  }
  TextMeshUI* EmptyDataText() const { return m_emptyDataText.Get(); }

  int DataCount() const { return m_dataCount; }
  // Before the first build this is the setting; afterwards it is the count the rows were laid out
  // with, so SetGrid alone does not change it.
  int GridCount() const { return m_BuiltOnce ? m_gridCount : std::max(1, m_grid); }
  int ItemCount() const { return static_cast<int>(m_Rows.size()); }
  float ItemSize() const { return m_itemSize; }
  void SetItemSize(float size) { m_itemSize = size; }
  bool IsHorizontal() const { return m_scrollRect && m_scrollRect->horizontal(); }
  bool IsScrolling() const { return m_scrollRect && m_scrollRect->Velocity() > m_minVelocity; }
  bool IsScrollActive() const { return m_scrollRect && m_scrollRect->enabled(); }
  void SetScrollActive(bool v) {
    if (m_scrollRect) m_scrollRect->setEnabled(v);
  }
  // False while a snap is still owed. A drag start and SetVelocity clear it; Clear and the end of
  // AutoFit set it.
  bool IsFitDone = true;
  const std::vector<Engine::Ref<ScrollItemParent>>& ScrollItemParents() const { return m_Rows; }
  const std::vector<Engine::Ref<T>>& ItemsOf(const ScrollItemParent* row) { return m_ItemTable[row->InstanceId()]; }
  // The items of every row, keyed by the row's instance id.
  const std::unordered_map<std::int64_t, std::vector<Engine::Ref<T>>>& ScrollItemTable() const { return m_ItemTable; }

  // With auto-fit, the item whose row lies nearest after the view start (a row exactly at
  // the start does not count); none without auto-fit or when no row lies after it.
  T* GetFitItem() {
    if (!m_isAutoFit || !m_scrollContent) return nullptr;
    const float b = m_scrollContent->AnchoredDirPosition() - m_contentOffsetPos;
    const bool horizontal = IsHorizontal();
    T* found = nullptr;
    float best = 0;
    for (auto& row : m_Rows) {
      if (!row) continue;
      const Vector2 a = row->anchoredPosition();
      const float x = b + (horizontal ? a.x : -a.y);
      if (!(x > 0) || (found != nullptr && !(x < best))) continue;
      // The first live item stands for its row. A row without live items leaves both found and
      // best untouched.
      for (auto& item : m_ItemTable[row->InstanceId()]) {
        if (!item) continue;
        found = item.Get();
        best = x;
        break;
      }
    }
    return found;
  }

  // Finds an item only while some row holds it; otherwise the result is null. If a loop shows the
  // same index twice, the earlier row wins.
  T* FetchItem(int itemIndex) {
    T* found = nullptr;
    ForEachScrollItem([&](T* item) {
      if (found == nullptr && item->Index() == itemIndex) found = item;
    });
    return found;
  }
  // Compares row indexes, not item indexes: with 3 items per row, item 7 belongs to row 2.
  ScrollItemParent* GetScrollItemParent(int index) {
    if (index < 0 || index + 1 > m_dataCount) return nullptr;
    for (auto& row : m_Rows) {
      if (row && row->Index() == index) return row.Get();
    }
    return nullptr;
  }
  float GetViewSize() { return IsHorizontal() ? sizeDelta().x : sizeDelta().y; }
  int GetViewItemCount() { return m_itemSize > 0 ? static_cast<int>(GetViewSize() / m_itemSize) : 0; }

  // The offset is measured in items and rounded by the fit threshold. For a vertical list with
  // items of 100 and 10 entries, y = 260 gives 2.6 and page 3. In a loop, y = -120 gives -1.2,
  // rounds to 1 and counts back from the end to page 9.
  int GetScrollPage() {
    if (!(m_itemSize > 0) || m_dataCount <= 0 || !m_scrollContent) return 0;
    const Vector2 a = m_scrollContent->anchoredPosition();
    const float p = IsHorizontal() ? a.x : a.y;
    const float c = std::fmod(p / m_itemSize, static_cast<float>(m_dataCount));
    const float abs = std::fabs(c);
    const float k = abs - std::floor(abs) > m_fitChangePersentCache() ? std::ceil(abs) : std::floor(abs);
    if (!m_isLoop) return static_cast<int>(k);
    const float n = static_cast<float>(m_dataCount);
    const bool forward = (IsHorizontal() && c < 0) || (!IsHorizontal() && c >= 0);
    // The second fmod is needed because rounding up can reach n: 9.7 of 10 becomes 10, which is
    // page 0 again.
    float page = forward ? std::fmod(k, n) : std::fmod(n - k, n);
    if (page < 0) page += n;
    return static_cast<int>(std::clamp(page, 0.0f, n));
  }

  // A positive value moves towards later entries. The position reached is also stored as the
  // starting point from which SetScrollDirectionToFit measures the next movement.
  void ScrollAsPixel(float pixel) {
    if (!m_scrollContent) return;
    m_scrollContent->AddAnchoredPosition(-pixel);
    m_fitPrevAnchorPos = m_scrollContent->AnchoredDirPosition();
  }
  void ScrollAsItemNum(int n) { ScrollAsPixel(static_cast<float>(n) * m_itemSize); }
  void SetIndexPosition(int index) {
    if (!m_scrollContent) return;
    // ScrollAsItemNum is relative, so the content goes back to the start first; index 4 with items
    // of 100 then lies 400 from there.
    m_scrollContent->setAnchoredPosition({0, 0});
    ScrollAsItemNum(index);
  }
  // Puts an item at the view start as far as the content allows. In a vertical list with a view of
  // 300 and 10 single-item rows of 100, item 4 goes to the top and then on by 400. For item 8 only
  // 200 of content is left, less than the view, so the list goes to its end. Indexes outside the
  // data do nothing.
  void ScrollItemToHead(int itemIndex) {
    if (itemIndex < 0 || itemIndex >= m_dataCount) return;
    const float v = GetViewSize(), s = m_itemSize;
    if (v >= s * static_cast<float>(m_dataCount) || itemIndex < 1) {
      SetNormalizedPosition(1);
    } else if (v >= s * static_cast<float>(m_dataCount - itemIndex)) {
      SetNormalizedPosition(0);
    } else {
      SetNormalizedPosition(1);
      ScrollAsItemNum(itemIndex);
    }
  }
  // The mirror of ScrollItemToHead. With the same vertical list of 10 rows, item 6 goes to the end
  // and then back by 10 - 7 = 3 rows, so rows 4 to 6 fill the view. Item 2 already fits from the
  // start, so the list goes there.
  void ScrollItemToTail(int itemIndex) {
    if (itemIndex < 0 || itemIndex >= m_dataCount) return;
    const float v = GetViewSize(), s = m_itemSize;
    if (v >= s * static_cast<float>(m_dataCount) || v >= s * static_cast<float>(itemIndex + 1)) {
      SetNormalizedPosition(1);
    } else {
      SetNormalizedPosition(0);
      const int k = m_dataCount - (itemIndex + 1);
      if (k > 0) ScrollAsItemNum(-k);
    }
  }
  void ScrollItemToView(int itemIndex) {
    // Starting values that the first active item replaces. With no active item min stays at the
    // data count, so a valid index takes the branch to the head. An index strictly between min and
    // max moves nothing.
    int min = m_dataCount, max = 0;
    ForEachScrollItem([&](T* item) {
      if (!item->sceneObject()->activeInHierarchy()) return;
      min = std::min(min, item->Index());
      max = std::max(max, item->Index());
    });
    if (itemIndex <= min) {
      ScrollItemToHead(itemIndex);
    } else if (itemIndex >= max) {
      ScrollItemToTail(itemIndex);
    }
  }
  void SetNormalizedPosition(float n) {
    if (!m_scrollRect) return;
    // Each test looks at the other axis, so a list that scrolls one way is set along that axis
    // only; with both axes on, the pair is set in one call.
    if (!m_scrollRect->horizontal()) m_scrollRect->setVerticalNormalizedPosition(n);
    if (!m_scrollRect->vertical()) m_scrollRect->setHorizontalNormalizedPosition(n);
    if (m_scrollRect->horizontal() && m_scrollRect->vertical()) m_scrollRect->setNormalizedPosition({n, n});
  }
  void SetNormalizedPosition(Vector2 n) {
    if (m_scrollRect) m_scrollRect->setNormalizedPosition(n);
  }
  void SetVerticalNormalizedPosition(float n) {
    if (m_scrollRect) m_scrollRect->setVerticalNormalizedPosition(n);
  }
  void SetHorizontalNormalizedPosition(float n) {
    if (m_scrollRect) m_scrollRect->setHorizontalNormalizedPosition(n);
  }
  // The scroll rectangle's positions (0 without one).
  float NormalizedPosition() const { return m_scrollRect ? m_scrollRect->NormalizedPosition() : 0.0f; }
  float VerticalNormalizedPosition() const { return m_scrollRect ? m_scrollRect->verticalNormalizedPosition() : 0.0f; }
  float HorizontalNormalizedPosition() const {
    return m_scrollRect ? m_scrollRect->horizontalNormalizedPosition() : 0.0f;
  }
  // Changes the velocity along the list's axis and leaves the other component alone. NONE keeps
  // the stored direction. IsFitDone is cleared even for velocity 0, so code that ends a snap must
  // set it afterwards.
  void SetVelocity(float velocity, UI::ScrollDirection direction) {
    if (!m_scrollRect) return;
    Vector2 v = m_scrollRect->velocity();
    (IsHorizontal() ? v.x : v.y) = velocity;
    m_scrollRect->setVelocity(v);
    if (direction != UI::ScrollDirection::NONE) m_scrollDirection = direction;
    IsFitDone = false;
  }
  void StopMovement() {
    if (m_scrollRect) m_scrollRect->StopMovement();
  }
  void CancelDrag() {
    if (m_scrollRect) m_scrollRect->CancelDrag();
  }
  void ForceDragEnd() {
    if (m_scrollRect) m_scrollRect->ForceDragEnd();
  }
  virtual Engine::ScrollRect::MovementType GetMovementType(bool isLoop) {
    return isLoop ? Engine::ScrollRect::MovementType::Unrestricted : Engine::ScrollRect::MovementType::Clamped;
  }

  int CreateRequestCount() const { return m_CreateRequestId; }
  int CreateImplementCount() const { return m_CreateImplementId; }

  // Recycling, speed limit and snapping; run every frame and once at the end of a build.
  virtual void DoUpdate() {
    if (m_isItemSwitchEnable && m_scrollContent) m_scrollContent->DoUpdate();
    ClampScrollSpeed();
    AutoFit();
    UpdateScrollCurve();
  }

 protected:
  // Where the row of a scroll index stands in the content.
  Vector2 ScrollIndexPosition(int scrollIndex) const { return RowPosition(static_cast<float>(scrollIndex) * m_itemSize); }
  void Awake() override {
    m_CurveX = ToCurve(m_ScrollCurveX);
    m_CurveY = ToCurve(m_ScrollCurveY);
    if (m_scrollRect) m_scrollRect->BeginDrag = Action::Bind(static_cast<ScrollBase*>(this), &ScrollBase::OnBeginDrag);
  }
  void LateUpdate() override { DoUpdate(); }
  void OnDestroy() override {
    OnInitializeItem = nullptr;
    OnInitializeItemParent = nullptr;
    OnFitItem = nullptr;
    OnUpdateItemParent = nullptr;
  }

 private:
  float m_fitChangePersentCache() const { return static_cast<float>(m_fitChangePersent) / 100.0f; }
  void OnBeginDrag() { IsFitDone = false; }

  static Engine::AnimationCurve ToCurve(const std::vector<ScrollCurveKey>& keys) {
    Engine::AnimationCurve curve;
    for (const auto& k : keys) curve.AddKey({k.time, k.value, k.inTangent, k.outTangent});
    return curve;
  }

  // Runs when a curve is on and every curve that is on has keys and a non-zero value.
  void UpdateScrollCurve() {
    const bool x = m_IsScrollCurveX, y = m_IsScrollCurveY;
    if (!x && !y) return;
    if ((x && (m_CurveX.length() == 0 || m_ScrollCurveValueX == 0)) || (y && (m_CurveY.length() == 0 || m_ScrollCurveValueY == 0)))
      return;
    Engine::RectTransform* rt = rectTransform();
    Engine::Vector3 corners[4];
    rt->GetWorldCorners(corners);
    const Engine::Vector3 scale = rt->lossyScale();
    const bool horizontal = IsHorizontal();
    const float viewStart = horizontal ? corners[0].x : corners[0].y;
    const float viewLength = horizontal ? rt->rect().width * scale.x : rt->rect().height * scale.y;
    if (!(viewLength > 0)) return;
    for (auto& row : m_Rows) {
      if (!row) continue;
      const Engine::Vector3 world = row->transform()->position();
      // A row's place in the view as a fraction: with the view starting at 100 and 400 long, a row
      // at 300 gives 0.5. Rows beyond the edges give values below 0 or above 1.
      const float t = ((horizontal ? world.x : world.y) - viewStart) / viewLength;
      // Across the axis the row moves; along it every item of the row.
      const bool rowCurve = horizontal ? y : x;
      const bool itemCurve = horizontal ? x : y;
      if (rowCurve) {
        Vector2 a = row->anchoredPosition();
        (horizontal ? a.y : a.x) = (horizontal ? m_CurveY : m_CurveX).Evaluate(t) * (horizontal ? m_ScrollCurveValueY : m_ScrollCurveValueX);
        row->setAnchoredPosition(a);
      }
      if (itemCurve) {
        // The offset goes on the items and not on the row, because the row's own place along the
        // axis yields t; moving it would change t on the next frame.
        const float offset = (horizontal ? m_CurveX : m_CurveY).Evaluate(t) * (horizontal ? m_ScrollCurveValueX : m_ScrollCurveValueY);
        const auto items = m_ItemTable.find(row->InstanceId());
        if (items == m_ItemTable.end()) continue;
        for (auto& item : items->second) {
          if (!item) continue;
          Vector2 a = item->anchoredPosition();
          (horizontal ? a.x : a.y) = offset;
          item->setAnchoredPosition(a);
        }
      }
    }
  }

  void SetCounts(int dataCount) {
    m_dataCount = std::max(0, dataCount);
    m_gridCount = std::max(1, m_grid);
    // A partly filled row counts as a row: 10 entries at 3 per row need 4.
    m_gridDataCount = static_cast<int>(std::ceil(static_cast<float>(m_dataCount) / static_cast<float>(m_gridCount)));
  }

  float ContentLength() {
    const float l = m_isLoop ? m_scrollContent->DefaultSize() : m_itemSize * static_cast<float>(m_gridDataCount);
    // With an offset, the extra length lets the last row come to rest where the first one started.
    // Ten rows of 100, a view of 300 and an offset of 100 give 1000 + 200 = 1200: at the end the
    // content is scrolled by 900, and the last row, at 1000, stands 100 into the view.
    const float e = m_contentOffsetPos > 0 ? m_contentOffsetPos + (GetViewSize() - m_contentOffsetPos - m_itemSize) : 0;
    return l + e;
  }
  void SetContentLength() {
    if (m_scrollContent) m_scrollContent->SetSize(ContentLength());
  }

  // Runs once for each request. Superseded or failed builds also clear the rows and call
  // onComplete, but create nothing.
  void Build(int startIndex, int dataCount, bool forceScrollEnable, const Action& onComplete) {
    Clear();
    ++m_CreateImplementId;
    if (m_CreateImplementId == m_CreateRequestId && Prepare(dataCount, forceScrollEnable)) {
      if (m_dataCount == 0) {
        m_scrollRect->SetEnabled(false);
        m_scrollRect->sceneObject()->SetActive(false);
        if (m_emptyDataText) m_emptyDataText->sceneObject()->SetActive(true);
      } else {
        m_scrollRect->sceneObject()->SetActive(true);
        if (m_emptyDataText) m_emptyDataText->sceneObject()->SetActive(false);
        m_scrollContent->OnUpdateScrollIndex =
            System::Action<bool, std::int64_t>::Bind(static_cast<ScrollBase*>(this), &ScrollBase::OnUpdateIndex);
        m_scrollContent->Init(IsHorizontal(), m_itemSize, m_contentOffsetPos);
        // Must come before CreateScrollItem, since InitializeScrollItemUI returns at once while
        // the flag is set.
        m_CannotUpdateScrollItem = false;
        CreateScrollItem();
        m_scrollContent->setAnchoredPosition({0, 0});
        const bool enabled = m_isLoop || m_existsMargin || m_forceScroll;
        m_scrollRect->SetEnabled(enabled);
        // The start index counts only if the list can scroll; a list that fits its view stays at
        // the start.
        if (enabled) SetIndexPosition(startIndex);
      }
    }
    // Run right away so that rows can follow the start position before onComplete is called.
    DoUpdate();
    onComplete.Call();
  }

  // Checks the settings; a list that cannot be laid out logs and shows nothing.
  bool Prepare(int dataCount, bool forceScrollEnable) {
    m_BuiltOnce = true;
    if (!m_scrollRect || !m_scrollContent || !m_prefab) {
      Engine::Log::Error("ScrollBase: scroll rect, content or item template missing on " + sceneObject()->name());
      return false;
    }
    if (!(m_itemSize > 0)) {
      Engine::Log::Error("ScrollBase: item size must be above 0 on " + sceneObject()->name());
      return false;
    }
    m_prefab->sceneObject()->SetActive(false);
    // Made once and reused by later builds. It stays inactive, and the copies are activated one by
    // one.
    if (!m_RowTemplate) {
      m_RowTemplate = ScrollItemParent::Create(m_scrollContent->transform(), m_scrollContent->rectTransform(),
                                               m_prefab->pivot(), IsHorizontal());
    }
    m_RowTemplate->sceneObject()->SetActive(false);
    SetCounts(dataCount);
    m_forceScroll = forceScrollEnable;
    const Vector2 p = m_prefab->pivot();
    // Distance from the start of a row's slot to its pivot. With items of 100 and a pivot of 0.5
    // this is 50 to the right in a horizontal list, or -50, downwards, in a vertical one.
    m_pivotOffsetPos = IsHorizontal() ? Vector2{p.x * m_itemSize, 0} : Vector2{0, (p.y - 1) * m_itemSize};
    return true;
  }

  void CreateScrollItem() {
    const float length = ContentLength();
    m_scrollContent->SetSize(length);
    // The pivot lies on the left or top edge, so a change of length extends the content away from
    // its start.
    m_scrollContent->setPivot(IsHorizontal() ? Vector2{0, 0.5f} : Vector2{0.5f, 1});
    m_scrollRect->setMovementType(GetMovementType(m_isLoop));
    const int n = CalcScrollItemUICount(length);
    m_Rows.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
      auto* rowObject = Engine::SceneObject::Instantiate(m_RowTemplate->sceneObject(), m_scrollContent->transform());
      rowObject->setName("ScrollItem" + std::to_string(i));
      rowObject->SetActive(true);
      auto* row = rowObject->GetComponent<ScrollItemParent>();
      m_Rows.emplace_back(row);
      auto& items = m_ItemTable[row->InstanceId()];
      for (int j = 0; j < m_gridCount; ++j) {
        auto* itemObject = Engine::SceneObject::Instantiate(m_prefab->sceneObject(), rowObject->transform());
        T* item = itemObject->GetComponent<T>();
        auto* rt = static_cast<Engine::RectTransform*>(itemObject->transform());
        rt->setAnchorMin({0.5f, 0.5f});
        rt->setAnchorMax({0.5f, 0.5f});
        rt->setAnchoredPosition({0, 0});
        // Marks the item as not bound yet.
        if (item != nullptr) item->SetIndex(-1);
        itemObject->SetActive(true);
        // An item without the component is stored as null, so that a place in this vector remains
        // the column number.
        items.emplace_back(item);
      }
      // isUpdate is false, so the first fill does not pass through the OnUpdateItemParent gate.
      InitializeScrollItemParent(row, i, RowPosition(static_cast<float>(i) * m_itemSize), false, true);
    }
    const Engine::Rect pr = m_prefab->rectTransform()->rect();
    // Size across the axis for the layout group. The item size is cut to a whole number before
    // multiplying: 3 items of 90.6 give 270.
    const int w = m_gridCount * static_cast<int>(IsHorizontal() ? pr.height : pr.width);
    for (auto& row : m_Rows) row->ApplyLayoutGroup(m_gridCount, w);
  }

  // Chooses the number of rows. With a view of 300 and items of 100, ten data rows give 3 + 2 = 5
  // rows to recycle, while two data rows fit and get exactly 2. If scrolling is forced, those two
  // also get 5, and Rebind hides the surplus.
  int CalcScrollItemUICount(float rectSize) {
    Engine::RectTransform* rt = rectTransform();
    // With stretched anchors sizeDelta is relative to the parent and not the real size, so the
    // rectangle is measured instead.
    const bool stretched = rt->anchorMin().x != rt->anchorMax().x || rt->anchorMin().y != rt->anchorMax().y;
    const float v = stretched ? (IsHorizontal() ? rt->rect().width : rt->rect().height) : GetViewSize();
    m_existsMargin = m_isLoop || rectSize >= v;
    if (m_isLoop || rectSize >= v || m_forceScroll) return static_cast<int>(v / m_itemSize) + Margin;
    return m_gridDataCount;
  }

  // Upward is positive, so rows of a vertical list go to negative y. With an offset of 20, items
  // of 100 and a pivot of 0.5, scroll index 2 stands at -20 - 50 - 200 = -270.
  Vector2 RowPosition(float s) const {
    return IsHorizontal() ? Vector2{m_contentOffsetPos + m_pivotOffsetPos.x + s, m_pivotOffsetPos.y}
                          : Vector2{m_pivotOffsetPos.x, -m_contentOffsetPos + m_pivotOffsetPos.y - s};
  }

  // Moves one row to the other end. With isUnder the last row comes to the front at scrollIndex;
  // otherwise the first row goes to the back, rowCount further on. With rows 0 to 5 and a reported
  // index of 0, the first row becomes row 6. The rotation keeps m_Rows in scroll order.
  void OnUpdateIndex(bool isUnder, std::int64_t scrollIndex) {
    if (m_Rows.empty()) return;
    const auto rowCount = static_cast<std::int64_t>(m_Rows.size());
    const float s = isUnder ? m_itemSize * static_cast<float>(scrollIndex)
                            : m_itemSize * static_cast<float>(rowCount + scrollIndex);
    Engine::Ref<ScrollItemParent> row;
    if (isUnder) {
      row = m_Rows.back();
      std::rotate(m_Rows.begin(), m_Rows.end() - 1, m_Rows.end());
    } else {
      row = m_Rows.front();
      std::rotate(m_Rows.begin(), m_Rows.begin() + 1, m_Rows.end());
      scrollIndex += rowCount;
    }
    if (row) InitializeScrollItemParent(row.Get(), scrollIndex, RowPosition(s), true, isUnder);
  }

  void InitializeScrollItemParent(ScrollItemParent* row, std::int64_t scrollIndex, Vector2 position, bool isUpdate,
                                  bool isUnder) {
    if (isUpdate && OnUpdateItemParent) {
      Engine::Ref<ScrollBase> self(this);
      Engine::Ref<ScrollItemParent> target(row);
      // The row keeps its old index, position and content until the receiver calls the
      // continuation. That may happen later, so both the list and the row are tested again then.
      OnUpdateItemParent.Invoke(static_cast<int>(scrollIndex), isUnder, Action([self, target, scrollIndex, position] {
                                  if (self && target) self->Rebind(target.Get(), scrollIndex, position);
                                }));
      return;
    }
    Rebind(row, scrollIndex, position);
  }

  void Rebind(ScrollItemParent* row, std::int64_t scrollIndex, Vector2 position) {
    const int index = ToIndex(scrollIndex);
    row->SetIndex(index);
    row->setAnchoredPosition(position);
    // Without a loop, a row before the first or after the last data row keeps its slot but is
    // hidden: of 10 data rows, scroll indexes -1 and 10 show nothing.
    if (!m_isLoop && (scrollIndex >= m_gridDataCount || scrollIndex < 0)) {
      row->sceneObject()->SetActive(false);
      return;
    }
    row->sceneObject()->SetActive(true);
    InitializeScrollItemUI(index, row);
  }

  int ToIndex(std::int64_t n) const {
    if (m_gridDataCount == 0) return static_cast<int>(n);
    // In C++ the remainder takes the sign of n, so negative results are lifted: with 10 rows, -1
    // becomes 9 and 12 becomes 2.
    std::int64_t r = n % m_gridDataCount;
    if (r < 0) r += m_gridDataCount;
    return static_cast<int>(r);
  }

  void InitializeScrollItemUI(int rowIndex, ScrollItemParent* row) {
    if (m_CannotUpdateScrollItem) return;
    auto& items = m_ItemTable[row->InstanceId()];
    for (int j = 0; j < m_gridCount && j < static_cast<int>(items.size()); ++j) {
      T* item = items[static_cast<std::size_t>(j)].Get();
      if (item == nullptr) continue;
      const int i = rowIndex * m_gridCount + j;
      // The last row may be partly empty: with 10 entries at 3 per row, row 3 shows item 9 and
      // hides the places of 10 and 11.
      const bool shown = i < m_dataCount;
      if (item->sceneObject()->activeSelf() != shown) item->sceneObject()->SetActive(shown);
      if (!shown) continue;
      item->SetIndex(i);
      OnInitializeItem.Call(item);
      OnInitializeItemParent.Call();
    }
  }

  float AxisNormalized() const {
    return IsHorizontal() ? m_scrollRect->horizontalNormalizedPosition() : m_scrollRect->verticalNormalizedPosition();
  }
  float AxisSpeed() const { return m_scrollRect->Velocity(); }
  float AxisVelocity() const { return IsHorizontal() ? m_scrollRect->velocity().x : m_scrollRect->velocity().y; }

  void ClampScrollSpeed() {
    if (m_maxScrollSpeed == 0 || !m_scrollRect) return;
    const float max = static_cast<float>(m_maxScrollSpeed);
    // The speed decides and the signed velocity is cut, so the direction survives: with a limit of
    // 2000, -3000 becomes -2000.
    if (AxisSpeed() >= max) SetVelocity(std::clamp(AxisVelocity(), -max, max), UI::ScrollDirection::NONE);
  }

  // True at either end of the list, within a small tolerance; a loop has no ends.
  bool IsScrollMax() const {
    if (m_isLoop) return false;
    const float n = AxisNormalized();
    return n >= 0.99998f || n <= 0.00002f;
  }

  void SetScrollDirectionToFit() {
    // A direction already chosen is kept until the snap ends, so the glide does not turn round
    // halfway.
    if (m_scrollDirection != UI::ScrollDirection::NONE) return;
    const float d = m_scrollContent->AnchoredDirPosition();
    const float m = d - m_fitPrevAnchorPos;
    const float q = std::fabs(d) / m_itemSize;
    float b = q - std::floor(q);
    // Turns b into the share of an item travelled in the current direction. With items of 100,
    // going from -100 to -130 gives 0.3; going from -200 to -170 gives 1 - 0.7 = 0.3.
    if ((m > 0 && d < 0) || (m <= 0 && d > 0)) b = 1 - b;
    // Each true condition flips the direction. For a vertical list at 50 percent, -100 to -130
    // counts 0 and gives -1, back to the earlier item. -100 to -160 passes the threshold, counts 1
    // and goes on to the later one. The last term flips the sign for horizontal lists, as
    // MovesTowardsEarlier expects.
    const int count = (m > 0 ? 1 : 0) + (b > m_fitChangePersentCache() ? 1 : 0) + (IsHorizontal() ? 1 : 0);
    m_scrollDirection = count % 2 == 1 ? static_cast<UI::ScrollDirection>(1) : static_cast<UI::ScrollDirection>(-1);
  }

  bool MovesTowardsEarlier() const {
    const int dir = static_cast<int>(m_scrollDirection);
    return IsHorizontal() ? dir > 0 : dir < 0;
  }

  void AutoFit() {
    if (!m_isAutoFit || !m_scrollRect || !m_scrollContent || !(m_itemSize > 0) || m_Rows.empty()) return;
    const float n = AxisNormalized();
    // Movement that has reached an end is stopped, so the snap need not wait for it to slow down.
    if (!m_isLoop && AxisSpeed() != 0 && (n <= 0 || n >= 1)) StopMovement();
    if (m_scrollRect->IsElasticMove() || m_scrollRect->IsDrag()) return;
    // Waits until the list is slow enough, and does nothing when it is at rest with no snap owed.
    if (AxisSpeed() > m_thresholdVelocity || (!IsScrolling() && IsFitDone)) return;
    SetScrollDirectionToFit();
    // Set again on each frame, so the list glides at a steady speed until it is near enough to its
    // target.
    SetVelocity(m_thresholdVelocity * static_cast<float>(static_cast<int>(m_scrollDirection)), UI::ScrollDirection::NONE);
    const float d = m_scrollContent->AnchoredDirPosition();
    const float size = std::floor(m_itemSize);
    float r = 0;
    if (size > 0) {
      r = std::floor(d) - size * std::floor(std::floor(d) / size);
      r = std::clamp(r, 0.0f, size);
      if (d < 0) r = -r;
    }
    // Distance to the target row. With items of 100 and d = -118, r is -82: going to the earlier
    // row leaves 18, going to the later one 82.
    const float remaining = MovesTowardsEarlier() ? m_itemSize - std::fabs(r) : std::fabs(r);
    if (remaining > m_fitLength && !IsScrollMax()) return;
    SetVelocity(0, UI::ScrollDirection::NONE);
    float pixel = std::clamp(d - m_itemSize * std::floor(d / m_itemSize), 0.0f, m_itemSize);
    // Negative pixels lead to earlier entries. For d = -118 pixel is first 82 and then -(100 - 82)
    // = -18, the exact step back to the row at -100.
    if (MovesTowardsEarlier()) pixel = -(m_itemSize - pixel);
    const float now = AxisNormalized();
    // At an end of the list the content stays where it is, since aligning to a row there could
    // pull it away from the edge.
    if (!m_isLoop && (std::fabs(now) < 0.0001f || std::fabs(now - 1) < 0.0001f)) {
      SetNormalizedPosition(now);
      pixel = 0;
    }
    ScrollAsPixel(pixel);
    // Resetting the direction lets the next snap choose afresh. IsFitDone follows the last
    // SetVelocity, which would clear it, and both are settled before OnFitItem runs.
    m_scrollDirection = UI::ScrollDirection::NONE;
    IsFitDone = true;
    OnFitItem.Call(GetScrollPage());
  }

  int m_CreateRequestId = 0;
  int m_CreateImplementId = 0;
  bool m_CannotUpdateScrollItem = true;
  bool m_BuiltOnce = false;
  int m_dataCount = 0;
  int m_gridCount = 1;
  // Number of data rows, not entries; the wrapping and the range test in Rebind use it.
  int m_gridDataCount = 0;
  Vector2 m_pivotOffsetPos;
  // True if the list loops or its content is at least as long as the view.
  bool m_existsMargin = false;
  bool m_forceScroll = false;
  float m_fitPrevAnchorPos = 0;
  UI::ScrollDirection m_scrollDirection = UI::ScrollDirection::NONE;
  Engine::Ref<ScrollItemParent> m_RowTemplate;
  // In scroll order, earliest row first; OnUpdateIndex relies on this when it takes the first or
  // last row.
  std::vector<Engine::Ref<ScrollItemParent>> m_Rows;
  std::unordered_map<std::int64_t, std::vector<Engine::Ref<T>>> m_ItemTable;
  Engine::AnimationCurve m_CurveX;
  Engine::AnimationCurve m_CurveY;

 public:
  LUMEVA_DERIVED_TEMPLATE_COMPONENT_FIELDS(ScrollBase, ScrollBaseSettings);
};

// The list over plain items.
class SimpleScroll : public ScrollBase<ScrollItemBase> {
 public:
  LUMEVA_COMPONENT_DECLARE(SimpleScroll);
};

}  // namespace Tarsk
