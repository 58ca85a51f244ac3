/*
 * Keeps a widget's queued callbacks in a vector, matching callbacks by their shared target so each
 * is held once. Every drain takes a new number and stamps each entry it runs. This lets run skip
 * entries already run in this drain while it rescans a vector that the callbacks themselves
 * reorder.
 */
#include "ui/callback_queue.h"

#include <algorithm>

namespace {
constexpr size_t kUsualQueueLength = 8;
}

CallbackQueue::CallbackQueue() { entries_.reserve(kUsualQueueLength); }

void CallbackQueue::queue(const UiCallback& callback) {
    if (!callback) return;
    if (draining_ && running_.sameAs(callback)) return;
    auto waiting = std::find_if(entries_.begin(), entries_.end(),
                                [&](const Entry& entry) { return entry.callback.sameAs(callback); });
    if (waiting != entries_.end()) {
        // A waiting entry keeps its stamp when moved, so an entry already run in this drain does
        // not run again.
        Entry moved = std::move(*waiting);
        entries_.erase(waiting);
        entries_.push_back(std::move(moved));
        return;
    }
    // Stamp 0 matches no drain numbered 1 or above, so a new entry runs in the current drain.
    entries_.push_back(Entry{callback, 0});
}

bool CallbackQueue::pending(const UiCallback& callback) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& entry) { return entry.callback.sameAs(callback); });
}

void CallbackQueue::run(cControl& control) {
    if (draining_) return;
    draining_ = true;
    const uint32_t drain = ++drain_;
    for (size_t i = 0; i < entries_.size();) {
        if (entries_[i].drain == drain) {
            ++i;
            continue;
        }
        entries_[i].drain = drain;
        running_ = entries_[i].callback;
        const bool finished = running_(control);
        // The callback may have queued others (moving entries about): find it again.
        auto self = std::find_if(entries_.begin(), entries_.end(),
                                 [&](const Entry& entry) { return entry.callback.sameAs(running_); });
        if (self == entries_.end()) {
            // If the running entry is gone, for example after clear, the scan restarts from the
            // front, where stamped entries are skipped.
            i = 0;
            continue;
        }
        i = static_cast<size_t>(self - entries_.begin());
        if (finished)
            entries_.erase(self);
        else
            ++i;
    }
    running_ = UiCallback();
    draining_ = false;
}
