// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <new>
#include <vector>

// A test binary that links this has its own global operator new, which
// fails on command: memory runs out at one chosen allocation of the real
// code path, with nothing in the program built for it.
struct MemoryExhausted : std::bad_alloc {
    const char* what() const noexcept override { return "memory exhausted"; }
};

namespace AllocationFaults {

// Only allocations made on the thread that armed count. The failure throws
// MemoryExhausted once, then the plan is spent.
struct Plan {
    // Counting starts once an allocation of this many bytes has been made
    // (0: at once).
    std::size_t after = 0;
    // Fails the nth allocation of exactly this many bytes (0: of any size).
    std::size_t size = 0;
    long nth = 1;
};

void Arm(const Plan& plan);
void Disarm();
// Armed and not yet failed.
bool Pending();
// Allocations failed on command since the program started.
long FailedSoFar();

struct Allocation {
    std::size_t size;
    const void* address;
};

// The allocations made on this thread between the two calls, in order.
void StartRecording();
std::vector<Allocation> StopRecording();

} // namespace AllocationFaults
