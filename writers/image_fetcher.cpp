/*
 * Drives ImageFetcher's curl multi handle on the caller's thread. Each announced address becomes
 * an Entry in entries_, and order_ holds pointers to those entries, with the wanted one first and
 * the others in announcement order. take() marks its entry wanted, then pumps and waits until that
 * entry is DONE. pump() hands finished transfers to finish(), fails transfers that have run past
 * their time bounds, and then lets start_ready() begin queued or due retries within the total,
 * per-host and ahead limits. Nothing starts until the first take() sets taking_started_.
 */
#include "writers/image_fetcher.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "base/file_system.hpp"
#include "base/text.hpp"
#include "writers/md5.hpp"

namespace vellumark {

namespace {

// A window that handles its events this often feels immediate.
constexpr auto KEEP_RESPONSIVE_EVERY = std::chrono::milliseconds(10);
// Each entry is retried at most twice, so an address gets at most three requests.
constexpr int MAX_RETRIES = 2;
constexpr int MAX_RETRY_AFTER_SECONDS = 30;

// Turns a refused multi option into std::runtime_error with libcurl's message; the constructor
// catches it to release the multi handle.
template <typename Value>
void set_multi_option(CURLM* multi, CURLMoption option, Value value) {
    const CURLMcode result = curl_multi_setopt(multi, option, value);
    if (result != CURLM_OK) {
        throw std::runtime_error(curl_multi_strerror(result));
    }
}

// The host name the per-host limit counts by: between "://" and the path,
// without user information and port, in lower case.
std::string host_of(std::string_view address) {
    const auto scheme_end = address.find("://");
    std::string_view rest = scheme_end == std::string_view::npos ? address : address.substr(scheme_end + 3);
    rest = rest.substr(0, rest.find_first_of("/?#"));
    const auto at = rest.rfind('@');
    if (at != std::string_view::npos) {
        rest = rest.substr(at + 1);
    }
    // A bracketed IPv6 host with no port ends in ']', so its colons are kept; with "[::1]:80" only
    // ":80" is cut. With no ':' at all, rfind gives npos and the whole host stays.
    if (!rest.ends_with(']')) {
        rest = rest.substr(0, rest.rfind(':'));
    }
    return text::to_lower(rest);
}

// Seconds to wait before asking again, when the answer asks for a wait this
// program is willing to make: a 429 or 503 whose Retry-After is a whole
// number of seconds from 0 to 30. An HTTP date is not.
std::optional<int> retry_after_seconds(const HttpGet::Outcome& outcome) {
    // Only these two statuses can lead to a retry; any other failure is final.
    if (outcome.status != 429 && outcome.status != 503) {
        return std::nullopt;
    }
    const std::string_view value = outcome.retry_after;
    if (value.empty() ||
        !std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    // Leading zeros are dropped, so "0005" counts as 5; when every digit is '0', find_first_not_of
    // gives npos, min clamps it to the size, and the empty result means 0.
    const std::string_view significant = value.substr(std::min(value.find_first_not_of('0'), value.size()));
    // Three or more significant digits means at least 100, which is over the 30-second cap; this
    // also keeps stoi away from numbers too large for an int.
    if (significant.size() > 2) {
        return std::nullopt;
    }
    const int seconds = significant.empty() ? 0 : std::stoi(std::string(significant));
    return seconds <= MAX_RETRY_AFTER_SECONDS ? std::optional<int>(seconds) : std::nullopt;
}

}  // namespace

ImageFetcher::ImageFetcher(std::string folder, std::string user_agent, const DownloadLimits& limits,
                           std::function<void()> keep_responsive)
    : folder_(std::move(folder)),
      user_agent_(std::move(user_agent)),
      limits_(limits),
      keep_responsive_(std::move(keep_responsive)),
      last_kept_responsive_(Clock::now()) {
    multi_ = curl_multi_init();
    if (multi_ == nullptr) {
        throw std::runtime_error("cannot start HTTP requests");
    }
    // A throwing constructor runs no destructor, so the multi handle is released here before
    // rethrowing.
    try {
        set_multi_option(multi_, CURLMOPT_MAX_TOTAL_CONNECTIONS, static_cast<long>(limits_.max_transfers));
        set_multi_option(multi_, CURLMOPT_MAX_HOST_CONNECTIONS, static_cast<long>(limits_.max_per_host));
    } catch (...) {
        curl_multi_cleanup(multi_);
        throw;
    }
}

// Each easy handle leaves the multi handle before its HttpGet is destroyed. Entries past QUEUED
// may still have a body file, which is removed; taken entries were already erased from entries_,
// so files now owned by callers are left alone.
ImageFetcher::~ImageFetcher() {
    for (auto& [address, entry] : entries_) {
        if (entry.get) {
            curl_multi_remove_handle(multi_, entry.get->handle());
            entry.get.reset();
        }
        if (entry.state != State::QUEUED) {
            remove_file(body_path(entry));
        }
    }
    curl_multi_cleanup(multi_);
}

// The name depends only on the address, so a retry writes to the same path and finish() can
// rebuild the path after the HttpGet is gone.
std::string ImageFetcher::body_path(const Entry& entry) const {
    // No image name ends in ".download", so this never meets a saved image.
    std::string name(1, '.');
    name += md5_hex(entry.address).substr(0, 16);
    name += ".download";
    return join_path(folder_, name);
}

void ImageFetcher::fetch_ahead(const std::string& address) {
    // try_emplace makes a repeated announcement a no-op, keeping the first entry and its place in
    // order_.
    const auto [place, added] = entries_.try_emplace(address);
    if (!added) {
        return;
    }
    Entry& entry = place->second;
    entry.address = address;
    entry.host = host_of(address);
    order_.push_back(&entry);
    // Before the first take only the announcement is recorded, so the folder need not exist yet.
    if (taking_started_) {
        pump();
    }
}

FetchedImage ImageFetcher::take(const std::string& address) {
    taking_started_ = true;
    fetch_ahead(address);
    Entry& entry = entries_.at(address);
    // Moving the entry to the front lets start_ready() consider it first, and its wanted flag
    // keeps it out of may_start_ahead's counts.
    if (!entry.wanted) {
        entry.wanted = true;
        order_.erase(std::find(order_.begin(), order_.end(), &entry));
        order_.push_front(&entry);
    }
    pump();
    while (entry.state != State::DONE) {
        wait_a_moment();
        pump();
    }
    FetchedImage result = std::move(entry.result);
    // The entry is removed from order_ before it is erased from entries_, because order_ holds a
    // pointer into the map.
    order_.erase(std::find(order_.begin(), order_.end(), &entry));
    entries_.erase(address);
    return result;
}

void ImageFetcher::wait_a_moment() {
    // With nothing running (only waits for a retry) this just sleeps.
    curl_multi_poll(multi_, nullptr, 0, static_cast<int>(KEEP_RESPONSIVE_EVERY.count()), nullptr);
    const auto now = Clock::now();
    // keep_responsive_ runs at most once per 10 ms, even when the poll returns early because of
    // activity.
    if (now - last_kept_responsive_ >= KEEP_RESPONSIVE_EVERY) {
        last_kept_responsive_ = now;
        keep_responsive_();
    }
}

void ImageFetcher::pump() {
    // When nothing is running, perform and the overdue checks are skipped, but start_ready still
    // runs so that due retries can begin.
    if (running_ > 0) {
        int still_running = 0;
        curl_multi_perform(multi_, &still_running);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
            if (message->msg != CURLMSG_DONE) {
                continue;
            }
            // A finished handle is matched to its entry by comparing it with the handles of
            // RUNNING entries; finish() changes the state, and the loop breaks right away.
            for (Entry* entry : order_) {
                if (entry->state == State::RUNNING && entry->get->handle() == message->easy_handle) {
                    finish(*entry, message->data.result);
                    break;
                }
            }
        }
        const auto now = Clock::now();
        // Entries finished above are no longer RUNNING, so only transfers still under way are
        // checked against their time bounds.
        for (Entry* entry : order_) {
            if (entry->state == State::RUNNING) {
                if (auto failure = entry->get->overdue(now)) {
                    fail(*entry, std::move(*failure));
                }
            }
        }
    }
    start_ready();
}

// Counts entries started ahead and not wanted, including DONE ones that wait to be taken. Running
// entries count their live byte total, stopped ones their recorded total. Example: with
// ahead_addresses 4 and four bodies held, nothing else starts ahead until one is taken.
bool ImageFetcher::may_start_ahead() const {
    std::size_t started = 0;
    std::size_t bytes = 0;
    for (const Entry* entry : order_) {
        if (entry->state != State::QUEUED && !entry->wanted) {
            ++started;
            bytes += entry->get ? entry->get->body_bytes() : entry->body_bytes;
        }
    }
    return started < limits_.ahead_addresses && bytes < limits_.ahead_bytes;
}

void ImageFetcher::start_ready() {
    if (!taking_started_) {
        return;
    }
    const auto now = Clock::now();
    for (Entry* entry : order_) {
        // The total limit ends the whole scan, while the per-host limit below only skips one
        // entry, so later entries to other hosts may still start.
        if (running_ >= limits_.max_transfers) {
            return;
        }
        const bool ready =
            entry->state == State::QUEUED || (entry->state == State::RETRY_WAIT && now >= entry->retry_at);
        if (!ready || running_per_host_[entry->host] >= limits_.max_per_host) {
            continue;
        }
        // Only a queued entry that nobody is waiting for checks the ahead limits; a due retry
        // resumes regardless.
        if (!entry->wanted && entry->state == State::QUEUED && !may_start_ahead()) {
            continue;
        }
        start(*entry);
    }
}

void ImageFetcher::start(Entry& entry) {
    // A bad address or a body file that cannot be opened becomes this entry's failure instead of
    // an exception to take()'s caller.
    try {
        entry.get = std::make_unique<HttpGet>(entry.address, body_path(entry), user_agent_, limits_.request);
    } catch (const std::exception& error) {
        fail(entry, error.what());
        return;
    }
    const CURLMcode added = curl_multi_add_handle(multi_, entry.get->handle());
    if (added != CURLM_OK) {
        // The HttpGet is reset before fail(), so fail() does not call stop() and lower counters
        // that were never raised.
        entry.get.reset();
        fail(entry, curl_multi_strerror(added));
        return;
    }
    entry.state = State::RUNNING;
    ++running_;
    ++running_per_host_[entry.host];
}

void ImageFetcher::stop(Entry& entry) {
    // The byte count is saved before the HttpGet is destroyed, so may_start_ahead still counts
    // bodies fetched ahead.
    entry.body_bytes = entry.get->body_bytes();
    curl_multi_remove_handle(multi_, entry.get->handle());
    entry.get.reset();
    --running_;
    --running_per_host_[entry.host];
}

void ImageFetcher::finish(Entry& entry, int curl_result) {
    // HttpGet::finish closes the body file before stop() destroys the request; on success the file
    // stays for the taker.
    const HttpGet::Outcome outcome = entry.get->finish(curl_result);
    stop(entry);
    if (!outcome.failure) {
        entry.state = State::DONE;
        entry.result.body_path = body_path(entry);
        return;
    }
    const auto wait = retry_after_seconds(outcome);
    if (wait && entry.retries < MAX_RETRIES) {
        ++entry.retries;
        entry.state = State::RETRY_WAIT;
        // The entry waits in RETRY_WAIT; start_ready starts it again once this time has passed.
        entry.retry_at = Clock::now() + std::chrono::seconds(*wait);
        return;
    }
    fail(entry, *outcome.failure);
}

// Removes the body file and zeroes the byte count, so a failed entry no longer counts against
// ahead_bytes.
void ImageFetcher::fail(Entry& entry, std::string failure) {
    if (entry.get) {
        stop(entry);
    }
    remove_file(body_path(entry));
    entry.state = State::DONE;
    entry.body_bytes = 0;
    entry.result = FetchedImage{{}, std::move(failure)};
}

}  // namespace vellumark
