// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/controls/TMemo.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>

namespace {

// Qt 6.4 reads through a clipboard that no one owns and crashes; whatever
// holds no text has nothing for a plain text edit anyway.
bool HoldsText(const QMimeData* source)
{
    return source && source->hasText();
}

} // namespace

TMemo::TMemo(TComponent* Owner)
    : QPlainTextEdit(MadeIn(Owner))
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

void TMemo::contextMenuEvent(QContextMenuEvent* event)
{
    // Qt's text edit scrolls a selection drag on for good when its left
    // release never comes: a right press during the drag opens the menu,
    // which takes both releases, and the edit's autoscroll goes on feeding
    // itself moves with the button down (a bare QPlainTextEdit does the
    // same). The drag ends here, where the menu takes the pointer.
    if (QGuiApplication::mouseButtons().testFlag(Qt::LeftButton)) {
        const QPointF global = event->globalPos();
        QMouseEvent release(QEvent::MouseButtonRelease, viewport()->mapFromGlobal(global), global, Qt::LeftButton,
            QGuiApplication::mouseButtons() & ~Qt::LeftButton, event->modifiers());
        QCoreApplication::sendEvent(viewport(), &release);
    }
    QPlainTextEdit::contextMenuEvent(event);
}
