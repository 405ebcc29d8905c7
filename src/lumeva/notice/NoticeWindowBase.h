#pragma once
// NoticeWindowBase: the toast window that the notice channels share. It keeps a pool of item
// rows (cloned from a template, reused from notice to notice) and one set of appear tweens
// (a slide and a fade it adds to itself); appearing plays them forward, vanishing backward.
// Rows shown now are filed under the text of their id; a repeated id is shown once.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Renderers.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "fenlow/tween/TweenColors.h"
#include "fenlow/tween/TweenTransforms.h"
#include "system/Delegate.h"

namespace Tarsk::Notice {

// The window's own tweens run as one group: the completion runs once, when the last has ended.
class NoticeTweenGroup {
 public:
  void Add(Fenlow::TweenBase* tween) { m_Tweens.emplace_back(tween); }
  bool IsEmpty() const { return m_Tweens.empty(); }
  void Begin(bool isForward, System::Action<> onComplete);
  // Every tween to the end of its current direction; they end on their next frame.
  void Skip();
  void SetFactor(float factor);
  void Sample();

 private:
  std::vector<Engine::Ref<Fenlow::TweenBase>> m_Tweens;
};

class NoticeWindowCore : public Fenlow::RectTransformBehaviour {
 public:
  int ItemCountLimit() const { return m_ItemCountLimit; }
  void SetItemCountLimit(int limit) { m_ItemCountLimit = limit; }
  int DefaultWindowHeight() const { return m_DefaultWindowHeight; }
  int ItemIntervalY() const { return m_ItemIntervalY; }
  // Where the window stands now and how high it is: its anchored y and size delta y.
  float LeftTopY() { return anchoredPosition().y; }
  float Height() { return sizeDelta().y; }
  void SetVisible(bool isVisible);
  virtual void Appear(System::Action<> onComplete);
  virtual void SkipAppear();
  virtual void Vanish(System::Action<> onComplete);
  virtual void SkipVanish();
  NoticeTweenGroup& Tweens() { EnsureTweens(); return m_Tweens; }

 protected:
  void Awake() override { EnsureTweens(); }
  void EnsureTweens();
  Engine::RectTransform* ItemAnchor();

  Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
  Engine::Ref<Engine::RectTransform> m_ItemAnchor;
  int m_DefaultWindowHeight = 192;
  int m_ItemIntervalY = 8;
  int m_ItemCountLimit = 5;
  float m_SlideY = 140;
  float m_AppearDuration = 0.25f;

 private:
  NoticeTweenGroup m_Tweens;
  bool m_TweensMade = false;

 public:
  LUMEVA_COMPONENT_DECLARE(NoticeWindowCore);
};

template <class T>
class NoticeWindowBase : public NoticeWindowCore {
 public:
  // The shown row filed under key, or none.
  T* GetItem(const std::string& key) const {
    for (const auto& [k, row] : m_ItemTable)
      if (k == key) return row.Get();
    return nullptr;
  }
  template <class F>
  void ForEachItem(F&& action) const {
    for (const auto& entry : m_ItemTable)
      if (entry.second) action(entry.second.Get());
  }
  std::size_t ShownCount() const { return m_ItemTable.size(); }
  const std::vector<Engine::Ref<T>>& ItemList() const { return m_ItemList; }
  T* ItemCloneBase() const { return m_ItemCloneBase.Get(); }

 protected:
  // Hides the shown rows, forgets them, drops rows whose object is gone.
  void BeginFill() {
    for (auto& entry : m_ItemTable)
      if (entry.second) entry.second->sceneObject()->SetActive(false);
    m_ItemTable.clear();
    std::erase_if(m_ItemList, [](const Engine::Ref<T>& row) { return !row; });
  }
  // The row at `index` of the pool, or a new clone.
  T* RowAt(std::size_t index) {
    if (index < m_ItemList.size()) return m_ItemList[index].Get();
    return Clone();
  }
  // The first pooled row that `match` accepts and is not shown yet, or a new clone.
  template <class Match>
  T* RowWhere(Match&& match) {
    for (const auto& row : m_ItemList)
      if (row && match(*row) && !IsShown(row.Get())) return row.Get();
    return Clone();
  }
  // Shows the row under the anchor and files it under key; false (row left hidden) when the key
  // is filed already.
  bool File(const std::string& key, T* row) {
    if (row == nullptr || GetItem(key) != nullptr) return false;
    row->sceneObject()->SetActive(true);
    row->transform()->SetParent(ItemAnchor(), false);
    m_ItemTable.emplace_back(key, Engine::Ref<T>(row));
    return true;
  }
  void EndFill() {
    Tweens().SetFactor(0);
    Tweens().Sample();
  }
  void OnDestroy() override {
    m_ItemTable.clear();
    for (auto& row : m_ItemList)
      if (row) Engine::Object::Destroy(row->sceneObject());
    m_ItemList.clear();
    NoticeWindowCore::OnDestroy();
  }

  Engine::Ref<T> m_ItemCloneBase;
  std::vector<Engine::Ref<T>> m_ItemList;
  std::vector<std::pair<std::string, Engine::Ref<T>>> m_ItemTable;

 private:
  bool IsShown(const T* row) const {
    for (const auto& entry : m_ItemTable)
      if (entry.second.Get() == row) return true;
    return false;
  }
  T* Clone() {
    if (!m_ItemCloneBase) return nullptr;
    Engine::SceneObject* copy = Engine::SceneObject::Instantiate(m_ItemCloneBase->sceneObject(), transform());
    T* row = copy ? copy->GetComponent<T>() : nullptr;
    if (row) m_ItemList.emplace_back(row);
    return row;
  }

 public:
  LUMEVA_DERIVED_TEMPLATE_COMPONENT_FIELDS(NoticeWindowBase, NoticeWindowCore, m_ItemCloneBase);
};

}  // namespace Tarsk::Notice
