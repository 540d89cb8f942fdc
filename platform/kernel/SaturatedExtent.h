// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>
#include <QSize>

class QWidget;

// A widget's width, height, size and own rectangle as Qt keeps them, read
// without overflow. At a scale that maps nothing (QT_SCALE_FACTOR=nan,
// say) Qt gives a window a geometry whose corners lie 2^32 apart, where
// QWidget::width(), height(), size() and rect() overflow; these saturate
// instead, and a window whose far corner lies before its near one has no
// pixels. scripts/lint fails on a read of those four anywhere else.
int SaturatedWidthOf(const QWidget& widget);
int SaturatedHeightOf(const QWidget& widget);
QSize SaturatedSizeOf(const QWidget& widget);
// From 0, 0, in the widget's own pixels.
QRect SaturatedRectOf(const QWidget& widget);
