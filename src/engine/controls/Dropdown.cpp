/*
 * Keeps an index into a list of options, mirrors the chosen option in the caption and builds a
 * temporary list on a left click. Show clones the template, fills one copy of its item per option
 * and has MakeBlocker spread a blocker over the root canvas. A toggled item goes through
 * OnSelectItem to setValue and then Hide, while the blocker's button goes straight to Hide. Show
 * sets m_List and m_Blocker, Hide clears them, and m_List alone decides whether the dropdown
 * counts as expanded.
 */
#include "engine/controls/Dropdown.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/controls/Button.h"
#include "engine/controls/Toggle.h"
#include "engine/events/EventData.h"
#include "engine/events/GraphicRaycaster.h"
#include "engine/text/Font.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace Engine {

namespace {

// The "/"-separated names from `from` down to `to`; false when `to` is not below `from`.
bool PathBelow(const Transform* from, const Transform* to, std::string& path) {
  // Climbs from `to` and puts each name in front, leaving out the name of `from`: for
  // Template/Content/Item, going from Template to Item gives "Content/Item". The path is empty
  // when both are the same object, and it means something only when the result is true.
  path.clear();
  for (const Transform* t = to; t != nullptr; t = t->parent()) {
    if (t == from) return true;
    path = path.empty() ? t->name() : t->name() + "/" + path;
  }
  return false;
}

// Finds in a copy the component that PathBelow located in the template. An empty path stands for
// the copy's root itself.
template <class T>
T* FindBelow(Transform* root, bool found, const std::string& path) {
  if (!found || root == nullptr) return nullptr;
  Transform* t = path.empty() ? root : root->Find(path);
  return t != nullptr ? t->sceneObject()->GetComponent<T>() : nullptr;
}

}  // namespace

void Dropdown::setOptions(std::vector<OptionData> options) {
  m_Options = std::move(options);
  // Set brings the index into the new range without a callback, but returns early when the index
  // stays the same. The caption needs its own refresh then, as the same index may now name another
  // option.
  Set(m_Value, false);
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const auto& t : texts) m_Options.push_back({t, nullptr});
  Set(m_Value, false);
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<Sprite*>& images) {
  for (Sprite* s : images) m_Options.push_back({std::string(), s});
  Set(m_Value, false);
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  m_Options.clear();
  // Assigned directly, so no callback is raised and the value reads 0 on the empty list; a later
  // Set there turns it into -1.
  m_Value = 0;
  RefreshShownValue();
}

void Dropdown::Set(int index, bool sendCallback) {
  const int last = static_cast<int>(m_Options.size()) - 1;
  // With 3 options, 7 becomes 2 and -4 becomes 0. The empty list is split off because std::clamp
  // needs a lower bound that is not above the upper one.
  const int clamped = last < 0 ? -1 : std::clamp(index, 0, last);
  if (clamped == m_Value) return;
  m_Value = clamped;
  RefreshShownValue();
  // The value and the caption are updated by now, so a handler that reads them sees the new state.
  if (sendCallback) onValueChanged.Call(m_Value);
}

void Dropdown::RefreshShownValue() {
  const bool valid = m_Value >= 0 && m_Value < static_cast<int>(m_Options.size());
  // Stands in for an index outside the options: the caption goes blank and its image is disabled.
  const OptionData none;
  const OptionData& shown = valid ? m_Options[static_cast<std::size_t>(m_Value)] : none;
  if (Text* caption = m_CaptionText.Get()) caption->setText(shown.text);
  if (Image* image = m_CaptionImage.Get()) {
    image->setSprite(shown.image.Get());
    image->setEnabled(shown.image.Get() != nullptr);
  }
}

RectTransform* Dropdown::templateRect() const { return m_Template.Get(); }
void Dropdown::setTemplate(RectTransform* rect) { m_Template = rect; }
Text* Dropdown::captionText() const { return m_CaptionText.Get(); }
void Dropdown::setCaptionText(Text* text) {
  m_CaptionText = text;
  RefreshShownValue();
}
Image* Dropdown::captionImage() const { return m_CaptionImage.Get(); }
void Dropdown::setCaptionImage(Image* image) {
  m_CaptionImage = image;
  RefreshShownValue();
}
Text* Dropdown::itemText() const { return m_ItemText.Get(); }
void Dropdown::setItemText(Text* text) { m_ItemText = text; }
Image* Dropdown::itemImage() const { return m_ItemImage.Get(); }
void Dropdown::setItemImage(Image* image) { m_ItemImage = image; }

bool Dropdown::IsExpanded() const { return static_cast<bool>(m_List); }

void Dropdown::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  Show();
}

SceneObject* Dropdown::MakeBlocker(Canvas* root) {
  SceneObject* blocker = SceneObject::CreateUI("Blocker");
  blocker->setLayer(sceneObject()->layer());
  blocker->transform()->SetParent(root->transform(), false);
  auto* rt = static_cast<RectTransform*>(blocker->transform());
  rt->setAnchorMin({0, 0});
  rt->setAnchorMax({1, 1});
  rt->setSizeDelta({0, 0});
  rt->setAnchoredPosition({0, 0});
  auto* canvas = blocker->AddComponent<Canvas>();
  canvas->setOverrideSorting(true);
  // One below the list, 29999 against 30000, so the items stay on top while the blocker covers
  // what is sorted lower.
  canvas->setSortingOrder(kListSortingOrder - 1);
  blocker->AddComponent<GraphicRaycaster>();
  blocker->AddComponent<Image>()->setColor(Color::clear());
  // The blocker hangs under the root canvas, not under the dropdown, so its callback holds a Ref
  // and tests it before use.
  const Ref<Dropdown> self(this);
  blocker->AddComponent<Button>()->onClick += [self] {
    if (self) self->Hide();
  };
  return blocker;
}

