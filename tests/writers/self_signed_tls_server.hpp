#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <string_view>

#include "tests/writers/loopback_server.hpp"

struct ssl_ctx_st;

namespace vellumark::testing {

// A TLS server on loopback whose certificate for 127.0.0.1 is made up on the
// spot and signed by itself, so no trusted authority vouches for it. It only
// runs the handshake.
class SelfSignedTlsServer {
public:
    SelfSignedTlsServer();
    ~SelfSignedTlsServer();
    std::string url(std::string_view path) const;
    int handshakes_started() const { return handshakes_; }

private:
    bool serve(int socket);

    ssl_ctx_st* context_ = nullptr;
    std::atomic<int> handshakes_{0};
    std::unique_ptr<LoopbackServer> server_;
};

}  // namespace vellumark::testing
