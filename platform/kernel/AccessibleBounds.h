// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/logic/Geometry.h"

class QWidget;

// Where a widget, or a band drawn on it, is and how big, for a screen
// reader: kept in the widget's accessible description, which a screen
// reader reads out with the widget.
void DescribeBounds(QWidget* widget, const TBounds& bounds);
void ClearBoundsDescription(QWidget* widget);

// The same, said at once as well, for bounds the user is changing from the
// keyboard. Qt says things unasked from 6.8 on; before that the
// description is all a screen reader learns.
void AnnounceBounds(QWidget* widget, const TBounds& bounds);
