// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/controls/ControlHeap.h"

#ifdef FORMSKETCH_CONTROL_HEAP
#include <mimalloc.h>

namespace {

// A mimalloc heap serves the thread that made it, so each thread that makes
// controls has its own.
mi_heap_t* ControlObjectsHeap() noexcept
{
    static thread_local mi_heap_t* const heap = mi_heap_new();
    return heap;
}

} // namespace

// mimalloc 3 moved the thread's default from the heap to the heap's part
// on each thread; the configuring says which this one has.
#if FORMSKETCH_MIMALLOC_THREAD_HEAPS
TControlHeapScope::TControlHeapScope() noexcept
{
    if (mi_heap_t* const heap = ControlObjectsHeap())
        m_before = mi_theap_set_default(mi_heap_theap(heap));
}

TControlHeapScope::~TControlHeapScope()
{
    if (m_before)
        mi_theap_set_default(static_cast<mi_theap_t*>(m_before));
}
#else
TControlHeapScope::TControlHeapScope() noexcept
{
    if (mi_heap_t* const heap = ControlObjectsHeap())
        m_before = mi_heap_set_default(heap);
}

TControlHeapScope::~TControlHeapScope()
{
    if (m_before)
        mi_heap_set_default(static_cast<mi_heap_t*>(m_before));
}
#endif

#else
TControlHeapScope::TControlHeapScope() noexcept = default;
TControlHeapScope::~TControlHeapScope() = default;
#endif
