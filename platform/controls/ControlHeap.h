// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

// Where what Qt allocates while a control is made comes from: its private
// object, its inner widgets and theirs. Qt reads each child's private
// object at every walk of its parent's children, and each step of a drag
// walks them all; cut from one heap with everything else a placement
// allocates, those objects lie apart, and among 10,000 controls a move
// step cost 1.4 times what it does in a program that makes its widgets in
// one go. While a scope lives, the thread allocates from a mimalloc heap
// kept for the controls' objects, so they lie together however the
// controls come to be made. Freeing needs nothing of ours: mimalloc gives
// any block back to the heap it came from, from any thread.
//
// A build without mimalloc, under a sanitizer that owns the heap
// (cmake/Allocator.cmake), leaves the thread's allocations where they are.
class TControlHeapScope {
public:
    TControlHeapScope() noexcept;
    ~TControlHeapScope();
    TControlHeapScope(const TControlHeapScope&) = delete;
    TControlHeapScope& operator=(const TControlHeapScope&) = delete;

private:
    // The thread's heap before the scope, given back at its end; null when
    // the scope changed nothing.
    void* m_before = nullptr;
};
