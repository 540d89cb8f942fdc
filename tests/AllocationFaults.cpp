// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "AllocationFaults.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Plain statics only: operator new runs before any constructor and must
// not allocate itself.
thread_local bool watchedThread = false;
bool armed = false;
// False while the plan still waits for its `after` allocation.
bool counting = false;
AllocationFaults::Plan plan;
long remaining = 0;
long failedSoFar = 0;

// Room for 65536 entries in static storage; allocations beyond that still succeed but are not
// recorded.
constexpr std::size_t RecordCapacity = 1 << 16;
bool recording = false;
std::size_t recorded = 0;
AllocationFaults::Allocation records[RecordCapacity];

bool ShouldFail(std::size_t size)
{
    if (!watchedThread || !armed)
        return false;
    // The allocation that matches `after` starts the count but is not part of it. With after 64,
    // size 32 and nth 2, the 64-byte one succeeds and the second 32-byte one following it fails.
    if (!counting) {
        counting = size == plan.after;
        return false;
    }
    if (plan.size != 0 && size != plan.size)
        return false;
    // With nth 3, remaining goes 2, 1, 0: two matching allocations pass and the third fails.
    if (--remaining > 0)
        return false;
    // Disarmed before the throw, so that allocations made while the failure is handled can
    // succeed.
    armed = false;
    ++failedSoFar;
    return true;
}

void* Record(std::size_t size, void* address)
{
    if (recording && watchedThread && recorded < RecordCapacity)
        records[recorded++] = { size, address };
    return address;
}

void* Allocate(std::size_t size)
{
    if (ShouldFail(size))
        throw MemoryExhausted();
    // malloc(0) may return null, which would look like exhaustion, so an empty request takes one
    // byte. The record keeps the size asked for, 0.
    if (void* p = std::malloc(size ? size : 1))
        return Record(size, p);
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment)
{
    if (ShouldFail(size))
        throw MemoryExhausted();
    void* p = nullptr;
    // posix_memalign rejects alignments below the size of a pointer, so smaller ones are raised to
    // it.
    if (posix_memalign(&p, std::max(static_cast<std::size_t>(alignment), sizeof(void*)), size ? size : 1) == 0)
        return Record(size, p);
    throw std::bad_alloc();
}

// Turns both the planned failure and a real one into the null that the nothrow forms must return.
template <typename F>
void* NoThrow(F allocate) noexcept
{
    try {
        return allocate();
    } catch (...) {
        return nullptr;
    }
}

} // namespace

namespace AllocationFaults {

// Replaces any plan still pending. The calling thread stays watched afterwards, even once
// disarmed.
void Arm(const Plan& p)
{
    watchedThread = true;
    plan = p;
    remaining = p.nth;
    counting = p.after == 0;
    armed = true;
}

void Disarm()
{
    armed = false;
}

bool Pending()
{
    return armed;
}

long FailedSoFar()
{
    return failedSoFar;
}

void StartRecording()
{
    watchedThread = true;
    recorded = 0;
    recording = true;
}

std::vector<Allocation> StopRecording()
{
    // Recording must stop before the vector is built, as its storage comes from the operator new
    // below and would be recorded too.
    recording = false;
    return std::vector<Allocation>(records, records + recorded);
}

} // namespace AllocationFaults

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t alignment) { return AllocateAligned(size, alignment); }
void* operator new[](std::size_t size, std::align_val_t alignment) { return AllocateAligned(size, alignment); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return NoThrow([=] { return Allocate(size); });
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    return NoThrow([=] { return Allocate(size); });
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    return NoThrow([=] { return AllocateAligned(size, alignment); });
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    return NoThrow([=] { return AllocateAligned(size, alignment); });
}

// Memory from malloc and from posix_memalign is both released with free, so the plain, sized and
// aligned forms can all do the same.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
