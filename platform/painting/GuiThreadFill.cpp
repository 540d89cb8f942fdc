// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/painting/GuiThreadFill.h"

#include <QBrush>
#include <QPainter>
#include <QRect>

#include <algorithm>

namespace {

// The raster engine splits a fill of 96 rows or more among its workers,
// whatever its width; 64 rows it keeps on the calling thread.
constexpr int RowsPerFill = 64;

} // namespace

void FillOnGuiThread(QPainter& painter, const QRect& rect, const QBrush& brush)
{
    for (int top = rect.top(); top <= rect.bottom(); top += RowsPerFill)
        painter.fillRect(QRect(rect.left(), top, rect.width(), std::min(RowsPerFill, rect.bottom() + 1 - top)), brush);
}
