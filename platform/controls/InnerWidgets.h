// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QList>

class QWidget;

// The widgets a control is built of (a scroll area's viewport and scroll
// bars), which take the mouse in its place; windows it opens are not.
QList<QWidget*> InnerWidgetsOf(QWidget* control);
