// The story book: the paths of its pictures, each slot's default picture, and the callbacks of
// its animations, which run exactly once.
#include "lumeva/story/StoryAlbum.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "EngineFixture.h"
#include "UiPictures.h"
#include "engine/SceneObject.h"
#include "engine/render/Texture.h"
#include "engine/templates/SceneTemplate.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/mst/story/StoryTables.h"

namespace {

using Lumeva::Story::StoryAlbum;
using Lumeva::Story::StoryAlbumLoader;
using Tarsk::ChapterType;

// A bare book with an animator but no book or page transforms: poses move nothing here, while the
// callbacks still run their full course.
class StoryAlbumTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Fenlow::CoroutineManager::Construct();
    auto* book = Engine::SceneObject::CreateUI("Book");
    // Added before the album, whose Awake looks for an animator on the same object; without one,
    // every animation would complete at once.
    book->AddComponent<Engine::Animator>();
    album = book->AddComponent<StoryAlbum>();
    Frames(1);
  }
  StoryAlbum* album = nullptr;
};

TEST_F(StoryAlbumTest, ThePathsOfTheBooksPictures) {
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::StoryMstTable>(
      "id,type,master_group_id,name,image_name,master_release_label_id\n1,MAIN,1,One,chapter_one,1\n2,MAIN,1,Two,../up,1\n"));
  EXPECT_EQ(StoryAlbumLoader::NotePath(ChapterType::Everyday, Tarsk::BAND_CATEGORY::PLOMRE), "BundleObjects/Story/StoryNote/note_n_02");
  EXPECT_EQ(StoryAlbumLoader::NotePath(ChapterType::Story, Tarsk::BAND_CATEGORY::TRUV), "BundleObjects/Story/StoryNote/note_s_01");
  // A type without a prefix still gives a path, with nothing between the two underscores.
  EXPECT_EQ(StoryAlbumLoader::NotePath(ChapterType::None, Tarsk::BAND_CATEGORY::PLOMRE), "BundleObjects/Story/StoryNote/note__02");
  EXPECT_EQ(StoryAlbumLoader::StampPath(101), "BundleObjects/Story/StoryStamp/stamp_00101");
  EXPECT_EQ(StoryAlbumLoader::ChapterTitlePath(Tarsk::StoryMstTable::Get(1).get()), "BundleObjects/Story/StoryChapterTitle/chapter_one");
  EXPECT_EQ(StoryAlbumLoader::ChapterTitlePath(nullptr), "BundleObjects/Story/StoryChapterTitle/");
  // A row's picture name that is not a plain file name, or none, loads nothing.
  for (const auto* row : {Tarsk::StoryMstTable::Get(2).get(), static_cast<const Tarsk::StoryMst*>(nullptr)}) {
    int calls = 0;
    // Starts as a non-null marker that is never dereferenced, so the null expected below can only
    // have been written by the callback.
    Engine::Sprite* got = reinterpret_cast<Engine::Sprite*>(1);
    StoryAlbumLoader::LoadChapterTitleImage(album, row, [&](Engine::Sprite* s) {
      ++calls;
      got = s;
    });
    // No frame runs in between, so the answer must come within the load call itself.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(got, nullptr);
  }
}

// A slot shows the picture given to it on each of its pages, and its default picture again when
// it is given none.
TEST_F(StoryAlbumTest, ASlotWithoutAPictureShowsItsDefaultAgain) {
  ::Testing::CopyArt(std::filesystem::path(LUMEVA_UI_BUILT) / "UI/Story", "UI/Story", ".png");
  // The renderers are named by child object and the default picture by asset path; fields not
  // named here, such as the animation lengths, keep their initial values.
  static constexpr const char* kBook = R"({"name": "Book", "rect": {}, "components": [
    {"type": "Animator"},
    {"type": "Lumeva.Story.StoryAlbum", "m_NoteDefault": "UI/Story/page_note_default", "m_NoteRenderers": ["Left", "Right"]}],
   "children": [{"name": "Left", "rect": {}, "components": [{"type": "CanvasRenderer"}, {"type": "RawImage"}]},
                {"name": "Right", "rect": {}, "components": [{"type": "CanvasRenderer"}, {"type": "RawImage"}]}]})";
  auto* book = Engine::SceneTemplate::Parse(kBook, "Book.json")->Instantiate(nullptr)->GetComponent<StoryAlbum>();
  ASSERT_NE(book, nullptr);
  auto* pages = book->sceneObject()->transform();
  // Children keep the template's order: 0 is Left and 1 is Right.
  auto page = [pages](int i) { return pages->GetChild(i)->sceneObject()->GetComponent<Engine::RawImage>(); };
  book->SetNoteImage(nullptr);
  // The default has no getter of its own, so it is read back from the first page after setting
  // none, and compared again at the end.
  Engine::Texture* fallback = book->GetNoteImage();
  ASSERT_NE(fallback, nullptr) << "the default picture of the slot";
  auto* note = Engine::Texture2D::Create(4, 4);
  book->SetNoteImage(note);
  EXPECT_EQ(page(0)->texture(), note);
  EXPECT_EQ(page(1)->texture(), note);
  EXPECT_EQ(book->GetNoteImage(), note);
  book->SetNoteImage(nullptr);
  EXPECT_EQ(page(0)->texture(), fallback);
  EXPECT_EQ(page(1)->texture(), fallback);
}

TEST_F(StoryAlbumTest, EachAnimationCallsBackOnceAtItsEndOnARestartOrWhenTheBookGoes) {
  int first = 0, second = 0;
  album->PlayNextPage(false, [&] { ++first; });
  EXPECT_TRUE(album->HasPending(StoryAlbum::kNext));
  // Three frames stay inside the turn, so the first callback must still be waiting when the same
  // turn starts again.
  Frames(3);
  EXPECT_EQ(first, 0);
  album->PlayNextPage(false, [&] { ++second; });
  // Checked with no frame in between: the earlier callback runs inside the second call, before the
  // new turn is filed.
  EXPECT_EQ(first, 1) << "the earlier turn ends when the same turn starts again";
  Frames(40);
  EXPECT_EQ(second, 1);
  EXPECT_FALSE(album->HasPending(StoryAlbum::kNext));
  // Leaves time for a late end of the first play, which must not call either callback again.
  Frames(10);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);

  int opened = 0;
  album->PlayOpen(true, [&] { ++opened; });
  Frames(2);
  // Runs OnDestroy at once, which calls back whatever is still waiting. `album` dangles from here
  // on and must not be used.
  Engine::Object::DestroyImmediate(album->sceneObject());
  EXPECT_EQ(opened, 1) << "a book that goes mid-animation still calls back";
  // The open would have ended within these frames; its end must not count a second time.
  Frames(30);
  EXPECT_EQ(opened, 1);
}

}  // namespace
