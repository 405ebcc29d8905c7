/*
 * Builds a self-signed certificate and its private key in memory with OpenSSL and returns both as
 * PEM text. MakeTestCertificate fills one X509 object step by step and signs it last, because the
 * signature covers the fields set before it. The key, certificate, extensions and PEM buffers sit
 * in unique_ptrs, so a failed check can throw at any step without leaking them.
 */
#include "peers/room/TestCertificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <functional>
#include <memory>
#include <stdexcept>

namespace Testing {

namespace {

template <class T, void (*Free)(T*)>
struct OpenSslFree {
  void operator()(T* p) const { Free(p); }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, OpenSslFree<EVP_PKEY, EVP_PKEY_free>>;
using CertPtr = std::unique_ptr<X509, OpenSslFree<X509, X509_free>>;
using ExtPtr = std::unique_ptr<X509_EXTENSION, OpenSslFree<X509_EXTENSION, X509_EXTENSION_free>>;
using BioPtr = std::unique_ptr<BIO, OpenSslFree<BIO, BIO_free_all>>;

void TestCertificateCheck(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string("test certificate: ") + what);
}

std::string TestCertificatePem(const std::function<int(BIO*)>& write) {
  BioPtr bio(BIO_new(BIO_s_mem()));
  TestCertificateCheck(bio && write(bio.get()) == 1, "writing PEM");
  char* data = nullptr;
  // The pointer leads into the BIO's own buffer, which has no terminating null, so the text is
  // copied by its length before the BIO is freed on return.
  const long size = BIO_get_mem_data(bio.get(), &data);
  return std::string(data, static_cast<std::size_t>(size));
}

void TestCertificateExtension(X509* cert, int nid, const std::string& value) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  // The certificate is passed as both issuer and subject because it signs itself.
  X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
  ExtPtr ext(X509V3_EXT_conf_nid(nullptr, &ctx, nid, value.c_str()));
  TestCertificateCheck(ext && X509_add_ext(cert, ext.get(), -1) == 1, "adding an extension");
}

}  // namespace

TestCertificate MakeTestCertificate(const std::string& hostName) {
  KeyPtr key(EVP_EC_gen("P-256"));
  TestCertificateCheck(key != nullptr, "making the key");
  CertPtr cert(X509_new());
  TestCertificateCheck(cert != nullptr, "making the certificate");
  // X.509 versions count from zero: 2 means version 3, the one that allows extensions.
  X509_set_version(cert.get(), 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1);
  // Starting a minute in the past tolerates a peer whose clock runs slightly behind.
  X509_gmtime_adj(X509_getm_notBefore(cert.get()), -60);
  X509_gmtime_adj(X509_getm_notAfter(cert.get()), 24 * 3600);
  TestCertificateCheck(X509_set_pubkey(cert.get(), key.get()) == 1, "setting the key");
  // This name belongs to the certificate: it is edited in place and must not be freed here.
  X509_NAME* name = X509_get_subject_name(cert.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(hostName.c_str()), -1, -1, 0);
  X509_set_issuer_name(cert.get(), name);
  TestCertificateExtension(cert.get(), NID_basic_constraints, "critical,CA:TRUE");
  TestCertificateExtension(cert.get(), NID_subject_alt_name, "DNS:" + hostName);
  // X509_sign returns the signature's length, not 1, hence the test for a positive value.
  TestCertificateCheck(X509_sign(cert.get(), key.get(), EVP_sha256()) > 0, "signing");
  TestCertificate out;
  out.certificatePem = TestCertificatePem([&](BIO* b) { return PEM_write_bio_X509(b, cert.get()); });
  out.privateKeyPem = TestCertificatePem([&](BIO* b) { return PEM_write_bio_PrivateKey(b, key.get(), nullptr, nullptr, 0, nullptr, nullptr); });
  return out;
}

}  // namespace Testing
