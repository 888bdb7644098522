#pragma once
// The one collection type: a doubly linked list that owns its elements and carries its own cursor.
#include <cstdint>
#include <limits>
#include <memory>

enum ListFlags : std::uint8_t
{
    Wrap = 1,
    StepBackOnRemove = 2,
};

template <class T>
struct CListNode
{
    std::int32_t index = 0;
    CListNode* prev = nullptr;
    CListNode* next = nullptr;
    std::unique_ptr<T> data;

    static std::unique_ptr<CListNode> Init(std::unique_ptr<T> object)
    {
        auto node = std::make_unique<CListNode>();
        node->data = std::move(object);
        return node;
    }

    void Release()
    {
        data.reset();
        prev = nullptr;
        next = nullptr;
    }
};

template <class T>
class CCursorList
{
public:
    using Node = CListNode<T>;

    CCursorList() = default;
    CCursorList(const CCursorList&) = delete;
    CCursorList& operator=(const CCursorList&) = delete;
    CCursorList(CCursorList&& other) noexcept { Steal(other); }
    CCursorList& operator=(CCursorList&& other) noexcept
    {
        if (this != &other) {
            Clear();
            Steal(other);
        }
        return *this;
    }
    ~CCursorList() { Clear(); }

    Node* InsertFirst(std::unique_ptr<Node> element)
    {
        LinkFirst(element.release());
        Renumber();
        return head;
    }

    Node* InsertFirst(std::unique_ptr<T> object) { return InsertFirst(Node::Init(std::move(object))); }

    // InsertFirst without renumbering, for a run of insertions that would otherwise take time in proportion to
    // the square of their number: the elements' indexes are stale until the caller's Renumber.
    Node* InsertFirstUnnumbered(std::unique_ptr<T> object)
    {
        LinkFirst(Node::Init(std::move(object)).release());
        return head;
    }

    Node* Append(std::unique_ptr<Node> element)
    {
        Node* e = element.release();
        e->next = nullptr;
        e->prev = tail;
        if (tail)
            tail->next = e;
        else
            head = e;
        tail = e;
        e->index = static_cast<std::int32_t>(count);
        ++count;
        ++version;
        cursor = tail;
        return tail;
    }

    Node* Append(std::unique_ptr<T> object) { return Append(Node::Init(std::move(object))); }

    // Removing any element moves the cursor to that element's neighbour, whatever the cursor was.
    Node* Remove(Node* e)
    {
        if (!e)
            return cursor;
        cursor = HasFlags(StepBackOnRemove) ? e->prev : e->next;
        if (e->prev)
            e->prev->next = e->next;
        else
            head = e->next;
        if (e->next)
            e->next->prev = e->prev;
        else
            tail = e->prev;
        e->Release();
        delete e;
        --count;
        ++version;
        Renumber();
        return cursor;
    }

    void Clear()
    {
        Node* e = head;
        while (e) {
            Node* next = e->next;
            e->Release();
            delete e;
            e = next;
        }
        head = tail = cursor = nullptr;
        count = 0;
        ++version;
    }

    Node* First() const { return head; }
    Node* Last() const { return tail; }
    Node* Current() const { return cursor; }

    Node* GoTo(std::uint32_t n)
    {
        Node* e = nullptr;
        if (n < count) {
            e = head;
            for (std::uint32_t i = 0; i < n; ++i)
                e = e->next;
        }
        cursor = e;
        return cursor;
    }

    void Rewind() { cursor = head; }

    Node* Next()
    {
        if (!cursor)
            return nullptr;
        cursor = (cursor == tail && HasFlags(Wrap)) ? head : cursor->next;
        return cursor;
    }

    Node* Prev()
    {
        if (!cursor)
            return nullptr;
        cursor = (cursor == head && HasFlags(Wrap)) ? tail : cursor->prev;
        return cursor;
    }

    Node* Move(std::int32_t n)
    {
        if (n == 0 || n == std::numeric_limits<std::int32_t>::min())
            return cursor;
        if (n > 0)
            for (std::int32_t i = 0; i < n; ++i)
                Next();
        else
            for (std::int32_t i = 0; i < -n; ++i)
                Prev();
        return cursor;
    }

    std::uint32_t Count() const { return count; }
    // Changes whenever an element is added or removed (also when a whole list is moved in), so that what is
    // derived from the list can tell cheaply whether it still fits. An object changed in place does not count.
    std::uint64_t Version() const { return version; }
    bool HasFlags(std::uint8_t mask) const { return (flags & mask) == mask; }
    void SetFlags(std::uint8_t value) { flags = value; }

    // The object at position n, or none; does not move the cursor (for lookups that must not disturb a walk).
    T* At(std::uint32_t n) const
    {
        if (n >= count)
            return nullptr;
        Node* e = head;
        for (std::uint32_t i = 0; i < n; ++i)
            e = e->next;
        return e->data.get();
    }

    // Gives every element its position as index, counted from the head.
    void Renumber()
    {
        std::int32_t i = 0;
        for (Node* e = head; e; e = e->next)
            e->index = i++;
    }

private:
    void LinkFirst(Node* e)
    {
        e->prev = nullptr;
        e->next = head;
        if (head)
            head->prev = e;
        else
            tail = e;
        head = e;
        ++count;
        ++version;
        cursor = head;
    }

    void Steal(CCursorList& other)
    {
        ++version;
        flags = other.flags;
        count = other.count;
        head = other.head;
        tail = other.tail;
        cursor = other.cursor;
        other.count = 0;
        other.head = other.tail = other.cursor = nullptr;
        ++other.version;
    }

    std::uint8_t flags = 0;
    std::uint32_t count = 0;
    std::uint64_t version = 0;
    Node* head = nullptr;
    Node* tail = nullptr;
    Node* cursor = nullptr;
};
