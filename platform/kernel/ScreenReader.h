// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>

class QObject;
class QWidget;

// What a screen reader learns of the program beyond what Qt's widgets
// tell it. A widget's accessible description is what the reader reads out
// when it lands on the widget; Say is for what the user must hear at once,
// a step of a gesture from the keyboard.

void Describe(QWidget* widget, const std::string& description);
void ClearDescription(QWidget* widget);

// Says `text` unasked, interrupting whatever the reader was saying.
void Say(QWidget* widget, const std::string& text);

// Whether a screen reader listens. Qt looks up a widget's accessible
// interface at every change of its description, listened to or not: kept
// current for ten thousand controls with no reader, descriptions made a
// mode switch eight times dearer.
bool ScreenReaderListens();
// Calls `describe` whenever a screen reader starts to listen, for as long
// as `context` lives, so that what was left undescribed is told then.
void WhenScreenReaderListens(QObject* context, std::function<void()> describe);
