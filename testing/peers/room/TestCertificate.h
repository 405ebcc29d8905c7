#pragma once
// A self-signed certificate made at run time for a loopback server speaking TLS: an EC P-256
// key and an X.509 certificate for one DNS host name (subject alternative name), valid for a
// day, in PEM. Throws std::runtime_error when OpenSSL cannot make it.

#include <string>

namespace Testing {

struct TestCertificate {
  std::string certificatePem;
  std::string privateKeyPem;
};

TestCertificate MakeTestCertificate(const std::string& hostName);

}  // namespace Testing
