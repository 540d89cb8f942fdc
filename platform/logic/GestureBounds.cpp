// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/logic/GestureBounds.h"

#include "platform/logic/Saturate.h"

#include <algorithm>

namespace {

// Turns pointer travel into new bounds, one axis at a time: DraggedBounds limits the travel,
// DragSpan moves the edges in 64 bits, and the results are narrowed to 32 bits last. With both
// edges dragged the span moves without resizing.
TSpan DragSpan(TSpan span, bool nearDragged, bool farDragged, std::int64_t delta)
{
    if (nearDragged && farDragged)
        return { span.Start + delta, span.Extent };
    const std::int64_t floor = std::min<std::int64_t>(span.Extent, 0);
    if (farDragged)
        return { span.Start, std::max(span.Extent + delta, floor) };
    if (nearDragged) {
        const std::int64_t extent = std::max(span.Extent - delta, floor);
        // The start moves by what the extent really lost, so the far edge stays put: start 5,
        // extent 10 and delta 15 give extent 0 at 15.
        return { span.Start + (span.Extent - extent), extent };
    }
    return span;
}

} // namespace

TBounds DraggedBounds(const TBounds& start, const TDraggedEdges& edges, std::int64_t dx, std::int64_t dy)
{
    // Any travel beyond this already saturates every result.
    constexpr std::int64_t reach = std::int64_t { 1 } << 34;
    dx = std::clamp(dx, -reach, reach);
    dy = std::clamp(dy, -reach, reach);
    const TSpan x = DragSpan({ start.Left, start.Width }, edges.Left, edges.Right, dx);
    const TSpan y = DragSpan({ start.Top, start.Height }, edges.Top, edges.Bottom, dy);
    return { SaturatedInt32(x.Start), SaturatedInt32(y.Start), SaturatedInt32(x.Extent), SaturatedInt32(y.Extent) };
}
