// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/controls/TMemo.h"

#include <QKeyEvent>
#include <QMimeData>

namespace {

// Qt 6.4 reads through a clipboard that no one owns and crashes; whatever
// holds no text has nothing for a plain text edit anyway.
bool HoldsText(const QMimeData* source)
{
    return source && source->hasText();
}

} // namespace

// FIXME: Qt 6.4's plain text edit scrolls on for good when the left release
// of a selection drag never reaches it: press button 1 in the memo, drag
// out of it (the autoscroll starts), press button 3 (the context menu
// opens and takes the pointer), release both over the menu, Escape. Its
// autoscroll timer feeds itself moves that claim button 1 is still down,
// some fifth of a core, and a click elsewhere does not end it.
// A bare QWidget with a QPlainTextEdit child does the same under X.
TMemo::TMemo(TComponent* Owner)
    : QPlainTextEdit()
    , TControl(Owner, this)
{
    // A memo leaves Tab to the window, for moving the focus; Return still
    // breaks the line.
    setTabChangesFocus(true);
}

void TMemo::keyPressEvent(QKeyEvent* event)
{
    // Qt moves the focus only for Tab without Ctrl, and a text edit that
    // leaves Tab alone swallows Ctrl+Tab; here it moves the focus too.
    const bool tab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::ShiftModifier;
    if (tab && modifiers == Qt::ControlModifier) {
        const bool backwards = event->key() == Qt::Key_Backtab || (event->modifiers() & Qt::ShiftModifier);
        focusNextPrevChild(!backwards);
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

bool TMemo::canInsertFromMimeData(const QMimeData* source) const
{
    return HoldsText(source) && QPlainTextEdit::canInsertFromMimeData(source);
}

void TMemo::insertFromMimeData(const QMimeData* source)
{
    if (HoldsText(source))
        QPlainTextEdit::insertFromMimeData(source);
}
