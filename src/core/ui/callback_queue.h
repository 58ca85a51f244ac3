#pragma once
// The callbacks a widget's state changes queued, run in order once a frame.
#include "ui/callbacks.h"

#include <cstdint>
#include <vector>

class CallbackQueue {
public:
    CallbackQueue();

    // Appends the callback when it is set. A callback can be pending only once: queuing it again
    // while it waits moves it to the back, so the latest change wins and runs once; queuing it
    // from inside its own run does nothing.
    void queue(const UiCallback& callback);
    // Runs every entry from the front, including entries appended meanwhile; an entry that
    // returns true leaves the queue. Each entry runs at most once per drain, and a drain started
    // from inside a running callback does nothing (the running drain reaches the new entries).
    void run(cControl& control);

    bool pending(const UiCallback& callback) const;
    size_t size() const { return entries_.size(); }
    void clear() { entries_.clear(); }

private:
    struct Entry {
        UiCallback callback;
        uint32_t drain = 0;  // the drain that last ran it
    };
    std::vector<Entry> entries_;
    UiCallback running_;
    uint32_t drain_ = 0;
    bool draining_ = false;
};
