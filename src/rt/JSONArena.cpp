#include "rt/JSONArena.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "rt/Array.h"
#include "rt/DynObject.h"

namespace rt::detail {

namespace {

constexpr std::size_t kMinBlock = 256;
constexpr std::size_t kMaxBlock = DocumentArena::kBlockAlign;
constexpr std::align_val_t kAlign{DocumentArena::kBlockAlign};

constexpr std::size_t kStep = 8;  // the unit of a kept text's distance from its block
static_assert(kMaxBlock / kStep < 0xFFFF);

}  // namespace

DocumentArena* DocumentArena::create(std::size_t firstBlock) {
    auto* a = new DocumentArena();
    a->nextBlock_ = std::clamp(firstBlock, kMinBlock, kMaxBlock);
    return a;
}

void DocumentArena::destroy(DocumentArena* a) noexcept {
    for (Block* b = a->blocks_; b;) {
        Block* next = b->next;
        ::operator delete(b, kAlign);
        b = next;
    }
    delete a;
}

void* DocumentArena::allocateSlow(std::size_t bytes, std::size_t align) {
    // Each block is twice the one before, up to kMaxBlock; a piece larger than that gets a block
    // of its own size.
    const std::size_t need = bytes + align + sizeof(Block);
    std::size_t size = std::max(nextBlock_, need);
    auto* b = static_cast<Block*>(::operator new(size, kAlign));
    b->arena = this;
    b->next = blocks_;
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
