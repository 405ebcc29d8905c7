// The classmate catalog window from its template, full of 42 cards, at three screen shapes.
#include <gtest/gtest.h>

#include <memory>

#include "tarsk/data/model/CardData.h"
#include "tarsk/data/model/testing/ModelTables.h"
#include "tarsk/ui/classmate/ClassmateScene.h"
#include "tarsk/ui/testing/UiPictureTest.h"

namespace {

using namespace Tarsk;

using CatalogPictureTest = Testing::UiPictureTest;

// Offers 45 cards, three more than the window holds, so the picture also covers the cut to 42. The
// cards differ in their own id but share master card 1, so one table row serves them all.
TEST_P(CatalogPictureTest, FullCatalog) {
  ASSERT_TRUE(ModelTesting::LoadCardTables());
  // Owns the cards; the shown list only borrows pointers, so this vector must live until the
  // picture is drawn.
  std::vector<std::unique_ptr<CardData>> cards;
  std::vector<const CardData*> shown;
  for (int i = 0; i < 45; ++i) {
    ProtocolData::Card record;
    record.id = static_cast<std::uint64_t>(i + 1);
    record.master_card_id = 1;
    cards.push_back(std::make_unique<CardData>(record));
    shown.push_back(cards.back().get());
  }
  auto* o = Engine::SceneTemplate::Load("UI/Controls/ClassmateCatalogWindow")->Instantiate(screen->transform());
  auto* catalog = o->GetComponentInChildren<ClassmateCatalogWindow>();
  ASSERT_NE(catalog, nullptr);
  catalog->Setup(shown);
  EXPECT_EQ(catalog->ShownCount(), ClassmateCatalogWindow::kMaxIcons);
  // Lets the new icons settle for three frames before the picture is compared.
  Frames(3);
  EXPECT_TRUE(Matches(Name("classmate_catalog"), Drawn()));
}

INSTANTIATE_TEST_SUITE_P(Screens, CatalogPictureTest, Testing::UiPictureScreens(), Testing::UiPictureScreenName);

}  // namespace
