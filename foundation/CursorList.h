#pragma once
// The one collection type: a doubly linked list that owns its elements.
#include <cstdint>
#include <memory>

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
        return tail;
    }

    Node* Append(std::unique_ptr<T> object) { return Append(Node::Init(std::move(object))); }

    void Remove(Node* e)
    {
        if (!e)
            return;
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
        head = tail = nullptr;
        count = 0;
        ++version;
    }

    Node* First() const { return head; }
    Node* Last() const { return tail; }

    // The element at position n, or none.
    Node* GoTo(std::uint32_t n) const
    {
        if (n >= count)
            return nullptr;
        Node* e = head;
        for (std::uint32_t i = 0; i < n; ++i)
            e = e->next;
        return e;
    }

    std::uint32_t Count() const { return count; }
    // Changes whenever an element is added or removed (also when a whole list is moved in), so that what is
    // derived from the list can tell cheaply whether it still fits. An object changed in place does not count.
    std::uint64_t Version() const { return version; }

    // The object at position n, or none.
    T* At(std::uint32_t n) const
    {
        Node* e = GoTo(n);
        return e ? e->data.get() : nullptr;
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
    }

    void Steal(CCursorList& other)
    {
        ++version;
        count = other.count;
        head = other.head;
        tail = other.tail;
        other.count = 0;
        other.head = other.tail = nullptr;
        ++other.version;
    }

    std::uint32_t count = 0;
    std::uint64_t version = 0;
    Node* head = nullptr;
    Node* tail = nullptr;
};
