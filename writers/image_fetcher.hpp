#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "writers/download_limits.hpp"
#include "writers/http_get.hpp"

namespace vellumark {

// What fetching one address gave: its whole body in a temporary file of the
// images folder, or why not.
struct FetchedImage {
    std::string body_path;  // empty on failure
    std::string failure;
};

// Fetches image addresses into temporary files of one folder, several at once
// within the limits, through a curl multi handle that is driven on the
// caller's thread: whenever it announces an address, takes one, or waits
// for one. Addresses announced ahead are fetched in the order announced,
// retried after a 429 or 503 answer whose Retry-After is 0 to 30 seconds
// (twice at most), and kept until taken. Nothing is started before the first
// address is taken, so the folder need only exist from then on.
class ImageFetcher {
public:
    ImageFetcher(std::string folder, std::string user_agent, const DownloadLimits& limits,
                 std::function<void()> keep_responsive);
    ~ImageFetcher();  // ends what runs and removes every file not taken
    ImageFetcher(const ImageFetcher&) = delete;
    ImageFetcher& operator=(const ImageFetcher&) = delete;

    // Announces an address that will be taken later; one already announced
    // changes nothing.
    void fetch_ahead(const std::string& address);
    // Announced addresses not taken yet.
    std::size_t announced() const { return entries_.size(); }
    // Hands the address's result over, fetching it first or waiting for it;
    // the caller then owns the body file. While it waits, `keep_responsive`
    // is called every 10 milliseconds or so.
    FetchedImage take(const std::string& address);

private:
    using Clock = std::chrono::steady_clock;
    enum class State { QUEUED, RUNNING, RETRY_WAIT, DONE };
    struct Entry {
        std::string address;
        std::string host;
        State state = State::QUEUED;
        bool wanted = false;  // the caller waits for it
        int retries = 0;
        Clock::time_point retry_at;
        std::unique_ptr<HttpGet> get;
        std::size_t body_bytes = 0;
        FetchedImage result;
    };

    void pump();
    void start_ready();
    void start(Entry& entry);
    void stop(Entry& entry);
    void finish(Entry& entry, int curl_result);
    void fail(Entry& entry, std::string failure);
    void wait_a_moment();
    bool may_start_ahead() const;
    std::string body_path(const Entry& entry) const;

    std::string folder_;
    std::string user_agent_;
    DownloadLimits limits_;
    std::function<void()> keep_responsive_;
    void* multi_ = nullptr;  // CURLM
    bool taking_started_ = false;
    std::unordered_map<std::string, Entry> entries_;
    std::deque<Entry*> order_;  // the wanted one first, then as announced
    std::unordered_map<std::string, int> running_per_host_;
    int running_ = 0;
    Clock::time_point last_kept_responsive_;
};

}  // namespace vellumark
