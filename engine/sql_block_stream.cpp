#include "engine/sql_block_stream.hpp"

#include "engine/helper_thread.hpp"

namespace vellumark {

namespace {

// Below this a second thread costs more than it saves.
constexpr std::size_t THREADED_DUMP_SIZE = std::size_t{1} << 20;
// Blocks cut ahead of the taker wait at most this many, which bounds the
// memory their row lists hold when building records is the slower side.
constexpr std::size_t MAX_QUEUED_BLOCKS = 64;

}  // namespace

SqlBlockStream::SqlBlockStream(std::string_view dump, const LoweredSearch& table)
    : table_(table), cutter_(dump, table) {
    // Where no thread starts, the blocks are cut as they are taken.
    if (dump.size() >= THREADED_DUMP_SIZE) {
        thread_ = start_helper_thread([this] { cut_all(); });
    }
}

SqlBlockStream::~SqlBlockStream() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    // The thread, declared last, is destroyed first: it joins before anything it uses goes.
}

bool SqlBlockStream::cut_next(SqlBlock& block) {
    while (!stopping_ && cutter_.next(block)) {
        if (table_.found_in(block.text)) {
            return true;
        }
    }
    return false;
}

// False when the taker has stopped the stream.
bool SqlBlockStream::queue_block(SqlBlock& block) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return blocks_.size() < MAX_QUEUED_BLOCKS || stopping_; });
    if (stopping_) {
        return false;
    }
    blocks_.push_back(std::move(block));
    changed_.notify_all();
    return true;
}

void SqlBlockStream::cut_all() {
    try {
        SqlBlock block;
        while (cut_next(block)) {
            if (!queue_block(block)) {
                return;
            }
        }
    } catch (...) {
        const std::lock_guard lock(mutex_);
        failure_ = std::current_exception();
    }
    const std::lock_guard lock(mutex_);
    all_cut_ = true;
    changed_.notify_all();
}

bool SqlBlockStream::next(SqlBlock& block) {
    if (!thread_.joinable()) {
        return cut_next(block);
    }
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !blocks_.empty() || all_cut_; });
    if (!blocks_.empty()) {
        block = std::move(blocks_.front());
        blocks_.pop_front();
        changed_.notify_all();
        return true;
    }
    if (failure_) {
        std::rethrow_exception(failure_);
    }
    return false;
}

}  // namespace vellumark
