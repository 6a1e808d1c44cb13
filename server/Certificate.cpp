/*
 * Makes a key and a certificate signed with that same key, and stores both as PEM files. The usual
 * entry checks the folder first and generates a pair when neither file is there; an existing pair
 * is returned as it is, without being opened. Each OpenSSL object is held by a smart pointer, so
 * the exceptions that report failures release what was built so far.
 */
#include "server/Certificate.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <openssl/bn.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>

namespace competition {
namespace {

template <class T, void (*Free)(T*)>
struct Deleter {
  void operator()(T* p) const { Free(p); }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY, EVP_PKEY_free>>;
using CertPtr = std::unique_ptr<X509, Deleter<X509, X509_free>>;
using BigNumPtr = std::unique_ptr<BIGNUM, Deleter<BIGNUM, BN_free>>;
using ExtPtr = std::unique_ptr<X509_EXTENSION, Deleter<X509_EXTENSION, X509_EXTENSION_free>>;

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error("certificate: " + what); }

bool IsAddress(const std::string& name) {
  // Sixteen bytes hold an IPv6 address, the larger of the two forms; the parsed bytes themselves
  // are not used.
  unsigned char buf[16];
  return inet_pton(AF_INET, name.c_str(), buf) == 1 || inet_pton(AF_INET6, name.c_str(), buf) == 1;
}

void AddExtension(X509* cert, int nid, const std::string& value) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  // The certificate is passed as both issuer and subject because it signs itself. Key identifiers
  // are worked out from this context, so the public key must be set before they are added.
  X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
  ExtPtr ext(X509V3_EXT_conf_nid(nullptr, &ctx, nid, value.c_str()));
  if (!ext || !X509_add_ext(cert, ext.get(), -1)) Fail("cannot add the extension " + value);
}

// Writes through a file of the given mode, then moves it into place, so a crash leaves no half file.
template <class WriteFn>
void WritePem(const std::string& path, mode_t mode, WriteFn write) {
  // The temporary file sits beside its target, so the rename stays within one file system and can
  // replace the target in one step.
  const std::string temp = path + ".tmp";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, mode);
  if (fd < 0) Fail("cannot write " + temp);
  FILE* f = ::fdopen(fd, "w");
  if (!f) {
    ::close(fd);
    Fail("cannot write " + temp);
  }
  // From here `f` owns the descriptor. fclose comes first in the test below so that it runs even
  // after a failed write, and its result counts because buffered data may only reach the disk
  // then.
  const bool ok = write(f) == 1;
  if (std::fclose(f) != 0 || !ok) Fail("cannot write " + temp);
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  if (ec) Fail("cannot move " + temp + " to " + path + ": " + ec.message());
}

}  // namespace

void WriteSelfSignedCertificate(const std::string& certFile, const std::string& keyFile,
                                const std::vector<std::string>& names) {
  if (names.empty()) Fail("no host name given");
  KeyPtr key(EVP_EC_gen("P-256"));
  if (!key) Fail("cannot make a key");
  CertPtr cert(X509_new());
  if (!cert) Fail("out of memory");
  // Versions are numbered from zero, so 2 means X.509 v3, the version that allows extensions.
  X509_set_version(cert.get(), 2);

  unsigned char serial[16];
  if (RAND_bytes(serial, sizeof serial) != 1) Fail("no random serial number");
  serial[0] &= 0x7f;  // positive
  BigNumPtr bn(BN_bin2bn(serial, sizeof serial, nullptr));
  if (!bn || !BN_to_ASN1_INTEGER(bn.get(), X509_get_serialNumber(cert.get()))) Fail("cannot set the serial number");

  // Validity begins an hour ago, so a client whose clock runs slightly behind does not see a
  // certificate from the future.
  X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert.get()), 10L * 365 * 24 * 3600);
  X509_set_pubkey(cert.get(), key.get());
  X509_NAME* subject = X509_get_subject_name(cert.get());
  const std::string& cn = names.front();
  X509_NAME_add_entry_by_txt(subject, "O", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>("competition-server"),
                             -1, -1, 0);
  X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(cn.c_str()), -1,
                             -1, 0);
  // Issuer and subject must match in a self-signed certificate, so the subject is completed before
  // it is copied.
  X509_set_issuer_name(cert.get(), subject);

  std::string alt;
  for (const std::string& n : names) alt += (alt.empty() ? "" : ",") + std::string(IsAddress(n) ? "IP:" : "DNS:") + n;
  AddExtension(cert.get(), NID_basic_constraints, "critical,CA:TRUE");
  AddExtension(cert.get(), NID_subject_key_identifier, "hash");
  // Refers to the subject key identifier, which therefore has to be added before it.
  AddExtension(cert.get(), NID_authority_key_identifier, "keyid:always");
  AddExtension(cert.get(), NID_ext_key_usage, "serverAuth");
  AddExtension(cert.get(), NID_subject_alt_name, alt);
  // The signature covers all the fields above, so anything changed after this would make it
  // invalid.
  if (X509_sign(cert.get(), key.get(), EVP_sha256()) == 0) Fail("cannot sign");

  // If the second write fails, the key is left alone in the folder, and the next EnsureCertificate
  // reports the incomplete pair.
  WritePem(keyFile, 0600, [&](FILE* f) {
    return PEM_write_PrivateKey(f, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
  });
  WritePem(certFile, 0644, [&](FILE* f) { return PEM_write_X509(f, cert.get()); });
}

CertificateFiles EnsureCertificate(const std::string& dir) {
  namespace fs = std::filesystem;
  CertificateFiles files{(fs::path(dir) / "server-cert.pem").string(), (fs::path(dir) / "server-key.pem").string()};
  std::error_code ec;
  const bool haveCert = fs::exists(files.cert, ec);
  const bool haveKey = fs::exists(files.key, ec);
  if (haveCert && haveKey) return files;
  if (haveCert || haveKey)
    Fail("found only one of " + files.cert + " and " + files.key + "; remove it to make a new pair");
  WriteSelfSignedCertificate(files.cert, files.key, {"localhost", "127.0.0.1", "::1"});
  files.created = true;
  return files;
}

}  // namespace competition
