#pragma once
// The ready-made tab bars: plain and paged bars over simple, text, image and multi-text tab
// buttons. Per-index operations act on the button at that position; an index outside the
// bar does nothing.
//
// The shipped screens use the plain bars, each with no more tabs than its bar has buttons,
// except the terms screen, whose tab bar is built on the paged base (TermsTab). The ready-made
// paged bars and the multi-text buttons wait for a screen with more tabs; the paged text bar's
// template (content/ui/shell/PageTabBar.json) is laid out for one.

#include <string>

#include "tarsk/ui/tabs/TabBase.h"

namespace Tarsk {

class SimpleTab : public TabBase<SimpleTabButton> {
 public:
  LUMEVA_COMPONENT_DECLARE(SimpleTab);
};

class TextTab : public TabBase<TextTabButton> {
 public:
  void SetText(int index, const std::string& text) {
    if (auto* tab = GetTab(index)) tab->SetText(text);
  }
  LUMEVA_COMPONENT_DECLARE(TextTab);
};

class ImageTab : public TabBase<ImageTabButton> {
 public:
  void SetSprite(int index, Engine::Sprite* sprite) {
    if (auto* tab = GetTab(index)) tab->SetSprite(sprite);
  }
  void SetSpriteAndNativeSize(int index, Engine::Sprite* sprite) {
    if (auto* tab = GetTab(index)) tab->SetSpriteAndNativeSize(sprite);
  }
  LUMEVA_COMPONENT_DECLARE(ImageTab);
};

class PageSimpleTab : public PageTabBase<SimpleTabButton> {
 public:
  LUMEVA_COMPONENT_DECLARE(PageSimpleTab);
};

class PageTextTab : public PageTabBase<TextTabButton> {
 public:
  void SetText(int index, const std::string& text) {
    if (auto* tab = GetTab(index)) tab->SetText(text);
  }
  LUMEVA_COMPONENT_DECLARE(PageTextTab);
};

class MultiTextTab : public PageTabBase<MultiTextTabButton> {
 public:
  void SetText(const std::string& tabName, int tabIndex, int tabObjIndex) {
    if (auto* tab = GetTab(tabObjIndex)) tab->SetText(tabName);
  }
  void SetActiveImage(int tabObjIndex, bool isActive) {
    if (auto* tab = GetTab(tabObjIndex)) tab->SetActiveImage(isActive);
  }
  // From position count - 1 to the last.
  void SetFrameRight(int count) {
    for (int i = std::max(count - 1, 0); i < GetTabNum(); ++i)
      if (auto* tab = GetTab(i)) tab->SetRightFrameImage();
  }
  LUMEVA_COMPONENT_DECLARE(MultiTextTab);
};

}  // namespace Tarsk
