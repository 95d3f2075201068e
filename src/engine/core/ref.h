#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace driftline {

/// Names one tracked thing for as long as it lives. Slot 0 is never handed out.
struct Identity {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    bool operator==(const Identity&) const = default;
};

/// The base of whatever a Ref can point at or a handler can belong to. Main thread only.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    Identity Id() const { return identity; }
    static bool IsAlive(Identity id) { return id.index != 0 && generations[id.index] == id.generation; }

private:
    static std::vector<std::uint32_t> generations;
    Identity identity;
};

/// Throws std::logic_error, which the frame loop logs before it carries on with the next callback.
[[noreturn]] void ThrowEmptyRef();

/// A stored link that reads as null once its target is destroyed. It converts to and from a plain pointer;
/// plain pointers and references are for locals and arguments, and hold until the end of the frame.
/// T may be only declared, and may be an interface that a tracked class implements.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T* pointer) : target(pointer), identity(IdentityOf(pointer)) {}
    Ref(T& object) : Ref(&object) {}

    template <class Derived>
    requires std::is_convertible_v<Derived*, T*> Ref(const Ref<Derived>& other)
        : target(other.Get()), identity(other.Id()) {}

    T* Get() const { return Tracked::IsAlive(identity) ? target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }

    T& operator*() const {
        if (!Tracked::IsAlive(identity)) {
            ThrowEmptyRef();
        }
        return *target;
    }

    Identity Id() const { return identity; }

private:
    static Identity IdentityOf(T* pointer) {
        const auto* tracked = dynamic_cast<const Tracked*>(pointer);
        return tracked != nullptr ? tracked->Id() : Identity{};
    }

    T* target = nullptr;
    Identity identity;
};

/// For keeping the result of a search.
template <class T>
std::vector<Ref<T>> ToRefs(const std::vector<T*>& pointers) {
    return {pointers.begin(), pointers.end()};
}

template <class T>
void EraseEmpty(std::vector<Ref<T>>& refs) {
    std::erase_if(refs, [](const Ref<T>& ref) { return ref.Get() == nullptr; });
}

}  // namespace driftline
