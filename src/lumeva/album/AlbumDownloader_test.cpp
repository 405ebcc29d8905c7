// The album picture downloader against the album content test peer: archives on disk and
// shipped, one request shared by its waiters, every waiter called once with its result under
// each fault (403, 404, 5xx, slow, hang, drop, truncated, damaged, wrong password, full disk),
// the temporary file, the token and its redaction, the caches and the sprites.
#include "lumeva/album/AlbumDownloader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "EngineFixture.h"
#include "engine/SceneObject.h"
#include "engine/net/WebRequest.h"
#include "lumeva/album/AlbumSettings.h"
#include "lumeva/album/AstcHeader.h"
#include "lumeva/album/testing/AlbumTesting.h"
#include "peers/album/AlbumPeer.h"
#include "tarsk/boot/IServerConfig.h"
#include "tarsk/data/managers/MngLoginData.h"
#include "tarsk/download/DownloadConfirm.h"
#include "tarsk/mst/cards/AlbumCardMMstTable.h"
#include "tarsk/mst/cards/AlbumMultiUnitMMstTable.h"
#include "tarsk/mst/cards/AlbumSeriesMMstTable.h"
#include "tarsk/mst/cards/AlbumUnitMMstTable.h"
#include "tarsk/mst/cards/AlbumUnitPairMMstTable.h"

namespace {

namespace fs = std::filesystem;
using Lumeva::AlbumDownloader;
using Fault = Testing::AlbumPeer::Fault;
using DlType = AlbumDownloader::DlType;

// Stands in for the server settings and gives only the album content root. The root is read on
// each call, so a test that keeps the shared pointer can change the address after installing it.
struct AlbumPeerConfig final : Tarsk::IServerConfig {
  std::string root;
  std::string Identifier() const override { return "album-test"; }
  bool IsDebug() const override { return true; }
  std::string Api() const override { return ""; }
  std::string Cdn() const override { return ""; }
  std::string Maintenance() const override { return ""; }
  std::string Inquiry() const override { return ""; }
  std::string AlbumCdn() const override { return root; }
  std::string AlbumCdnEncryptKey() const override { return ""; }
};

// Gives each test its own content peer and its own downloader on a fresh scene object. The shipped
// folder, free-space source and server type are static hooks set around them, so a test that
// changes one affects the downloader at once.
class AlbumDownloaderTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(Testing::Album::LoadAlbumTables());
    peer = std::make_unique<Testing::AlbumPeer>(Testing::Album::AlbumContent(), Lumeva::Scripts::Album::AlbumSettings::ContentTokenKey());
    auto config = std::make_shared<AlbumPeerConfig>();
    config->root = peer->Root();
    Tarsk::MngLoginData::SetServerType(config);
    // Nothing here creates this folder, so archives have to come from the peer. With a real
    // shipped folder the request counts below would stay at 0.
    AlbumDownloader::SetShippedFolder(root / "no-shipped-album");
    // The lambda reads the member on every query, so a test changes the free space by assigning
    // freeSpace, even between two calls.
    Tarsk::DownloadConfirm::SetFreeSpaceSource([this] { return freeSpace; });
    auto* object = Engine::SceneObject::Create("AlbumDownloader");
    object->AddComponent<Lumeva::Scripts::Album::AstcHeader>();
    downloader = object->AddComponent<AlbumDownloader>();
  }
  void TearDown() override {
    // The last test destroys the object itself and sets the pointer to null, hence the check. The
    // downloader goes before the peer, so its open downloads end while the server still exists.
    if (downloader) Engine::Object::DestroyImmediate(downloader->sceneObject());
    peer.reset();
    // This source captured the fixture. It is static and would outlive it, so it has to be removed
    // before the fixture is gone.
    Tarsk::DownloadConfirm::SetFreeSpaceSource(nullptr);
    Tarsk::MngLoginData::SetServerType(nullptr);
    EngineTest::TearDown();
  }
  // Runs frames (waiting for network activity between them) until `done`, at most ~15 s.
  template <class F>
  bool RunUntil(F done) {
    // At most 1500 rounds of 10 ms make the 15 seconds, which is longer than the downloader's
    // kTimeoutSeconds of 10, so a time-out can still be seen. The condition is tested before each
    // wait: if it already holds, no frame runs.
    for (int i = 0; i < 1500 && !done(); ++i) {
      Engine::WebRequest::WaitForActivity(10);
      Frames(1);
    }
    return done();
  }
  // Starts the card archive of a unit; the results its waiter got.
  std::shared_ptr<std::vector<bool>> Card(std::uint32_t unitId, bool normal = true) {
    // The callback shares ownership because it can run long after this function has returned. A
    // list rather than a single flag also shows a waiter that is called twice, as two entries.
    auto results = std::make_shared<std::vector<bool>>();
    downloader->DownloadAndUnZipCard(*Tarsk::AlbumUnitMMstTable::Get(unitId), normal,
                                     AlbumDownloader::Done([results](bool ok) { results->push_back(ok); }));
    return results;
  }
  fs::path CardFile(const std::string& name) const { return AlbumDownloader::AlbumFolder() / "Card" / name; }

  std::unique_ptr<Testing::AlbumPeer> peer;
  AlbumDownloader* downloader = nullptr;
  // 2^40 bytes, so the storage test passes unless a test lowers it. The cast comes before the
  // shift because a 32-bit int cannot hold the result.
  std::int64_t freeSpace = std::int64_t(1) << 40;
};

