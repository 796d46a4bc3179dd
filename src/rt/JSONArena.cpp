#include "rt/JSONArena.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "rt/Array.h"
#include "rt/DynObject.h"

namespace rt::detail {

namespace {

constexpr std::size_t kStep = 8;  // the unit of a kept text's distance from its block
static_assert(DocumentArena::kMaxBlock / kStep < 0xFFFF);

// Full blocks that the documents of this thread dropped wait here for the next ones, a list
// through each block's first word: a reply decoded after another takes the blocks the first one
// left instead of the heap's, which would have handed them back to the system (when they lie at
// its top) and then fault them in anew. At most kReserved blocks wait; they go back to the heap
// when the thread ends.
constexpr std::size_t kReserved = 64;
struct Reserve {
    void* head = nullptr;
    std::size_t count = 0;
    bool closed = false;  // the thread is ending: blocks dropped from now on go to the heap
};
constinit thread_local Reserve reserve;
struct Drain {
    ~Drain() {
        while (void* p = reserve.head) {
            reserve.head = *static_cast<void**>(p);
            ::operator delete(p);
        }
        reserve.count = 0;
        reserve.closed = true;
    }
    bool armed = false;
};
thread_local Drain drain;

void* takeBlock(std::size_t bytes) {
    if (bytes == DocumentArena::kMaxBlock && reserve.head) {
        void* p = reserve.head;
        reserve.head = *static_cast<void**>(p);
        --reserve.count;
        return p;
    }
    return ::operator new(bytes);
}

void giveBlock(void* p, std::size_t bytes) noexcept {
    if (bytes == DocumentArena::kMaxBlock && reserve.count < kReserved && !reserve.closed) {
        drain.armed = true;  // the first use on this thread registers its end
        *static_cast<void**>(p) = reserve.head;
        reserve.head = p;
        ++reserve.count;
        return;
    }
    ::operator delete(p);
}

}  // namespace

DocumentArena* DocumentArena::create(std::size_t firstBlock) {
    const std::size_t head = sizeof(DocumentArena) + sizeof(Block);
    const std::size_t bytes = std::min(head + std::max(firstBlock, kMinBlock), kMaxBlock);
    static_assert(sizeof(DocumentArena) % alignof(Block) == 0);
    void* p = takeBlock(bytes);
    auto* a = new (p) DocumentArena();
    Block* b = a->firstBlock();
    *b = Block{a, nullptr, bytes};
    a->blocks_ = b;
    a->next_ = reinterpret_cast<char*>(b + 1);
    a->end_ = static_cast<char*>(p) + bytes;
    a->nextBlock_ = std::min(bytes * 2, kMaxBlock);
    return a;
}

void DocumentArena::destroy(DocumentArena* a) noexcept {
    const Block* first = a->firstBlock();
    for (Block* b = a->blocks_; b != first;) {
        Block* next = b->next;
        giveBlock(b, b->bytes);
        b = next;
    }
    const std::size_t bytes = first->bytes;
    a->~DocumentArena();
    giveBlock(a, bytes);
}

void* DocumentArena::allocateSlow(std::size_t bytes, std::size_t align) {
    // Each block is twice the one before, up to kMaxBlock; a piece larger than that gets a block
    // of its own size.
    const std::size_t need = bytes + align + sizeof(Block);
    const std::size_t size = std::max(nextBlock_, need);
    auto* b = static_cast<Block*>(takeBlock(size));
    *b = Block{this, blocks_, size};
    blocks_ = b;
    if (size == nextBlock_) nextBlock_ = std::min(nextBlock_ * 2, kMaxBlock);
    next_ = reinterpret_cast<char*>(b + 1);
    end_ = reinterpret_cast<char*>(b) + size;
    return allocate(bytes, align);
}

String DocumentArena::newText(std::size_t n, char16_t*& units) {
    // The buffer, its units with the terminating 0 and the distance to its block. A text never
    // gets a block of its own (it is far smaller than one), so its block is the current one.
    void* p = allocate(sizeof(StringBuffer) + (n + 2) * sizeof(char16_t), kStep);
    const std::size_t distance = static_cast<std::size_t>(static_cast<char*>(p) - reinterpret_cast<char*>(blocks_));
    auto* b = new (p) StringBuffer{1, static_cast<std::uint32_t>(n)};
    units = b->units();
    units[n] = 0;
    units[n + 1] = static_cast<char16_t>(distance / kStep);
    retain();
    String s;
    s.buf_ = b;
    return s;
}

String DocumentArena::text(const char16_t* units, std::size_t n) {
    if (n == 0) return String::empty();
    if (n > kMaxKeptUnits) return String(units, n);
    char16_t* out;
    String s = newText(n, out);
    std::memcpy(out, units, n * sizeof(char16_t));
    return s;
}

String DocumentArena::asciiText(const char* chars, std::size_t n) {
    if (n == 0) return String::empty();
    char16_t* out;
    if (n > kMaxKeptUnits) {
        std::u16string wide(chars, chars + n);
        return String(std::move(wide));
    }
    String s = newText(n, out);
    for (std::size_t i = 0; i < n; ++i) out[i] = static_cast<unsigned char>(chars[i]);
    return s;
}

DocumentArena* DocumentArena::ownerOf(const StringBuffer* b) noexcept {
    const char16_t distance = b->units()[b->size + 1];
    if (distance == kHeapText) return nullptr;
    return reinterpret_cast<const Block*>(reinterpret_cast<const char*>(b) - std::size_t(distance) * kStep)->arena;
}

void DocumentArena::adoptMembers(DynObject& o, std::pair<String, Value>* members, std::size_t n) noexcept {
    MemberList& list = o.members_;
    list.release();
    list.data_ = members;
    list.size_ = static_cast<std::uint32_t>(n);
    list.capacity_ = static_cast<std::uint32_t>(n) | MemberList::kBorrowed;
}

void DocumentArena::adoptItems(Array& a, Value* items, std::size_t n) noexcept {
    ItemList& list = a.items_;
    list.release();
    list.data_ = items;
    list.size_ = static_cast<std::uint32_t>(n);
    list.capacity_ = static_cast<std::uint32_t>(n) | ItemList::kBorrowed;
}

}  // namespace rt::detail
