// The sample master data of the story, chat, sound and movie tables: every source table loads
// with one row per key, and the ids the rows name exist.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "EngineFixture.h"
#include "tarsk/masterdata/SampleTablesTesting.h"
#include "tarsk/mst/story/ChatItemTables.h"
#include "tarsk/mst/story/ChatTables.h"
#include "tarsk/mst/story/ComicMstTable.h"
#include "tarsk/mst/story/MovieTables.h"
#include "tarsk/mst/story/SoundCueTables.h"
#include "tarsk/mst/story/SoundKeyTables.h"
#include "tarsk/mst/story/StoryReleaseTables.h"
#include "tarsk/mst/story/StoryTables.h"
#include "tarsk/mst/story/SysVoiceTables.h"
#include "tarsk/mst/story/WipeTables.h"

namespace Tarsk {
namespace {

// The tests follow ids from one table into another, so the fixture loads all the tables together
// before each test. They mostly use EXPECT, which carries on after a failure, so one run reports
// every broken row, named by the id streamed after the check.
class StorySampleDataTest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    // The base fixture is set up before any table is loaded.
    EngineTest::SetUp();
    SampleTesting::Load<StoryMstTable, StoryPartMstTable, StoryReleaseMstTable, StoryRewardMstTable, ComicMstTable, ChatMstTable,
            ChatRoomMstTable, ChatChapterMstTable, ChatCharacterMstTable, ChatAttachmentMstTable, ChatStampMstTable,
            ChatRewardMstTable, ChatVoiceKeyMstTable, BgmMstTable, SeMstTable, VoiceMstTable, SoundKeyMstTable,
            VoiceKeyMstTable, SysVoiceKeyMstTable, PartVoiceKeyMstTable, CardSysVoiceMstTable,
            CharacterSysVoiceMstTable, MovieMstTable, MovieKeyMstTable, CommonBgMovieMstTable, WipeMstTable,
            WipePlayListMstTable>();
  }

  // The character ids that rows may name, fixed here rather than read from a table: 101 to 105 and
  // 201 to 205. As a set, it gives a count of 1 for a known id and 0 for another, and compares
  // without regard to row order.
  static std::set<std::uint32_t> Characters() {
    return {101, 102, 103, 104, 105, 201, 202, 203, 204, 205};
  }
};

TEST_F(StorySampleDataTest, StoriesReferToExistingRows) {
  for (const auto& part : StoryPartMstTable::Items()) {
    EXPECT_TRUE(StoryMstTable::Has(part->MasterStoryId())) << part->Id();
    // A reward id stands for a list of reward rows, so the check is that the list has entries, not
    // that a single row exists.
    EXPECT_FALSE(StoryRewardMstTable::GetMstListForId(part->MasterStoryRewardId())->empty()) << part->Id();
    for (std::uint32_t movie : part->MovieIds()) EXPECT_TRUE(MovieMstTable::Has(movie)) << part->Id();
    // A part must have something to play: a scenario, where id 0 means none, or at least one
    // movie. Scenario 0 with one movie passes; scenario 0 with an empty movie list fails.
    EXPECT_TRUE(part->ScenarioId() != 0 || !part->MovieIds().empty()) << part->Id();
    EXPECT_EQ(Characters().count(part->StampCharacterId()), 1u) << part->Id();
  }
  for (const auto& release : StoryReleaseMstTable::Items())
    EXPECT_TRUE(StoryPartMstTable::Has(release->MasterStoryPartId())) << release->MasterStoryPartId();
  // Both groups need at least one main story.
  for (std::uint32_t group : {1u, 2u}) EXPECT_FALSE(StoryMstTable::GetStoryMstList(STORY_TYPE::MAIN, group)->empty());
}

TEST_F(StorySampleDataTest, ChatsReferToExistingRows) {
  std::set<std::int32_t> groups;
  for (const auto& chat : ChatMstTable::Items()) {
    // Character id 0 means that the chat names no chat character, so only other values are looked
    // up.
    if (chat->ChatCharaId() != 0) {
      EXPECT_TRUE(ChatCharacterMstTable::Has(chat->ChatCharaId())) << chat->Id();
    }
    if (chat->Type() == 1) groups.insert(static_cast<std::int32_t>(chat->Category()));
  }
  // The set drops duplicates, so two type 1 chats of the same category still pass. A category with
  // no such chat fails, and so does a value other than 1 or 2.
  EXPECT_EQ(groups, (std::set<std::int32_t>{1, 2}));  // a group chat per group
  for (const auto& room : ChatRoomMstTable::Items()) {
    EXPECT_TRUE(ChatMstTable::Has(room->MasterChatId())) << room->Id();
    EXPECT_FALSE(room->CharaIdList().empty()) << room->Id();
    for (std::uint32_t id : room->CharaIdList()) EXPECT_TRUE(ChatCharacterMstTable::Has(id)) << room->Id();
  }
  // Chapters name their stamps by file name, while the stamp table is looked up by number, so the
  // file names are gathered first.
  std::set<std::string> stamps;
  for (const auto& stamp : ChatStampMstTable::Items()) stamps.insert(stamp->Filename());
  for (const auto& chapter : ChatChapterMstTable::Items()) {
    // A room is looked up by chat id and room id together, so a chapter must name a room of its
    // own chat.
    EXPECT_NE(ChatRoomMstTable::Get(chapter->MasterChatId(), chapter->RoomId()), nullptr) << chapter->Id();
    // StampIdList is checked only for chapters whose AppearStampIdList has entries.
    if (chapter->AppearStampIdList().empty()) continue;
    for (const std::string& stamp : chapter->StampIdList()) EXPECT_EQ(stamps.count(stamp), 1u) << chapter->Id();
  }
  // A chat character has its own id and points to a character through CharacterId; it is the
  // latter that must be one of the ten.
  for (const auto& character : ChatCharacterMstTable::Items())
    EXPECT_EQ(Characters().count(character->CharacterId()), 1u) << character->Id();
}

