// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/logic/GestureBounds.h"

#include "platform/logic/Saturate.h"

#include <algorithm>

namespace {

struct Span {
    std::int64_t start;
    std::int64_t extent;
};

// One axis: the near edge at `start`, the far edge at `start + extent`.
Span DragSpan(Span span, bool nearDragged, bool farDragged, std::int64_t delta)
{
    if (nearDragged && farDragged)
        return { span.start + delta, span.extent };
    const std::int64_t floor = std::min<std::int64_t>(span.extent, 0);
    if (farDragged)
        return { span.start, std::max(span.extent + delta, floor) };
    if (nearDragged) {
        const std::int64_t extent = std::max(span.extent - delta, floor);
        return { span.start + (span.extent - extent), extent };
    }
    return span;
}

} // namespace

std::optional<TDraggedEdges> DraggedEdgesOf(std::uint32_t command)
{
    // The low four bits carry the hit-test code or the edge value.
    constexpr std::uint32_t commandBits = ~std::uint32_t { 0xF };
    if ((command & commandBits) == SC_MOVE)
        return TDraggedEdges { .Left = true, .Top = true, .Right = true, .Bottom = true };
    if ((command & commandBits) != SC_SIZE)
        return std::nullopt;
    if (const TSizingDirection* direction = SizingDirectionOfEdge(command - SC_SIZE))
        return direction->Dragged;
    return std::nullopt;
}

TBounds DraggedBounds(const TBounds& start, const TDraggedEdges& edges, std::int64_t dx, std::int64_t dy)
{
    // Any travel beyond this already saturates every result.
    constexpr std::int64_t reach = std::int64_t { 1 } << 34;
    dx = std::clamp(dx, -reach, reach);
    dy = std::clamp(dy, -reach, reach);
    const Span x = DragSpan({ start.Left, start.Width }, edges.Left, edges.Right, dx);
    const Span y = DragSpan({ start.Top, start.Height }, edges.Top, edges.Bottom, dy);
    return { SaturatedInt32(x.start), SaturatedInt32(y.start), SaturatedInt32(x.extent), SaturatedInt32(y.extent) };
}
