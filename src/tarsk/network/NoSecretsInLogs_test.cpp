// After every test of this program has run: no log line written during a transport test
// holds a secret (the body key, the signature secret, the signing key), a token of a test or
// a secret value of a test's request.
#include <gtest/gtest.h>

#include "mirqgamelib/Payment.h"
#include "tarsk/network/NetworkSecrets.h"
#include "tarsk/network/testing/TransportTest.h"

namespace {

class NoSecretsInLogs final : public ::testing::Environment {
 public:
  void SetUp() override {
    m_Secrets = {std::string(Tarsk::Network::NetworkSecrets::BodyKey().View()),
                 std::string(Tarsk::Network::NetworkSecrets::SignatureSecret().View()),
                 MirqGameLib::SigningSettings::Key(),
                 // Tokens the tests put into answers.
                 "tok-9f8e7d6c5b4a", "PB-1234",
                 // The predecessor-title password and the dummy-login UUID the call tests send.
                 "pw-Zq81-secret", "5f0c2a9e-1b7d-4c3a-9e51-77d2a0c4e8b1"};
  }
  void TearDown() override {
    const auto lines = Tarsk::Network::Doubles::LogWatch::All();
    for (const auto& line : lines)
      for (const auto& secret : m_Secrets) EXPECT_EQ(line.find(secret), std::string::npos) << "a secret in: " << line;
  }

 private:
  std::vector<std::string> m_Secrets;
};

[[maybe_unused]] ::testing::Environment* const s_environment = ::testing::AddGlobalTestEnvironment(new NoSecretsInLogs);

}  // namespace
