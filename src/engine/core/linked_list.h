#pragma once

namespace driftline {

/// An item's place in a LinkedList. The item holds it, so joining and leaving never allocate.
template <class T>
class ListLink {
public:
    explicit ListLink(T* item = nullptr) : item(item) {}
    ListLink(const ListLink&) = delete;
    ListLink& operator=(const ListLink&) = delete;
    ~ListLink() { Leave(); }

    bool IsLinked() const { return next != this; }

    void Leave() {
        previous->next = next;
        next->previous = previous;
        previous = this;
        next = this;
    }

private:
    template <class>
    friend class LinkedList;

    T* item;
    ListLink* previous = this;
    ListLink* next = this;
};

/// Items in the order in which they joined. It must not change while it is walked.
template <class T>
class LinkedList {
public:
    class Iterator {
    public:
        explicit Iterator(const ListLink<T>* link) : link(link) {}
        T& operator*() const { return *link->item; }
        void operator++() { link = link->next; }
        bool operator==(const Iterator&) const = default;

    private:
        const ListLink<T>* link;
    };

    void Append(ListLink<T>& link) {
        link.Leave();
        link.previous = ends.previous;
        link.next = &ends;
        ends.previous->next = &link;
        ends.previous = &link;
    }

    bool IsEmpty() const { return !ends.IsLinked(); }
    /// Null when the list is empty.
    T* First() const { return ends.next->item; }
    Iterator begin() const { return Iterator(ends.next); }
    Iterator end() const { return Iterator(&ends); }

private:
    ListLink<T> ends;
};

}  // namespace driftline
