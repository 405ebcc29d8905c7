/*
 * Covers the record text and the viewer widgets, using hand-made records in place of pipeline
 * entries. The text cases compare output with files in a temporary folder. The widget cases build
 * a small canvas, let frames run so that rows appear and Start is called, then press buttons by
 * invoking their click events and look at what the handlers received.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tarsk/platform/dlfileviewer/DLFileData.h"
#include "tarsk/platform/dlfileviewer/DLFileViewerUI.h"
#include "tarsk/ui/controls/testing/ControlsTest.h"

namespace {

using namespace Tarsk::Scenes::DLFileViewer;

// Makes a record whose cache answer is fixed and independent of the location, so the two can be
// varied separately.
std::shared_ptr<DLFileData> Record(const std::string& name, bool cached, Parvelin::Downloads::AccessLocationPtr location) {
  auto data = std::make_shared<DLFileData>();
  data->Type = DLFileType::Movie;
  data->Name = name;
  data->GetCacheStatus = [cached] { return cached; };
  data->ManifestInfo = "[Identifier]\n" + name;
  data->CachedLocation = std::move(location);
  return data;
}

class DLFileViewerTest : public Testing::ControlsTest {
 protected:
  std::filesystem::path Folder() {
    auto dir = root / "dl";
    // Does nothing when the folder already exists, so repeated calls are fine.
    std::filesystem::create_directories(dir);
    return dir;
  }
};

TEST_F(DLFileViewerTest, DetailTextWithoutLocationHasNoCacheSection) {
  auto data = Record("movie_01", true, nullptr);
  // The text ends with an empty line: one line end belongs to the detail text, the other closes
  // the section.
  EXPECT_EQ(data->ToString(), "[Name]\nmovie_01\n\n[FileInfo]\nCaching : True\n[Identifier]\nmovie_01\n\n");
  EXPECT_EQ(data->ToString(), data->ToString());  // the reused builder starts empty each time
}

TEST_F(DLFileViewerTest, DetailTextOfAMissingCachedCopySaysNotFound) {
  // Only the path is formed; no file is created, which leads to the "Not Found" branch.
  const auto path = Folder() / "movie_02.usm";
  auto data = Record("movie_02", false, std::make_shared<Parvelin::Downloads::FileLocation>(path.string()));
  EXPECT_EQ(data->ToString(), "[Name]\nmovie_02\n\n[FileInfo]\nCaching : False\n[Identifier]\nmovie_02\n\n"
                              "[Cache Info ]\n" + path.string() + "\nmovie_02.usm\nNot Found\n");
}

TEST_F(DLFileViewerTest, DetailTextOfACachedFileGivesAttributesSizeAndTime) {
  const auto path = Folder() / "bank.acb";
  {
    // The inner scope closes the stream, so all bytes are on disk before the size is read.
    std::ofstream out(path, std::ios::binary);
    // One byte short of a megabyte, to show that the division cuts off: 1048575 / 1048576 is 0.
    out << std::string(1048575, 'x');
  }
  auto data = Record("bank", true, std::make_shared<Parvelin::Downloads::FileLocation>(path.string()));
  const std::string text = data->ToString();
  EXPECT_NE(text.find("[Cache Info ]\n" + path.string() + "\nbank.acb\nAttribute : Normal\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\nSize : 0MB(1048575)\n"), std::string::npos) << text;
  const auto at = text.find("LastWriteTime : ");
  ASSERT_NE(at, std::string::npos);
  // The label is 16 characters long and the stamp 19. In the stamp, the slashes stand at 4 and 7,
  // the hour at 11 and 12, and the first colon at 13.
  const std::string stamp = text.substr(at + 16, 19);  // yyyy/MM/dd hh:mm:ss
  EXPECT_EQ(stamp[4], '/');
  EXPECT_EQ(stamp[7], '/');
  EXPECT_EQ(stamp[13], ':');
  // The actual time is unknown, so the test checks the shape of the stamp and the range of the
  // hour.
  EXPECT_LE(std::stoi(stamp.substr(11, 2)), 12);  // a 12-hour clock
}

TEST_F(DLFileViewerTest, RecordWithoutCacheTestReadsNotCachedAfterDispose) {
  auto data = Record("b", true, nullptr);
  EXPECT_TRUE(data->HasCache());
  // Dispose drops the callback; HasCache then answers false without invoking anything, although
  // the record said true before.
  data->Dispose();
  EXPECT_FALSE(data->HasCache());
}

TEST_F(DLFileViewerTest, RowsShowTheirRecordsAndHandTheirRecordToTheListHandlers) {
  const auto parts = MakeVerticalList(canvas->transform(), 400, 100);
  auto* listObject = parts.listObject;
  auto* list = listObject->AddComponent<ScrollUI>();
  auto* itemObject = parts.itemObject;
  auto* item = itemObject->AddComponent<ScrollItemUI>();
  auto* label = Place("Label", itemObject->transform(), {0, 0, 200, 40})->AddComponent<Engine::Text>();
  auto* cached = MakeImage("Cached", itemObject->transform(), {200, 0, 40, 40});
  // Puts a button on an image under the item object, which serves as the template for the rows.
  auto button = [&](const char* name, float x) {
    return MakeImage(name, itemObject->transform(), {x, 0, 40, 40})->sceneObject()->AddComponent<Engine::Button>();
  };
  // The template gets its widgets before the list is configured with it, so that the rows made
  // from it have theirs.
  item->Bind(label, cached, button("Download", 250), button("Delete", 300), button("Info", 350));
  list->Configure(parts.scroll, parts.content, item, 100);
  listObject->SetActive(true);

  std::vector<std::string> downloads, deletes, details;
  list->OnDownload = [&](std::shared_ptr<DLFileData> d) { downloads.push_back(d->Name); };
  list->OnDelete = [&](std::shared_ptr<DLFileData> d) { deletes.push_back(d->Name); };
  list->OnDetail = [&](std::shared_ptr<DLFileData> d) { details.push_back(d->Name); };
  int completed = 0;
  // One cached and one uncached record, so both toggle states are seen.
  list->Create({Record("a", true, nullptr), Record("b", false, nullptr)}, [&] { ++completed; });
  // The rows and the completion call are expected within two frames.
  Frames(2);
  ASSERT_EQ(completed, 1);

  // Rows are looked up by record name, so the test does not depend on the order in which the list
  // visits them.
  std::map<std::string, ScrollItemUI*> rows;
  list->ForEachScrollItem([&](ScrollItemUI* row) {
    // A row without a record is passed over.
    if (row->Data()) rows[row->Data()->Name] = row;
  });
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows["a"]->Label()->text(), "a");
  EXPECT_TRUE(rows["a"]->CacheToggle()->sceneObject()->activeSelf());
  EXPECT_FALSE(rows["b"]->CacheToggle()->sceneObject()->activeSelf());
  // The presses alternate between the rows and use a different button each time, so a closure
  // holding the wrong record or calling the wrong handler shows up in the lists below.
  rows["b"]->DownloadButton()->onClick.Invoke();
  rows["a"]->DeleteButton()->onClick.Invoke();
  rows["b"]->InfoButton()->onClick.Invoke();
  EXPECT_EQ(downloads, std::vector<std::string>{"b"});
  EXPECT_EQ(deletes, std::vector<std::string>{"a"});
  EXPECT_EQ(details, std::vector<std::string>{"b"});

  // Rebinding a row keeps one handler per button.
  list->InitializeScrollItem();
  rows["b"]->DownloadButton()->onClick.Invoke();
  // One download from the first press and one from this press; a handler left over from the first
  // fill would make it three.
  EXPECT_EQ(downloads.size(), 2u);

  auto* detail = Place("Detail", canvas->transform(), {0, 0, 400, 400})->AddComponent<DetailUI>();
  auto* info = Place("InfoText", canvas->transform(), {0, 0, 400, 400})->AddComponent<Engine::Text>();
  detail->Bind(info);
  detail->SetUI(rows["a"]->Data());
  // The record has no location, so its text does not depend on the disk and can be rendered again
  // for comparison.
  EXPECT_EQ(info->text(), rows["a"]->Data()->ToString());
}

TEST_F(DLFileViewerTest, FilterSubmitsTheTextAndClearingFiltersWithTheEmptyText) {
  auto* root = Place("Filter", canvas->transform(), {0, 0, 400, 60});
  auto* input = MakeImage("Input", root->transform(), {0, 0, 200, 60})->sceneObject()->AddComponent<Engine::InputField>();
  // Both buttons hang under the canvas and not under the filter object, so they survive its
  // destruction and can be examined afterwards.
  auto* submit = MakeImage("Submit", canvas->transform(), {200, 0, 100, 60})->sceneObject()->AddComponent<Engine::Button>();
  auto* clear = MakeImage("Clear", canvas->transform(), {300, 0, 100, 60})->sceneObject()->AddComponent<Engine::Button>();
  auto* filter = root->AddComponent<FilterInputUI>();
  filter->Bind(input, submit, clear);
  std::vector<std::string> filters;
  filter->OnFilter = [&](const std::string& text) { filters.push_back(text); };
  Frames();  // Start binds the buttons
  input->setText("bgm");
  submit->onClick.Invoke();
  clear->onClick.Invoke();
  // Clearing emits an empty filter by itself, without a second submit.
  EXPECT_EQ(filters, (std::vector<std::string>{"bgm", ""}));
  EXPECT_EQ(input->text(), "");
  // Immediate destruction runs OnDestroy before the next line, which checks that the submit button
  // has no handler left.
  Engine::Object::DestroyImmediate(root);
  EXPECT_EQ(submit->onClick.Count(), 0u);
}

}  // namespace
