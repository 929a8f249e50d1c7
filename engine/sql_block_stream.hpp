#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <string_view>
#include <thread>

#include "engine/lowered_search.hpp"
#include "engine/sql_blocks.hpp"

namespace vellumark {

// The blocks of a dump whose text holds `table` (in any letter case), in text
// order. A large dump is cut on a thread of its own while the taker reads the
// blocks already cut; a small one, or any dump where no second thread can run
// (one processor, or none can be started), is cut as the blocks are taken.
// `dump` and `table` must outlive the stream.
class SqlBlockStream {
public:
    SqlBlockStream(std::string_view dump, const LoweredSearch& table);
    // Stops the cutting and waits for its thread.
    ~SqlBlockStream();
    SqlBlockStream(const SqlBlockStream&) = delete;
    SqlBlockStream& operator=(const SqlBlockStream&) = delete;

    // The next block, waiting until it is cut; false after the last. Rethrows
    // what the cutting threw, in place of the blocks it did not reach.
    bool next(SqlBlock& block);

private:
    bool cut_next(SqlBlock& block);
    void cut_all();
    bool queue_block(SqlBlock& block);

    const LoweredSearch& table_;
    SqlBlockCutter cutter_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<SqlBlock> blocks_;
    bool all_cut_ = false;
    std::atomic<bool> stopping_ = false;
    std::exception_ptr failure_;
    std::jthread thread_;
};

}  // namespace vellumark
