/*
 * Pins the names TarskManifestPath gives, alone and below an entry point's root, and its refusal
 * of malformed hashes.
 */
#include "tarsk/loader/TarskManifestPath.h"

#include <gtest/gtest.h>

#include "system/Exceptions.h"
#include "tarsk/loader/LoaderConst.h"

namespace {

TEST(TarskManifestPathTest, TheBundleIsNamedByItsVersionFolder) {
  const auto path = Tarsk::TarskManifestPath::Make({"manifest_{0}"},
                                                   Parvelin::FilePathFormat("{0}/{1}/{2}.bundle", Tarsk::LoaderConst::PlatformNames()));
  // Mixed case lets the expected path tell the two uses of the hash apart: lower-cased in the
  // folder, unchanged in the file name.
  const std::string hash = "0123456789ABCDEF0123456789abcdef";
  // The folder carries the normalised hash text, the format's {2} the text as given.
  EXPECT_EQ(path.GetManifestName("Android", hash),
            "Android/manifest_0123456789abcdef0123456789abcdef/0123456789ABCDEF0123456789abcdef.bundle");
  EXPECT_EQ(path.GetManifestName("IPhonePlayer", hash).substr(0, 4), "iOS/");
  const Parvelin::EntryPoint entry(std::make_shared<Parvelin::InputUrlPath>("https://cdn.test/app"), path);
  EXPECT_EQ(entry.GetManifest("Android", hash),
            "https://cdn.test/app/Android/manifest_0123456789abcdef0123456789abcdef/0123456789ABCDEF0123456789abcdef.bundle");
  // The third text has 32 characters but ends in g, which is no hexadecimal digit.
  for (const char* bad : {"", "0123", "0123456789abcdef0123456789abcdeg"})
    EXPECT_THROW(path.GetManifestName("Android", bad), System::FormatException) << bad;
}

}  // namespace
