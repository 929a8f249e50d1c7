#include "tests/writers/self_signed_tls_server.hpp"

#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <stdexcept>

namespace vellumark::testing {

namespace {

struct KeyDeleter {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertificateDeleter {
    void operator()(X509* certificate) const { X509_free(certificate); }
};

std::unique_ptr<X509, CertificateDeleter> self_signed_certificate(EVP_PKEY* key) {
    std::unique_ptr<X509, CertificateDeleter> certificate(X509_new());
    // Version value 2 means X.509 v3, as the field counts from zero.
    X509_set_version(certificate.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
    // Valid from a minute ago to an hour ahead, so small clock differences do not reject it.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    // The issuer equals the subject, which makes the certificate self-signed.
    X509_set_issuer_name(certificate.get(), name);
    if (X509_sign(certificate.get(), key, EVP_sha256()) == 0) {
        throw std::runtime_error("cannot sign the test certificate");
    }
    return certificate;
}

}  // namespace

SelfSignedTlsServer::SelfSignedTlsServer() {
    const std::unique_ptr<EVP_PKEY, KeyDeleter> key(EVP_EC_gen("P-256"));
    if (!key) {
        throw std::runtime_error("cannot make a test key");
    }
    const auto certificate = self_signed_certificate(key.get());
    context_ = SSL_CTX_new(TLS_server_method());
    if (context_ == nullptr || SSL_CTX_use_certificate(context_, certificate.get()) != 1 ||
        SSL_CTX_use_PrivateKey(context_, key.get()) != 1) {
        throw std::runtime_error("cannot set up the test TLS server");
    }
    // Created last, because serve uses context_ and can run as soon as a connection is accepted.
    server_ = std::make_unique<LoopbackServer>([this](int socket) { return serve(socket); });
}

SelfSignedTlsServer::~SelfSignedTlsServer() {
    // The server and its handler threads stop before context_ is freed, so no handshake uses a
    // freed context.
    server_.reset();
    SSL_CTX_free(context_);
}

std::string SelfSignedTlsServer::url(std::string_view path) const {
    return "https://127.0.0.1:" + std::to_string(server_->port()) + std::string(path);
}

bool SelfSignedTlsServer::serve(int socket) {
    // Counted before the handshake, so an aborted handshake still counts.
    ++handshakes_;
    SSL* connection = SSL_new(context_);
    SSL_set_fd(connection, socket);
    // The client is expected to give up on the certificate, so the result
    // does not matter.
    SSL_accept(connection);
    SSL_free(connection);
    // Returning true lets LoopbackServer close the socket after the SSL object is gone.
    return true;
}

}  // namespace vellumark::testing
