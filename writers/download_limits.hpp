#pragma once

#include <cstddef>

#include "writers/http_get.hpp"

namespace vellumark {

// How the images of one run are fetched.
struct DownloadLimits {
    HttpGetLimits request;
    int max_transfers = 8;
    int max_per_host = 4;
    // Started for posts the run has not reached yet, and not yet used.
    std::size_t ahead_addresses = 64;
    std::size_t ahead_bytes = std::size_t{256} * 1024 * 1024;

    // One download at a time, each started when the run meets its address:
    // what the concurrent downloads must be indistinguishable from.
    static DownloadLimits one_at_a_time() {
        DownloadLimits limits;
        limits.max_transfers = 1;
        limits.max_per_host = 1;
        limits.ahead_addresses = 0;
        limits.ahead_bytes = 0;
        return limits;
    }
};

}  // namespace vellumark
