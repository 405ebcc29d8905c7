#include "mirqgamelib/Payment.h"

#include <gtest/gtest.h>

#include "mirqgamelib/SystemInfo.h"
#include "mirqgamelib/testing/ScriptedGameLib.h"
#include "system/Exceptions.h"
#include "system/Statics.h"

namespace {

using MirqGameLib::DesktopPayment;
using MirqGameLib::Payment;
using MirqGameLib::SigningSettings;

TEST(PaymentTest, HmacMatchesTheReferenceVector) {
  // RFC 4231, test case 2.
  EXPECT_EQ(DesktopPayment::HmacSha256Hex("Jefe", "what do ya want for nothing?"),
            "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
}

TEST(PaymentTest, TheStandInSignsUnderTheSettingKeyAndTheResetRestoresTheBuiltInOne) {
  const std::string builtIn = SigningSettings::Key();
  ASSERT_EQ(builtIn.size(), SigningSettings::KeySize);
  EXPECT_EQ(Payment::sign("abc"), DesktopPayment::HmacSha256Hex(builtIn, "abc"));
  EXPECT_FALSE(Payment::isAuthorized());

  const std::string other(32, 'k');
  SigningSettings::SetKey(other);
  EXPECT_EQ(Payment::sign("abc"), DesktopPayment::HmacSha256Hex(other, "abc"));
  EXPECT_THROW(SigningSettings::SetKey("short"), System::ArgumentException);
  EXPECT_THROW(SigningSettings::SetKey(std::string(33, 'k')), System::ArgumentException);
  EXPECT_EQ(SigningSettings::Key(), other);

  System::Statics::ResetAll();
  EXPECT_EQ(SigningSettings::Key(), builtIn);
}

TEST(PaymentTest, AnInstalledImplementationTakesOverUntilClearedAgain) {
  auto fake = std::make_shared<MirqGameLib::Testing::ScriptedGameLib>();
  Payment::SetImplementation(fake);
  Payment::authorize("{}", nullptr, nullptr);
  EXPECT_TRUE(Payment::isAuthorized());
  EXPECT_EQ(fake->CountOf("authorize"), 1);
  Payment::SetImplementation(nullptr);
  EXPECT_FALSE(Payment::isAuthorized());
  EXPECT_EQ(Payment::sign("x").size(), 64u);
}

TEST(SystemInfoTest, DesktopValuesUntilReplaced) {
  EXPECT_FALSE(MirqGameLib::SystemInfo::deviceModel().empty());
  MirqGameLib::SystemInfo::Set({"Pixel 9", "Android OS 15 / API-35", "15"});
  EXPECT_EQ(MirqGameLib::SystemInfo::deviceModel(), "Pixel 9");
  EXPECT_EQ(MirqGameLib::SystemInfo::operatingSystem(), "Android OS 15 / API-35");
  EXPECT_EQ(MirqGameLib::SystemInfo::osVersion(), "15");
  MirqGameLib::SystemInfo::Restore();
  EXPECT_EQ(MirqGameLib::SystemInfo::osVersion(), MirqGameLib::SystemInfo::ReadDesktop().osVersion);
}

}  // namespace
