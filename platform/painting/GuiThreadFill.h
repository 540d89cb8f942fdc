// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

class QBrush;
class QPainter;
class QRect;

// Fills `rect` as QPainter::fillRect does, pixel for pixel, but never in
// runs tall enough for Qt's raster engine to hand them to its worker
// threads: waking a thread on another core costs the GUI thread far more
// than the pixels, and most when the machine is busy.
void FillOnGuiThread(QPainter& painter, const QRect& rect, const QBrush& brush);