void Dropdown::Show() {
  RectTransform* templ = m_Template.Get();
  if (!isActiveAndEnabled() || !IsInteractable() || IsExpanded() || templ == nullptr) return;
  Canvas* canvas = Canvas::Of(this);
  Canvas* root = canvas != nullptr ? canvas->rootCanvas() : nullptr;
  Toggle* templateItem = templ->sceneObject()->GetComponentInChildren<Toggle>(true);
  if (root == nullptr || templateItem == nullptr) {
    Log::Error("The dropdown template is not valid: it needs a child with a Toggle serving as the item, "
               "and the dropdown must be on a canvas.");
    return;
  }
  // The item's text and image references point into the template. Their paths relative to the item
  // are taken here so that each copy can find its own counterparts.
  std::string textPath, imagePath;
  const bool hasText = m_ItemText && PathBelow(templateItem->transform(), m_ItemText->transform(), textPath);
  const bool hasImage = m_ItemImage && PathBelow(templateItem->transform(), m_ItemImage->transform(), imagePath);
  std::string itemPath;
  PathBelow(templ, templateItem->transform(), itemPath);

  SceneObject* list = SceneObject::Instantiate(templ->sceneObject(), templ->parent());
  list->setName("Dropdown List");
  auto* listCanvas = list->AddComponent<Canvas>();
  listCanvas->setOverrideSorting(true);
  listCanvas->setSortingOrder(kListSortingOrder);
  list->AddComponent<GraphicRaycaster>();

  Transform* itemTransform = itemPath.empty() ? list->transform() : list->transform()->Find(itemPath);
  SceneObject* item = itemTransform->sceneObject();
  auto* itemRect = static_cast<RectTransform*>(item->transform());
  const float itemHeight = itemRect->rect().height;
  const Vector2 first = itemRect->anchoredPosition();
  const Ref<Dropdown> self(this);
  for (std::size_t i = 0; i < m_Options.size(); ++i) {
    SceneObject* copy = SceneObject::Instantiate(item, item->transform()->parent());
    const OptionData& option = m_Options[i];
    copy->setName("Item " + std::to_string(i) + ": " + option.text);
    // Items stack downwards from the first one's place: with a height of 40 and a first y of 0
    // they land at 0, -40 and -80.
    static_cast<RectTransform*>(copy->transform())->setAnchoredPosition({first.x, first.y - itemHeight * static_cast<float>(i)});
    if (Text* text = FindBelow<Text>(copy->transform(), hasText, textPath)) text->setText(option.text);
    if (Image* image = FindBelow<Image>(copy->transform(), hasImage, imagePath)) {
      image->setSprite(option.image.Get());
      image->setEnabled(option.image.Get() != nullptr);
    }
    Toggle* toggle = copy->GetComponent<Toggle>();
    // Marking the current option must not count as a choice, hence the call without notification.
    toggle->SetIsOnWithoutNotify(static_cast<int>(i) == m_Value);
    const int index = static_cast<int>(i);
    // The new state is ignored, so switching off the option already chosen closes the list too;
    // Set then finds the same index and raises nothing.
    toggle->onValueChanged += [self, index](bool) {
      if (self) self->OnSelectItem(index);
    };
  }
  // Sizes the items' parent to hold them all, 120 for three items of 40. It is skipped when the
  // items sit directly in the list object, whose own size is kept.
  if (auto* content = dynamic_cast<RectTransform*>(item->transform()->parent());
      content != nullptr && content != list->transform()) {
    content->setSizeDelta({content->sizeDelta().x, itemHeight * static_cast<float>(m_Options.size())});
  }
  // The cloned item served only as the pattern for the copies. It goes before the list is
  // activated, so it does not appear as an extra entry.
  Object::DestroyImmediate(item);
  m_Blocker = MakeBlocker(root);
  list->SetActive(true);
  m_List = list;
}

void Dropdown::Hide() {
  if (SceneObject* list = m_List.Get()) Object::Destroy(list);
  if (SceneObject* blocker = m_Blocker.Get()) Object::Destroy(blocker);
  // Clearing both references makes IsExpanded false at once and a repeated Hide do nothing.
  m_List = nullptr;
  m_Blocker = nullptr;
}

void Dropdown::OnSelectItem(int index) {
  setValue(index);
  Hide();
}

void Dropdown::OnDisable() {
  // Without this the blocker, which is not a child of the dropdown, would stay spread over the
  // canvas.
  Hide();
  Selectable::OnDisable();
}

LUMEVA_DERIVED_COMPONENT_DEFINE(Dropdown, Selectable, "Dropdown", m_Template, m_CaptionText, m_CaptionImage, m_ItemText,
                                m_ItemImage, m_Options, m_Value);

}  // namespace Engine
