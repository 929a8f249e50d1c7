#include "engine/sql_block_stream.hpp"

#include <system_error>

namespace vellumark {

SqlBlockStream::SqlBlockStream(std::string_view dump, const LoweredSearch& table)
    : table_(table), cutter_(dump, table) {
    if (std::thread::hardware_concurrency() == 1) {
        return;
    }
    try {
        thread_ = std::thread([this] { cut_all(); });
    } catch (const std::system_error&) {
        // Cut as the blocks are taken.
    }
}

SqlBlockStream::~SqlBlockStream() {
    if (thread_.joinable()) {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        thread_.join();
    }
}

bool SqlBlockStream::cut_next(SqlBlock& block) {
    while (cutter_.next(block)) {
        if (table_.found_in(block.text)) {
            return true;
        }
    }
    return false;
}

void SqlBlockStream::cut_all() {
    try {
        SqlBlock block;
        while (cut_next(block)) {
            const std::lock_guard lock(mutex_);
            if (stopping_) {
                return;
            }
            blocks_.push_back(std::move(block));
            changed_.notify_one();
        }
    } catch (...) {
        const std::lock_guard lock(mutex_);
        failure_ = std::current_exception();
    }
    const std::lock_guard lock(mutex_);
    all_cut_ = true;
    changed_.notify_one();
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
        return true;
    }
    if (failure_) {
        std::rethrow_exception(failure_);
    }
    return false;
}

}  // namespace vellumark
