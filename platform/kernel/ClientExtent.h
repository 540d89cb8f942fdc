// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QSize>

class QWidget;

// A widget's width, height and size as Qt keeps them, read without
// overflow. At a scale that maps nothing (QT_SCALE_FACTOR=nan, say) Qt
// gives a window a geometry whose corners lie 2^32 apart, where
// QWidget::width() and size() overflow; these saturate instead, and a
// window whose far corner lies before its near one has no pixels.
int ClientWidthOf(const QWidget& widget);
int ClientHeightOf(const QWidget& widget);
QSize ClientSizeOf(const QWidget& widget);
