// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/kernel/SaturatedExtent.h"

#include "platform/logic/Saturate.h"

#include <QWidget>

#include <algorithm>
#include <cstdint>

namespace {

// From a first to a last pixel, none where the last lies before the first.
int Extent(int first, int last)
{
    return SaturatedInt32(std::max<std::int64_t>(std::int64_t { last } - first + 1, 0));
}

} // namespace

int SaturatedWidthOf(const QWidget& widget)
{
    const QRect& geometry = widget.geometry();
    return Extent(geometry.left(), geometry.right());
}

int SaturatedHeightOf(const QWidget& widget)
{
    const QRect& geometry = widget.geometry();
    return Extent(geometry.top(), geometry.bottom());
}

QSize SaturatedSizeOf(const QWidget& widget)
{
    return QSize(SaturatedWidthOf(widget), SaturatedHeightOf(widget));
}

QRect SaturatedRectOf(const QWidget& widget)
{
    return QRect(QPoint(0, 0), SaturatedSizeOf(widget));
}