TEST_F(AlbumDownloaderTest, ADownloadedArchiveIsKeptAndServesLaterCallsWithoutARequest) {
  auto first = Card(1);
  // Still empty here: the result of a real download arrives in a later frame, not inside the call.
  EXPECT_TRUE(first->empty());
  ASSERT_TRUE(RunUntil([&] { return !first->empty(); }));
  EXPECT_EQ(*first, std::vector<bool>{true});
  EXPECT_EQ(peer->Requests("Card/101.zip"), 1);
  EXPECT_TRUE(fs::is_regular_file(CardFile("101.zip")));
  EXPECT_FALSE(fs::exists(CardFile("101.zip.part")));
  EXPECT_NE(downloader->GetTextureBytes(DlType::Card, "album_card_101.astc"), nullptr);
  // The token went as "__gda__", and logs never show it.
  ASSERT_EQ(peer->Queries().size(), 1u);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(peer->Queries()[0].rfind("__gda__=st=", 0), 0u);
  EXPECT_EQ(AlbumDownloader::Redacted(peer->Root() + "Card/1.zip?__gda__=st=1~exp=2~acl=*~hmac=ab"),
            peer->Root() + "Card/1.zip?__gda__=<redacted>");
  // On disk: called back before the call returns, no token made, no request.
  downloader->ClearMemoryCache();
  // Dropping the token makes the check below meaningful: if the call for the archive on disk made
  // a new one, CurrentToken would not be empty.
  AlbumDownloader::DestroyTokenObject();
  auto again = Card(1);
  EXPECT_EQ(*again, std::vector<bool>{true});
  EXPECT_TRUE(AlbumDownloader::CurrentToken().empty());
  EXPECT_EQ(peer->Requests("Card/101.zip"), 1);
}

