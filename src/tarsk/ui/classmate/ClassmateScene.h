#pragma once
// ClassmateScene: the member list of a class, a small screen that shows the scene hooks at
// work. Its cards come from its input on forward entry and from its own save on return; the
// list is sorted by class status, highest first, and a long press on a card pushes the card
// detail additively. ClassmateCatalogWindow lays up to 42 card icons out in five rows of 8
// and 9 alternately. No screen opens the scene and it has no scene template. Its list and row
// are a plain ScrollBase (ClassmateCardList, filled by the scene, no completion) and
// ClassmateCardItem (icon, status text, button; no OnClick/OnLongPress): the long press is the
// icon's own action. The row's icon is the card icon view interface, given its card without a
// visibility set (the icon shows what its own template shows), as no shipped card icon is
// placed on a classmate row.

#include <any>
#include <cstdint>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "tarsk/scene/SceneBase.h"
#include "tarsk/ui/anim/MenuTween.h"
#include "tarsk/ui/anim/ViewUtilities.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/CardIconView.h"
#include "tarsk/ui/controls/ScrollBase.h"
#include "tarsk/ui/controls/TextMeshUI.h"

namespace Tarsk {

class CardData;

class ClassmateCatalogWindow : public Fenlow::RectTransformBehaviour {
 public:
  static constexpr int kMaxIcons = 42;
  static constexpr int kRows = 5;
  static constexpr float kPitch = 175;
  static constexpr float kOddRowShift = 88;
  // Icons in a row: 8 on even rows, 9 on odd ones.
  static int RowLength(int row) { return row % 2 == 0 ? 8 : 9; }
  // The place of icon `index` (row by row), centred on the window.
  static Engine::Vector2 IconPosition(int index);

  // Shows the first 42 cards; icons are reused and only those whose card changed reload.
  void Setup(const std::vector<const CardData*>& cards);
  int ShownCount() const { return m_Shown; }
  // Icons made so far (shown or not), in layout order.
  const std::vector<Engine::Ref<Engine::SceneObject>>& Icons() const { return m_Icons; }
  void SetIconPrefab(Engine::SceneObject* prefab) { m_IconPrefab = prefab; }

 private:
  Engine::Ref<Engine::SceneObject> m_IconPrefab;
  std::vector<Engine::Ref<Engine::SceneObject>> m_Icons;
  std::vector<std::uint32_t> m_CardIds;
  int m_Shown = 0;

 public:
  LUMEVA_COMPONENT_DECLARE(ClassmateCatalogWindow);
};

// A card row of the member list.
class ClassmateCardItem : public ScrollItemBase {
 public:
  ICardIconView* Icon() const { return m_Icon.Get(); }
  TextMeshUI* StatusText() const { return m_StatusText.Get(); }
  ButtonEvent* Button() const { return m_Button.Get(); }
  void Bind(ICardIconView* icon, TextMeshUI* status, ButtonEvent* button = nullptr) {
    m_Icon = icon;
    m_StatusText = status;
    m_Button = button;
  }
  // The card's icon and class status; a row without a card shows 0 and takes no taps.
  void Setup(const CardData* card, int classStatus);

 private:
  Engine::Ref<ICardIconView> m_Icon;
  Engine::Ref<TextMeshUI> m_StatusText;
  Engine::Ref<ButtonEvent> m_Button;

 public:
  LUMEVA_COMPONENT_DECLARE(ClassmateCardItem);
};

class ClassmateCardList : public ScrollBase<ClassmateCardItem> {
 public:
  LUMEVA_COMPONENT_DECLARE(ClassmateCardList);
};

namespace Scenes::Classmate {

// The total's label: the word and the number.
class ClassmateTextLayout : public Fenlow::FenlowBehaviour {
 public:
  static constexpr const char* kTotalWordTextId = "DeckEdit_ClassmateTotalParam";
  void Setup(int totalStatusParam);
  void Bind(TextMeshUI* word, TextMeshUI* param) {
    m_totalStatusWordText = word;
    m_totalStatusParamText = param;
  }

 private:
  Engine::Ref<TextMeshUI> m_totalStatusWordText;
  Engine::Ref<TextMeshUI> m_totalStatusParamText;

 public:
  LUMEVA_COMPONENT_DECLARE(ClassmateTextLayout);
};

}  // namespace Scenes::Classmate

class ClassmateScene : public SceneBase {
 public:
  static constexpr const char* kTitleId = "Classmate";

  struct MyInput {
    std::vector<const CardData*> ClassmateCardDataList;
    int ClassmateTotalParam = 0;
  };
  struct MySave {
    std::vector<const CardData*> ClassmateCardDataList;
    int ClassmateTotalParam = 0;
  };
  static std::any CreateMyInput(std::vector<const CardData*> cards, int totalParam);

  void LoadScene(bool isForward, Action onComplete) override { ReloadScene(isForward, std::move(onComplete)); }
  void ReloadScene(bool isForward, Action onComplete) override;
  std::any CreateSceneSaveData() override;
  void PreExitScene(bool isForward, Action onComplete) override;
  void ExitScene(bool isForward, Action onComplete) override;
  void EnterScene(bool isForward, Action onComplete) override;
  void PostEnterScene(bool isForward, Action onComplete) override;
  void SetMainHeader() override;

  // The cards as listed (class status, highest first) and their total.
  const std::vector<const CardData*>& Cards() const { return m_Cards; }
  int TotalParam() const { return m_Total; }

  void Bind(ClassmateCardList* list, ClassmateCatalogWindow* catalog, ButtonEvent* open, ButtonEvent* close, MenuTween* tween,
            TextMeshUI* totalText) {
    m_CardList = list;
    m_CatalogWindow = catalog;
    m_CatalogOpenButton = open;
    m_CatalogCloseButton = close;
    m_MenuTween = tween;
    m_TotalText = totalText;
  }
  void BindTextLayout(Scenes::Classmate::ClassmateTextLayout* layout) { m_TextLayout = layout; }

 private:
  void BindItem(ClassmateCardItem* item);
  void OpenCatalog();
  void CloseCatalog();

  Engine::Ref<ClassmateCardList> m_CardList;
  Engine::Ref<ClassmateCatalogWindow> m_CatalogWindow;
  Engine::Ref<ButtonEvent> m_CatalogOpenButton;
  Engine::Ref<ButtonEvent> m_CatalogCloseButton;
  Engine::Ref<MenuTween> m_MenuTween;
  Engine::Ref<TextMeshUI> m_TotalText;
  Engine::Ref<Scenes::Classmate::ClassmateTextLayout> m_TextLayout;
  std::vector<const CardData*> m_Cards;
  int m_Total = 0;

 public:
  LUMEVA_COMPONENT_DECLARE(ClassmateScene);
};

}  // namespace Tarsk