TEST_F(StorySampleDataTest, RewardsNameExistingChatRows) {
  // Takes the reward interface, so the same check serves story rewards and chat rewards. The type
  // decides which table Value is an id in: the same number means a stamp under CHAT_STAMP and a
  // movie under MOVIE.
  auto check = [](const IRewardMst& reward) {
    switch (reward.Type()) {
      case REWARD_TYPE::CHAT_STAMP: EXPECT_TRUE(ChatStampMstTable::Has(reward.Value())); break;
      case REWARD_TYPE::CHAT_CHAPTER: EXPECT_TRUE(ChatChapterMstTable::Has(reward.Value())); break;
      case REWARD_TYPE::CHAT_ATTACHMENT: EXPECT_TRUE(ChatAttachmentMstTable::Has(reward.Value())); break;
      case REWARD_TYPE::MOVIE: EXPECT_TRUE(MovieMstTable::Has(reward.Value())); break;
      // For other types Value is not looked up, but the amount below must still be above zero.
      default: break;
    }
    EXPECT_GT(reward.Amount(), 0);
  };
  for (const auto& reward : StoryRewardMstTable::Items()) check(*reward);
  for (const auto& reward : ChatRewardMstTable::Items()) check(*reward);
}

TEST_F(StorySampleDataTest, SoundsReferToExistingCues) {
  for (const auto& key : SoundKeyMstTable::Items()) {
    const Sound::SoundId id = key->SoundId();
    // The kind picks the cue table, since the same (id, num) may exist in more than one. Any kind
    // other than BGM and SE is looked up among the voices.
    const bool found = key->SoundType() == SOUND_TYPE::BGM ? BgmMstTable::Has(id.Id, id.Num)
                       : key->SoundType() == SOUND_TYPE::SE ? SeMstTable::Has(id.Id, id.Num)
                                                            : VoiceMstTable::Has(id.Id, id.Num);
    EXPECT_TRUE(found) << key->Key();
  }
  // These keys must be present by name; the loop above only checks the rows that happen to be
  // there.
  for (const char* key : {"Button_Se_Decide00", "Button_Se_Cancel00", "TitleScene_Bgm_Main", "HomeScene_Bgm_Main",
                          "LiveScene_Se_Begin", "Transition_Se_In"})
    EXPECT_TRUE(SoundKeyMstTable::Has(key)) << key;
  for (const auto& key : VoiceKeyMstTable::Items())
    EXPECT_TRUE(VoiceMstTable::Has(key->VoiceId().Id, key->VoiceId().Num)) << key->Key();
  // Card and character lines give a voice id without a number, so the cue meant is the one with
  // number 0.
  for (const auto& line : CardSysVoiceMstTable::Items()) EXPECT_TRUE(VoiceMstTable::Has(line->MasterVoiceId(), 0));
  std::set<std::uint32_t> speakers;
  for (const auto& line : CharacterSysVoiceMstTable::Items()) {
    EXPECT_TRUE(VoiceMstTable::Has(line->MasterVoiceId(), 0)) << line->Id() << "," << line->Num();
    speakers.insert(line->MasterCharacterId());
  }
  // Equality works both ways: each of the ten characters needs at least one line, and no line may
  // belong to another id.
  EXPECT_EQ(speakers, Characters());
  for (const auto& wipe : WipeMstTable::Items()) {
    // Wipes name their sounds by text key. The first loop of this test checks that the sound keys
    // lead to cues, so finding the key is enough here.
    EXPECT_TRUE(SoundKeyMstTable::Has(wipe->ReadySeKey())) << wipe->Id();
    EXPECT_TRUE(SoundKeyMstTable::Has(wipe->WipeSeKey())) << wipe->Id();
  }
  for (const auto& list : WipePlayListMstTable::Items()) {
    // A play list without wipes would pass the loop below unnoticed, so emptiness is checked on
    // its own.
    EXPECT_FALSE(list->WipeIdList().empty());
    for (std::uint32_t id : list->WipeIdList()) EXPECT_TRUE(WipeMstTable::Has(id)) << list->Id();
  }
}

TEST_F(StorySampleDataTest, MoviesReferToExistingRows) {
  for (const auto& key : MovieKeyMstTable::Items()) EXPECT_TRUE(MovieMstTable::Has(key->MasterMovieId())) << key->Key();
  // Fixed keys that must exist whatever other rows the table holds; the loop above has checked
  // that each key's movie exists.
  for (const char* key : {"GachaPlay_CardIn_R", "GachaPlay_CardIn_SR", "GachaPlay_CardIn_UR", "GachaPlay_Serif",
                          "GachaPlay_Serif_Evolution", "Live_Loading", "Group_Render_Truv", "Common_Comic"})
    EXPECT_TRUE(MovieKeyMstTable::Has(key)) << key;
  // A movie with an empty character list passes, as the inner loop then has nothing to check.
  for (const auto& movie : MovieMstTable::Items())
    for (std::uint32_t id : movie->MasterCharacterIdList()) EXPECT_EQ(Characters().count(id), 1u) << movie->Id();
  for (const auto& row : CommonBgMovieMstTable::Items()) EXPECT_TRUE(MovieMstTable::Has(row->MasterMovieId()));
  for (const auto& comic : ComicMstTable::Items()) EXPECT_TRUE(comic->MasterGroupId() == 1 || comic->MasterGroupId() == 2);
}

}  // namespace
}  // namespace Tarsk