TEST_F(AlbumDownloaderTest, WaitersOnOneArchiveShareOneRequestAndAreEachCalledOnce) {
  // Sharing has to hold for a success (Slow) as well as for two kinds of failure.
  for (const Fault fault : {Fault::Slow, Fault::Forbidden, Fault::ServerError}) {
    SCOPED_TRACE(static_cast<int>(fault));
    // Each round needs an archive of its own. After the slow round 102.zip is on disk and would be
    // served without a request, and the peer's counts add up over the whole test.
    const std::string path = fault == Fault::Slow ? "Card/102.zip" : fault == Fault::Forbidden ? "Card/103.zip" : "Card/104.zip";
    const std::uint32_t unit = fault == Fault::Slow ? 2 : fault == Fault::Forbidden ? 3 : 4;
    peer->SetFault(path, fault);
    std::vector<int> order;
    std::vector<bool> results;
    // All three calls are made before any frame runs, so the second and third find the first one's
    // download in flight.
    for (int i = 0; i < 3; ++i)
      downloader->DownloadAndUnZipCard(*Tarsk::AlbumUnitMMstTable::Get(unit), true, AlbumDownloader::Done([&, i](bool ok) {
                                         order.push_back(i);
                                         results.push_back(ok);
                                       }));
    EXPECT_EQ(downloader->DownloadsInFlight(), 1u);
    ASSERT_TRUE(RunUntil([&] { return order.size() == 3; }));
    // Two more frames give a wrong second call time to show up, as a fourth entry in the lists.
    Frames(2);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    // Three times true for Slow, three times false for the other faults.
    EXPECT_EQ(results, std::vector<bool>(3, fault == Fault::Slow));
    EXPECT_EQ(peer->Requests(path), 1);
    EXPECT_EQ(downloader->DownloadsInFlight(), 0u);
  }
}

TEST_F(AlbumDownloaderTest, EveryFaultEndsInFailureAndLeavesNothingCached) {
  struct Case {
    Fault fault;
    std::uint32_t unit;
    const char* file;
  };
  const Case cases[] = {
      {Fault::Forbidden, 5, "105.zip"},  {Fault::NotFound, 6, "106.zip"},  {Fault::ServerError, 7, "107.zip"},
      {Fault::Drop, 8, "108.zip"},       {Fault::Truncated, 9, "109.zip"}, {Fault::Damaged, 10, "110.zip"},
      {Fault::WrongPassword, 11, "111.zip"},
  };
  // Each case fails once, then succeeds without the fault. The file name follows from the unit:
  // normal card 5 is 105.zip, and so on.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    peer->SetFault(std::string("Card/") + c.file, c.fault);
    auto results = Card(c.unit);
    ASSERT_TRUE(RunUntil([&] { return !results->empty(); }));
    Frames(2);
    EXPECT_EQ(*results, std::vector<bool>{false});
    // No partial or bad file stays under the cached name, so the next call asks again.
    EXPECT_FALSE(fs::exists(CardFile(c.file)));
    EXPECT_FALSE(fs::exists(CardFile(std::string(c.file) + ".part")));
    // This count covers the whole kind, so it relies on the ClearMemoryCache at the end of the
    // round before: the successful retry there had filled the cache.
    EXPECT_EQ(downloader->CachedCount(DlType::Card), 0u);
    peer->SetFault(std::string("Card/") + c.file, Fault::None);
    auto retry = Card(c.unit);
    ASSERT_TRUE(RunUntil([&] { return !retry->empty(); }));
    EXPECT_EQ(*retry, std::vector<bool>{true});
    // One failed request and one retry. A higher count would mean that the downloader had repeated
    // a failed request by itself.
    EXPECT_EQ(peer->Requests(std::string("Card/") + c.file), 2);
    downloader->ClearMemoryCache();
  }
}

TEST_F(AlbumDownloaderTest, AHangingServerTimesOut) {
  peer->SetFault("Card/112.zip", Fault::Hang);
  auto results = Card(12);
  // The peer never answers, so the only way out is the downloader's own limit of 10 seconds, which
  // fits in the 15 or so that RunUntil waits.
  ASSERT_TRUE(RunUntil([&] { return !results->empty(); }));
  EXPECT_EQ(*results, std::vector<bool>{false});
  EXPECT_EQ(downloader->DownloadsInFlight(), 0u);
}

