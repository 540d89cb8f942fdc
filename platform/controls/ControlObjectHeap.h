// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>

// Where what Qt allocates while a control is made comes from: its private
// object, its inner widgets and theirs. Qt reads each child's private
// object at every walk of its parent's children, and each step of a drag
// walks them all; cut from the heap among everything else a placement
// allocates, those objects lie pages apart. Here each size of object has
// slabs of its own, so the controls' objects lie one stride apart however
// the controls come to be made, as those of a program that makes all its
// widgets in one go do, and a control that goes gives its blocks to the
// next one made.
//
// Qt allocates them with the global operator new, inside its own
// constructors: the program's replacement of it (app/GlobalNew.cpp) asks
// here first. Without it, as in the sanitizer build, nothing is taken here.
namespace ControlObjectHeap {

// While one lives on a thread, that thread's allocations come from here.
class Scope {
public:
    Scope() noexcept;
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
};

// A block of at least size bytes, aligned for any object, when a scope is
// open on this thread and the size has a class; else null, and the caller
// takes it from the usual heap.
void* Allocate(std::size_t size) noexcept;
// Whether a pointer is one of this heap's blocks, from any thread.
bool Owns(const void* block) noexcept;
// Gives a block back if it is one of this heap's, from any thread; false
// for any other pointer, null included.
bool Free(void* block) noexcept;

// Blocks handed out and not given back yet.
std::size_t BlocksInUse() noexcept;
// The memory its slabs have taken so far.
std::size_t SlabBytes() noexcept;

} // namespace ControlObjectHeap
