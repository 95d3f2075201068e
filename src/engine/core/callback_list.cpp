/*
 * Keeps callbacks in a list that is not changed once it is published. An edit works on a copy and
 * swaps it in atomically, so a reader can go on walking the snapshot it loaded while others add or
 * remove.
 */
#include "engine/core/callback_list.h"

#include <algorithm>

namespace driftline {
namespace {

bool IsAlive(const CallbackList::Entry& entry) {
    return Tracked::IsAlive(entry.owner);
}

/// Every edit also drops the entries whose owners have gone.
template <class Edit>
void Replace(std::atomic<CallbackList::Snapshot>& entries, const Edit& edit) {
    CallbackList::Snapshot seen = entries.load();
    CallbackList::Snapshot edited;
    // When another thread gets in first, the exchange fails and loads the newer list into `seen`,
    // so the next round starts from that and neither edit is lost.
    do {
        std::vector<CallbackList::Entry> copy;
        if (seen) {
            std::ranges::copy_if(*seen, std::back_inserter(copy), IsAlive);
        }
        // This may run once per attempt, so an edit must change nothing but the copy.
        edit(copy);
        edited = std::make_shared<const std::vector<CallbackList::Entry>>(std::move(copy));
    } while (!entries.compare_exchange_weak(seen, edited));
}

}  // namespace

CallbackList::CallbackList(const CallbackList& other) : entries(other.Entries()) {}

CallbackList& CallbackList::operator=(const CallbackList& other) {
    entries.store(other.Entries());
    return *this;
}

CallbackList::~CallbackList() = default;

void CallbackList::Add(Entry entry) {
    // The entry is copied, not moved, because a retry needs it again.
    Replace(entries, [&](std::vector<Entry>& list) { list.push_back(entry); });
}

void CallbackList::Remove(Identity owner) {
    Replace(entries, [&](std::vector<Entry>& list) {
        std::erase_if(list, [&](const Entry& entry) { return entry.owner == owner; });
    });
}

void CallbackList::Clear() {
    entries.store(nullptr);
}

int CallbackList::CountAlive() const {
    const Snapshot snapshot = Entries();
    return snapshot ? static_cast<int>(std::ranges::count_if(*snapshot, IsAlive)) : 0;
}

CallbackList::Snapshot CallbackList::Entries() const {
    return entries.load();
}

}  // namespace driftline