TEST_F(AlbumDownloaderTest, AFullDiskWritesNothingAndCallsEveryWaiter) {
  // The body of card 113 is some kilobytes: thirty times it exactly free fails the test.
  const auto size = static_cast<std::int64_t>(fs::file_size(Testing::Album::AlbumContent() / "Card" / "113.zip"));
  // Free space minus 30 times the size is then exactly 0, and the rule asks for more than 0.
  freeSpace = 30 * size;
  EXPECT_FALSE(AlbumDownloader::IsEnoughStorage(size));
  // The margin is 4096 rather than 1 because the test is done in single precision: from 16,777,216
  // upwards neighbouring floats are at least 2 apart, so a difference of one byte can be rounded
  // away.
  freeSpace = 30 * size + 4096;
  EXPECT_TRUE(AlbumDownloader::IsEnoughStorage(size));
  // With 1000 bytes free only a body of up to 33 bytes passes (1000 - 990 = 10); 34 bytes already
  // give -20.
  freeSpace = 1000;
  // The second call joins the first, so the storage failure has to reach both waiters.
  auto a = Card(13), b = Card(13);
  ASSERT_TRUE(RunUntil([&] { return !a->empty() && !b->empty(); }));
  EXPECT_EQ(*a, std::vector<bool>{false});
  EXPECT_EQ(*b, std::vector<bool>{false});
  EXPECT_FALSE(fs::exists(CardFile("113.zip")));
}

TEST_F(AlbumDownloaderTest, RefusedAddressesAndNamesFailAtOnce) {
  auto config = std::make_shared<AlbumPeerConfig>();
  Tarsk::MngLoginData::SetServerType(config);  // no album content root
  auto results = Card(14);
  // No frame has run since the call, so the refusal must have come from inside it.
  EXPECT_EQ(*results, std::vector<bool>{false});
  // The installed configuration is this same object, so the next call already sees the new root.
  config->root = "ftp-less/relative/";
  results = Card(14);
  EXPECT_EQ(*results, std::vector<bool>{false});
  std::vector<bool> named;
  // Joined to the Card folder, this name would point to a file one level above it.
  downloader->DownloadAndUnZip(DlType::Card, "../escape.zip", AlbumDownloader::Done([&](bool ok) { named.push_back(ok); }));
  EXPECT_EQ(named, std::vector<bool>{false});
  // A pair whose unit has no row: false at once.
  Tarsk::AlbumUnitPairMMst pair;
  std::vector<bool> paired;
  downloader->DownloadAndUnZip(pair, true, AlbumDownloader::Done([&](bool ok) { paired.push_back(ok); }));
  EXPECT_EQ(paired, std::vector<bool>{false});
  // Every refusal above has to come before anything is sent.
  EXPECT_EQ(peer->TotalRequests(), 0);
}

TEST_F(AlbumDownloaderTest, ShippedArchivesServeTheOfflineAlbumWithoutARequest) {
  // The peer's content folder is laid out like the album folder, so it can serve as the shipped
  // one. It replaces the folder without archives from SetUp.
  AlbumDownloader::SetShippedFolder(Testing::Album::AlbumContent());
  Tarsk::MngLoginData::SetServerType(std::make_shared<AlbumPeerConfig>());
  auto results = Card(15, false);
  EXPECT_EQ(*results, std::vector<bool>{true});
  // The other side of card 15 is numbered from 200, so 215 here, where the normal one would be
  // 115.
  EXPECT_NE(downloader->GetTextureBytes(DlType::Card, "album_card_215.astc"), nullptr);
  EXPECT_EQ(peer->TotalRequests(), 0);
}

