#pragma once
// A dropdown: a caption showing the chosen option and, on a click, a list made from the
// template (an inactive object holding one Toggle as the item, with the item's text and
// image) with one item per option, the chosen one on. Choosing an item sets the value and
// closes the list; so does a tap anywhere outside it (a blocker spread over the canvas).

#include <string>
#include <vector>

#include "engine/controls/Selectable.h"
#include "engine/text/Font.h"
#include "engine/text/Text.h"
#include "system/Event.h"
#include "engine/templates/ComponentFields.h"

namespace Engine {

class Canvas;
class RectTransform;
class Toggle;

class Dropdown : public Selectable, public IPointerClickHandler {
 public:
  struct OptionData {
    std::string text;
    Ref<Sprite> image;
    LUMEVA_STRUCT_FIELDS(OptionData, text, image);
  };

  // Raised with the new index whenever the value changes (not by SetValueWithoutNotify).
  System::Event<int> onValueChanged;

  const std::vector<OptionData>& options() const { return m_Options; }
  void setOptions(std::vector<OptionData> options);
  void AddOptions(const std::vector<std::string>& texts);
  void AddOptions(const std::vector<Sprite*>& images);
  void ClearOptions();

  // -1 only while there are no options.
  int value() const { return m_Value; }
  void setValue(int index) { Set(index, true); }
  void SetValueWithoutNotify(int index) { Set(index, false); }
  // Shows the chosen option in the caption.
  void RefreshShownValue();

  RectTransform* templateRect() const;
  void setTemplate(RectTransform* rect);
  Text* captionText() const;
  void setCaptionText(Text* text);
  Image* captionImage() const;
  void setCaptionImage(Image* image);
  Text* itemText() const;
  void setItemText(Text* text);
  Image* itemImage() const;
  void setItemImage(Image* image);

  bool IsExpanded() const;
  // The list shown, or null.
  SceneObject* list() const { return m_List.Get(); }
  void Show();
  void Hide();

  void OnPointerClick(PointerEventData& eventData) override;

 protected:
  void OnDisable() override;

  Ref<RectTransform> m_Template;
  Ref<Text> m_CaptionText;
  Ref<Image> m_CaptionImage;
  Ref<Text> m_ItemText;
  Ref<Image> m_ItemImage;
  std::vector<OptionData> m_Options;
  int m_Value = 0;

  // The sort order of a shown list's canvas; its blocker sits just below.
  static constexpr int kListSortingOrder = 30000;

 private:
  void Set(int index, bool sendCallback);
  void OnSelectItem(int index);
  SceneObject* MakeBlocker(Canvas* root);

  Ref<SceneObject> m_List;
  Ref<SceneObject> m_Blocker;
  LUMEVA_COMPONENT_DECLARE(Dropdown);
};

}  // namespace Engine
