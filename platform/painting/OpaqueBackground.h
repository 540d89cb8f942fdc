// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

class QPainter;
class QRegion;
class QWidget;

// Makes a child paint its whole background first, as a window of its own
// would, so nothing the parent draws beneath shows through. Qt's own
// background fill would do the same but marks the child opaque, and Qt
// then keeps a region of all opaque siblings up to date on every move:
// with thousands of placed controls, that dominates each step of a drag.
void PaintBackgroundFirst(QWidget* widget);

// What that filter does on a paint event, for a filter of the widget's own
// that already sees its paint events.
void PaintBackground(QWidget* widget, const QRegion& region);
// The same with a painter already open on the widget, as in its own paint.
void PaintBackground(QPainter& painter, const QWidget* widget, const QRegion& region);
