// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/controls/ControlObjectHeap.h"

#include "platform/logic/SizeClassHeap.h"

#include <sys/mman.h>

#include <atomic>
#include <mutex>
#include <new>

namespace {

// Address space only: a page is committed when a slab first reaches it.
// A placed control takes some 14 KB in all, so ten thousand fill less
// than a sixth of it; past the end, blocks come from the usual heap.
constexpr std::size_t Reserved = std::size_t { 1 } << 30;

// Plain statics only: the global operator new asks here before main and
// from every thread, and none of this may allocate.
thread_local int openScopes = 0;
std::mutex heapLock;
bool reserveTried = false;
alignas(SizeClassHeap) std::byte heapStorage[sizeof(SizeClassHeap)];
// Set once, under the lock; read without it, to tell a block of ours from
// any other: a pointer into the range can only have come from the heap
// after it was set.
std::atomic<SizeClassHeap*> heap { nullptr };

SizeClassHeap* Reserve()
{
    reserveTried = true;
    void* memory = mmap(nullptr, Reserved, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (memory == MAP_FAILED)
        return nullptr;
    auto* made = new (heapStorage) SizeClassHeap(static_cast<std::byte*>(memory), Reserved);
    heap.store(made, std::memory_order_release);
    return made;
}

} // namespace

static_assert(SizeClassHeap::Granule % alignof(std::max_align_t) == 0);

ControlObjectHeap::Scope::Scope() noexcept
{
    ++openScopes;
}

ControlObjectHeap::Scope::~Scope()
{
    --openScopes;
}

void* ControlObjectHeap::Allocate(std::size_t size) noexcept
{
    if (openScopes == 0 || size > SizeClassHeap::Largest)
        return nullptr;
    const std::lock_guard guard(heapLock);
    SizeClassHeap* made = heap.load(std::memory_order_relaxed);
    if (!made && !reserveTried)
        made = Reserve();
    return made ? made->Allocate(size) : nullptr;
}

bool ControlObjectHeap::Owns(const void* block) noexcept
{
    const SizeClassHeap* made = heap.load(std::memory_order_acquire);
    return made && made->Owns(block);
}

bool ControlObjectHeap::Free(void* block) noexcept
{
    if (!Owns(block))
        return false;
    const std::lock_guard guard(heapLock);
    heap.load(std::memory_order_relaxed)->Free(block);
    return true;
}

std::size_t ControlObjectHeap::BlocksInUse() noexcept
{
    const std::lock_guard guard(heapLock);
    SizeClassHeap* made = heap.load(std::memory_order_relaxed);
    return made ? made->BlocksInUse() : 0;
}

std::size_t ControlObjectHeap::SlabBytes() noexcept
{
    const std::lock_guard guard(heapLock);
    SizeClassHeap* made = heap.load(std::memory_order_relaxed);
    return made ? made->SlabsCut() * SizeClassHeap::SlabSize : 0;
}
