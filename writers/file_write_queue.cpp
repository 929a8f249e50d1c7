/*
 * Writes files on one worker thread started by the constructor: submit appends to a deque under
 * the mutex, and write_in_turn takes each file from the front and writes it with the lock
 * released. Every change is announced on the single condition variable that submit, wait and the
 * worker all sleep on. A failure is stored once, empties the queue and wakes every waiter, so each
 * later submit throws it and wait returns.
 */
#include "writers/file_write_queue.hpp"

#include "writers/text_file.hpp"

namespace vellumark {

namespace {

// Enough to keep the thread busy; little next to the records in memory.
constexpr std::size_t MAX_QUEUED_BYTES = 4 << 20;

}  // namespace

FileWriteQueue::FileWriteQueue() : thread_([this] { write_in_turn(); }) {}

FileWriteQueue::~FileWriteQueue() {
    {
        const std::lock_guard lock(mutex_);
        // Set under the lock so the worker cannot miss it between testing its predicate and going
        // to sleep.
        closing_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void FileWriteQueue::submit(std::string path, std::string text) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return failure_ || queued_bytes_ <= MAX_QUEUED_BYTES; });
    if (failure_) {
        std::rethrow_exception(failure_);
    }
    queued_bytes_ += text.size();
    files_.push_back({std::move(path), std::move(text)});
    ++submitted_;
    lock.unlock();
    changed_.notify_all();
}

std::size_t FileWriteQueue::submitted() const {
    const std::lock_guard lock(mutex_);
    return submitted_;
}

std::size_t FileWriteQueue::written() const {
    const std::lock_guard lock(mutex_);
    return written_;
}

bool FileWriteQueue::failed() const {
    const std::lock_guard lock(mutex_);
    return failure_ != nullptr;
}

void FileWriteQueue::rethrow_failure() const {
    const std::lock_guard lock(mutex_);
    if (failure_) {
        std::rethrow_exception(failure_);
    }
}

void FileWriteQueue::wait() const {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return failure_ || written_ == submitted_; });
}

void FileWriteQueue::write_in_turn() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return closing_ || !files_.empty(); });
        if (files_.empty() || failure_) {
            return;  // closing, with nothing (more) to write
        }
        // A deque keeps references to its elements across push_back, so this stays valid while
        // submit adds files during the write.
        const File& file = files_.front();
        lock.unlock();
        std::exception_ptr failure;
        try {
            write_text_file(file.path, file.text);
        } catch (...) {
            failure = std::current_exception();
        }
        lock.lock();
        queued_bytes_ -= file.text.size();
        files_.pop_front();
        if (failure) {
            failure_ = failure;
            files_.clear();
        } else {
            ++written_;
        }
        changed_.notify_all();
    }
}

}  // namespace vellumark
