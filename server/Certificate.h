#pragma once
// A self-signed certificate for the server, made with OpenSSL: an ECDSA P-256 key and a certificate
// for the given host names and addresses, valid for ten years. The game trusts the certificate file
// itself.

#include <string>
#include <vector>

namespace competition {

// Writes the certificate and its private key as PEM (the key readable by its owner only). Names that
// parse as IPv4 or IPv6 addresses become IP entries, the others DNS entries. Throws std::runtime_error.
void WriteSelfSignedCertificate(const std::string& certFile, const std::string& keyFile,
                                const std::vector<std::string>& names);

struct CertificateFiles {
  std::string cert;
  std::string key;
  bool created = false;
};

// "server-cert.pem" and "server-key.pem" in the folder, made for localhost, 127.0.0.1 and ::1 when
// neither exists. One without the other is an error rather than a silent replacement.
CertificateFiles EnsureCertificate(const std::string& dir);

}  // namespace competition
