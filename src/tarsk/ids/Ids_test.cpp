/*
 * Pins the key tables and the motion sequence enum to their expected sizes, positions and
 * spellings. Adding, removing or reordering a key makes a check here fail, so an intended change
 * to a table needs these numbers updated with it. The enum test also covers lookups in both
 * directions, between numbers and names.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>

#include "tarsk/ids/DialogId.h"
#include "tarsk/ids/LiveSkeletonMotionSequenceKey.h"
#include "tarsk/ids/MovieKey.h"

namespace Tarsk {
namespace {

template <class Keys>
std::size_t CountWithPrefix(const Keys& keys, std::string_view prefix) {
  // substr stops at the end of a short key, so a key shorter than the prefix compares unequal
  // instead of throwing.
  return static_cast<std::size_t>(
      std::count_if(keys.begin(), keys.end(), [prefix](std::string_view k) { return k.substr(0, prefix.size()) == prefix; }));
}

TEST(DialogId, ThreeHundredTwentyDistinctKeysInDeclarationOrder) {
  const auto& all = DialogId::All;
  EXPECT_EQ(all.size(), 320u);
  // A set drops repeats, so equal sizes prove that no key occurs twice.
  EXPECT_EQ(std::set<std::string_view>(all.begin(), all.end()).size(), all.size());
  EXPECT_EQ(all.front(), "ErrorStay");
  EXPECT_EQ(all[3], "NetworkError_Retry");
  EXPECT_EQ(all.back(), "GameClose_Information_Rights");
  EXPECT_EQ(DialogId::NetworkError_Title, "NetworkError_Title");
  // The spelling of this key is part of what is checked, so the constant and its text must change
  // together.
  EXPECT_EQ(DialogId::SerialCcode_ExcludedItem, "SerialCcode_ExcludedItem");
  EXPECT_EQ(CountWithPrefix(all, "ParvelenErrorCode_"), 9u);
  EXPECT_EQ(CountWithPrefix(all, "Function_Lock_"), 4u);
  EXPECT_EQ(CountWithPrefix(all, "GameClose_"), 7u);
}

TEST(MovieKey, ThirtyThreeKeysByIndex) {
  const auto& all = MovieKey::All;
  // Asserted, not just expected, because the checks below index up to 32 and must not run on a
  // shorter table.
  ASSERT_EQ(all.size(), 33u);
  EXPECT_EQ(std::set<std::string_view>(all.begin(), all.end()).size(), all.size());
  EXPECT_EQ(all[0], "Live_Bg_Truv");
  EXPECT_EQ(all[13], "Group_Render_Valdu");
  EXPECT_EQ(all[24], "Common_Gps");
  EXPECT_EQ(all[32], "GachaPlay_Serif_Evolution");
  EXPECT_EQ(MovieKey::GachaPlay_CardIn_UR, "GachaPlay_CardIn_UR");
}

TEST(LiveSkeletonMotionSequenceKey, NamesNumbersAndComparer) {
  using Key = LiveSkeletonMotionSequenceKey;
  namespace Ext = LiveSkeletonMotionSequenceKeyExtensions;
  EXPECT_EQ(Ext::GetString(Key::InputFlick), "InputFlick");
  EXPECT_EQ(Ext::GetString(Key::CoopDisconnect), "CoopDisconnect");
  // The last key is 16, so 17 and -1 probe just outside both ends of the range.
  EXPECT_EQ(Ext::GetString(static_cast<Key>(17)), "");
  EXPECT_EQ(Ext::GetString(static_cast<Key>(-1)), "");
  EXPECT_EQ(Ext::FirstEnumOrDefault("InputLongPressEnd"), Key::InputLongPressEnd);
  // Wrong case, empty text and a trailing space all fall back to LiveStandby, showing that names
  // are matched exactly.
  EXPECT_EQ(Ext::FirstEnumOrDefault("inputflick"), Key::LiveStandby);
  EXPECT_EQ(Ext::FirstEnumOrDefault(""), Key::LiveStandby);
  EXPECT_EQ(Ext::FirstEnumOrDefault("InputFlick "), Key::LiveStandby);
  EXPECT_EQ(static_cast<int>(Key::LiveFailure), 14);
  EXPECT_EQ(LiveSkeletonMotionSequenceKeyInfo::Length, 17);
  EXPECT_EQ(LiveSkeletonMotionSequenceKeyInfo::First, 0);
  EXPECT_EQ(LiveSkeletonMotionSequenceKeyInfo::Last, 16);
  const LiveSkeletonMotionSequenceKeyComparer comparer;
  EXPECT_TRUE(comparer.Equals(Key::InputSync, static_cast<Key>(7)));
  EXPECT_FALSE(comparer.Equals(Key::InputSync, Key::InputSkill));
  // The hash code is expected to be the key's own number.
  EXPECT_EQ(comparer.GetHashCode(Key::InputSkill), 8);
}

}  // namespace
}  // namespace Tarsk
