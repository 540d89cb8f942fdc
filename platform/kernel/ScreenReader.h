// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

class QWidget;

// What a screen reader learns of the program beyond what Qt's widgets
// tell it. A widget's accessible description is what the reader reads out
// when it lands on the widget; Say is for what the user must hear at once,
// a step of a gesture from the keyboard.

void Describe(QWidget* widget, const std::string& description);
void ClearDescription(QWidget* widget);

// Says `text` unasked, interrupting whatever the reader was saying.
void Say(QWidget* widget, const std::string& text);