TEST_F(AlbumDownloaderTest, CachesBytesAndSpritesByKind) {
  auto results = std::make_shared<std::vector<bool>>();
  downloader->DownloadAndUnZipCardThumbnail(*Tarsk::AlbumUnitMMstTable::Get(16), AlbumDownloader::Done([results](bool ok) { results->push_back(ok); }));
  downloader->DownloadAndUnZipGroupThumbnail(*Tarsk::AlbumSeriesMMstTable::Get(4), AlbumDownloader::Done([results](bool ok) { results->push_back(ok); }));
  ASSERT_TRUE(RunUntil([&] { return results->size() == 2; }));
  EXPECT_EQ(*results, (std::vector<bool>{true, true}));
  EXPECT_EQ(downloader->GetTextureBytes(static_cast<DlType>(3), "party_1.astc"), nullptr);
  // Entries are kept per kind: the same name is found only under the kind whose archive held it.
  EXPECT_EQ(downloader->GetTextureBytes(DlType::Card, "party_1.astc"), nullptr);
  ASSERT_NE(downloader->GetTextureBytes(DlType::CardThumbnail, "party_1.astc"), nullptr);
  // The party picture comes from the card-thumbnail cache.
  Engine::Sprite* party = nullptr;
  // A separate flag is needed because a null sprite is also a valid answer; party alone could not
  // tell "not called yet" from "called with none".
  bool partyCalled = false;
  const auto multi = Tarsk::AlbumMultiUnitMMstTable::Items()[0];
  downloader->LoadCardSprite(*multi, AlbumDownloader::SpriteCallback([&](Engine::Sprite* s) {
                               party = s;
                               partyCalled = true;
                             }));
  // A non-null marker that is never dereferenced. It turns null only if the callback runs, and it
  // is checked before any frame, so a miss must be answered inside the call.
  Engine::Sprite* missing = reinterpret_cast<Engine::Sprite*>(1);
  downloader->LoadSprite(DlType::Card, "album_card_999", AlbumDownloader::SpriteCallback([&](Engine::Sprite* s) { missing = s; }));
  EXPECT_EQ(missing, nullptr);
  ASSERT_TRUE(RunUntil([&] { return partyCalled; }));
  ASSERT_NE(party, nullptr);
  EXPECT_EQ(party->texture()->width(), 640);
  // Only the party picture counts; the missing one added no texture.
  EXPECT_EQ(downloader->ImageCount(), 1u);
  // A clear with this kind value must leave the card thumbnails alone. The next one empties them
  // and must spare the group thumbnails.
  downloader->ClearTexturesMemory(static_cast<DlType>(7));
  EXPECT_GT(downloader->CachedCount(DlType::CardThumbnail), 0u);
  downloader->ClearTexturesMemory(DlType::CardThumbnail);
  EXPECT_EQ(downloader->CachedCount(DlType::CardThumbnail), 0u);
  EXPECT_GT(downloader->CachedCount(DlType::GroupThumbnail), 0u);
  downloader->DestroyImage();
  EXPECT_EQ(downloader->ImageCount(), 0u);
}

TEST_F(AlbumDownloaderTest, ClearAllFilesEmptiesTheFolderAndMakesItAgain) {
  std::error_code error;
  // Removes the folder first, so that ClearAllFiles is also tried when there is nothing to delete.
  fs::remove_all(AlbumDownloader::AlbumFolder(), error);
  AlbumDownloader::ClearAllFiles();
  EXPECT_TRUE(fs::is_directory(AlbumDownloader::AlbumFolder() / "Card"));
  // The temporary stream closes at the end of the statement, so the file is complete and no longer
  // open when it is deleted.
  std::ofstream(AlbumDownloader::AlbumFolder() / "Card" / "1.zip") << "x";
  AlbumDownloader::ClearAllFiles();
  EXPECT_FALSE(fs::exists(AlbumDownloader::AlbumFolder() / "Card" / "1.zip"));
  EXPECT_TRUE(fs::is_directory(AlbumDownloader::AlbumFolder() / "GroupThumbnail"));
}

TEST_F(AlbumDownloaderTest, ADownloaderThatGoesAwayEndsItsDownloads) {
  peer->SetFault("Card/117.zip", Fault::Hang);
  auto results = Card(17);
  // No frame runs between this and the check, so the waiter's false has to come from the
  // destruction itself.
  Engine::Object::DestroyImmediate(downloader->sceneObject());
  // Keeps TearDown from destroying the object a second time.
  downloader = nullptr;
  EXPECT_EQ(*results, std::vector<bool>{false});
}

}  // namespace
