/*
 * Pins how manifest fields reach the per-file records, and how a sound file's identifier is taken
 * apart again into type and bundle name. The records are made directly from hand-filled manifests,
 * with no database involved.
 */
#include "tarsk/assets/TarskMediaRecords.h"

#include <gtest/gtest.h>

namespace {

using namespace Tarsk::Downloads;
using namespace Parvelin::Downloads::Media;

TEST(TarskMediaRecords, SoundRecordNamesEachFileByItsSuffix) {
  // Fields are filled sparsely, so a hash or size landing in the wrong file record shows up.
  TarskSoundManifest m;
  m.m_identifier = "bgm/live/song_01";
  m.m_name = "bgm/song_01";
  m.m_hash = "bank";
  m.m_acbHash = "acb";
  m.m_acbSize = 10;
  m.m_acbPrimaryPartHash = "acbP";
  m.m_acbSecondaryPartSize = 1;
  m.m_enableSplit = true;
  m.m_labels = {"live"};
  const TarskSoundRecord r(m);
  EXPECT_EQ(r.CueSheet(), "song_01");
  EXPECT_EQ(r.Acb().Identifier(), "bgm/live/song_01_acb");
  EXPECT_EQ(r.Acb().Hash(), "acb");
  EXPECT_EQ(r.Acb().Size(), 10);
  EXPECT_EQ(r.AcbPrimaryPart().Identifier(), "bgm/live/song_01_acbPrimaryPart");
  EXPECT_EQ(r.AcbPrimaryPart().Hash(), "acbP");
  EXPECT_EQ(r.AcbSecondaryPart().Size(), 1);
  // No awb field was set, yet the record still exists and has its identifier.
  EXPECT_EQ(r.AwbSecondaryPart().Identifier(), "bgm/live/song_01_awbSecondaryPart");
  EXPECT_EQ(r.AwbPrimaryPart().Name(), "bgm/song_01");
  // The awb size was left unset; a bank has an awb when that size is above zero.
  EXPECT_FALSE(r.HasAwb());
  EXPECT_FALSE(r.IsInclude());
  EXPECT_TRUE(r.EnableSplit());
  EXPECT_EQ(r.Labels(), std::vector<std::string>{"live"});
}

TEST(TarskMediaRecords, MovieRecordNamesEachFileByItsSuffix) {
  TarskMovieManifest m;
  m.m_identifier = "mv/op";
  m.m_name = "movie/op";
  m.m_usmSize = 7;
  m.m_usmSecondaryPartHash = "s";
  TarskMovieRecord r(m);
  EXPECT_EQ(r.Usm().Identifier(), "mv/op_usm");
  EXPECT_EQ(r.Usm().Size(), 7);
  EXPECT_EQ(r.UsmPrimaryPart().Identifier(), "mv/op_usmPrimaryPart");
  EXPECT_EQ(r.UsmSecondaryPart().Hash(), "s");
  EXPECT_FALSE(r.HasLocal());
  // The flag is the record's only mutable state, which is why this record, unlike the sound one,
  // is not const.
  r.SetHasLocal(true);
  EXPECT_TRUE(r.HasLocal());
}

// One identifier with the type and the bundle name expected from it.
struct TypeCase {
  const char* id;
  SoundFileType type;
  const char* bundle;
};

TEST(SoundFileTypeUtility, SuffixesGiveTypeAndBundleName) {
  const TypeCase cases[] = {
      {"a/b_acb", SoundFileType::Acb, "a/b"},
      {"a/b_acbPrimaryPart", SoundFileType::AcbPrimaryPart, "a/b"},
      {"a/b_acbSecondaryPart", SoundFileType::AcbSecondaryPart, "a/b"},
      {"a/b_awb", SoundFileType::Awb, "a/b"},
      {"a/b_awbPrimaryPart", SoundFileType::AwbPrimaryPart, "a/b"},
      {"a/b_awbSecondaryPart", SoundFileType::AwbSecondaryPart, "a/b"},
      {"a/b_usm", SoundFileType::Unknown, "a/b_usm"},
      {"", SoundFileType::Unknown, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SoundFileTypeUtility::GetFileType(c.id), c.type) << c.id;
    EXPECT_EQ(SoundFileTypeUtility::GetBundleName(c.id), c.bundle) << c.id;
  }
  // The number picks the part and the type picks the family: 1 is the primary part and 2 the
  // secondary, even when starting from another part.
  EXPECT_EQ(SoundFileTypeUtility::GetVariant(SoundFileType::AwbSecondaryPart, 1), SoundFileType::AwbPrimaryPart);
  EXPECT_EQ(SoundFileTypeUtility::GetVariant(SoundFileType::Acb, 2), SoundFileType::AcbSecondaryPart);
  // A number that names no part gives the whole file.
  EXPECT_EQ(SoundFileTypeUtility::GetVariant(SoundFileType::Awb, 5), SoundFileType::Awb);
  // Unknown is treated as belonging to the acb family.
  EXPECT_EQ(SoundFileTypeUtility::GetVariant(SoundFileType::Unknown, 1), SoundFileType::AcbPrimaryPart);
  // Without a slash the whole identifier is the cue sheet name.
  EXPECT_EQ(SoundFileDataUtility::GetCueSheetName("se"), "se");
}

}  // namespace
