#pragma once

#include <atomic>
#include <memory>
#include <vector>

#include "engine/core/ref.h"

namespace driftline {

/// The untyped half of Event: a copy-on-write list, swapped by compare-and-swap.
class CallbackList {
public:
    struct Entry {
        Identity owner;
        std::shared_ptr<const void> function;
    };
    using Snapshot = std::shared_ptr<const std::vector<Entry>>;

    constexpr CallbackList() = default;
    CallbackList(const CallbackList& other);
    CallbackList& operator=(const CallbackList& other);
    ~CallbackList();

    void Add(Entry entry);
    void Remove(Identity owner);
    void Clear();
    int CountAlive() const;
    /// Null when the list has never had an entry.
    Snapshot Entries() const;

private:
    std::atomic<Snapshot> entries;
};

}  // namespace driftline
