#pragma once
// The storage of one decoded JSON document: its objects, lists, their members and items and texts are
// cut from a few blocks instead of one heap allocation each. Every piece keeps its document's
// blocks alive, so a value taken out of a document stays valid after the rest is dropped; the
// blocks go when the last piece does. A decoder keeps the containers and the texts of a large
// document in two arenas, so a text kept by the model does not hold the containers (a small
// document has one). The first block is sized from the document's text and shares one heap block
// with its arena; each further one doubles, so a kept small document costs about its own size.
//
// Like texts, the blocks belong to one thread: the count of pieces alive is a plain integer.
#include <cstddef>
#include <cstdint>
#include <utility>

#include "rt/String.h"

namespace rt {

class Array;
class DynObject;
class Value;

namespace detail {

// The unit after a text's terminating 0: 0 for a heap buffer (freed on its own); for one kept in
// a document block, its distance from the start of that block in 8-byte steps (the block starts
// with its arena).
inline constexpr char16_t kHeapText = 0;

class DocumentArena {
public:
    // An arena whose first block holds about `firstBlock` bytes (at least kMinBlock, at most
    // kMaxBlock); its one reference is the caller's.
    static DocumentArena* create(std::size_t firstBlock);

    void retain() noexcept { ++refs_; }
    void release() noexcept {
        if (--refs_ == 0) destroy(this);
    }

    // Memory for a piece that holds a reference to this arena (taken separately by the caller).
    void* allocate(std::size_t bytes, std::size_t align) {
        const std::uintptr_t at = (reinterpret_cast<std::uintptr_t>(next_) + (align - 1)) & ~(align - 1);
        if (at + bytes <= reinterpret_cast<std::uintptr_t>(end_)) {
            next_ = reinterpret_cast<char*>(at + bytes);
            return reinterpret_cast<void*>(at);
        }
        return allocateSlow(bytes, align);
    }

    // A text of these units kept in this arena (long texts get a heap buffer of their own).
    String text(const char16_t* units, std::size_t n);
    // The same from ASCII characters, each one unit.
    String asciiText(const char* chars, std::size_t n);
    // The text buffer's arena, when it is kept in one (String's release of its last reference).
    static DocumentArena* ownerOf(const StringBuffer* b) noexcept;

    // Gives an object storage for its members made by the caller in this arena: `n` pairs,
    // constructed; the object destroys them and never frees the storage (a growth moves them).
    static void adoptMembers(DynObject& o, std::pair<String, Value>* members, std::size_t n) noexcept;
    // The same for a list's items: `n` values, constructed, which the list destroys in place.
    static void adoptItems(Array& a, Value* items, std::size_t n) noexcept;

    // The allocator that keeps shared objects (their control block and object) in an arena:
    // the control block keeps the allocator, which names the arena its memory goes back to.
    template <class T>
    struct Allocator {
        using value_type = T;
        explicit Allocator(DocumentArena& a) noexcept : arena(&a) {}
        template <class U>
        Allocator(const Allocator<U>& other) noexcept : arena(other.arena) {}
        T* allocate(std::size_t n) {
            void* p = arena->allocate(n * sizeof(T), alignof(T));
            arena->retain();
            return static_cast<T*>(p);
        }
        void deallocate(T*, std::size_t) noexcept { arena->release(); }
        template <class U>
        bool operator==(const Allocator<U>& other) const noexcept { return arena == other.arena; }
        DocumentArena* arena;
    };

    // Texts longer than this get a heap buffer, so one long text does not hold a block.
    static constexpr std::size_t kMaxKeptUnits = 512;
    // The first block holds at least this much, and no block more than kMaxBlock (a piece larger
    // than that gets a block of its own).
    static constexpr std::size_t kMinBlock = 64;
    static constexpr std::size_t kMaxBlock = std::size_t(32) << 10;

private:
    struct Block {
        DocumentArena* arena;
        Block* next;
        std::size_t bytes;  // the whole heap block's size
    };
    DocumentArena() = default;
    // The block made with the arena, in the same heap block just after it.
    Block* firstBlock() noexcept { return reinterpret_cast<Block*>(this + 1); }
    // A kept text of n units (0 < n <= kMaxKeptUnits) whose units the caller writes.
    String newText(std::size_t n, char16_t*& units);
    void* allocateSlow(std::size_t bytes, std::size_t align);
    static void destroy(DocumentArena* a) noexcept;

    Block* blocks_ = nullptr;
    char* next_ = nullptr;
    char* end_ = nullptr;
    std::size_t refs_ = 1;
    std::size_t nextBlock_ = 0;
};

}  // namespace detail
}  // namespace rt
