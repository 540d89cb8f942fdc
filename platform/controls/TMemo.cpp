// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/controls/TMemo.h"

#include "platform/kernel/ShowMessage.h"
#include "platform/logic/LineLength.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QTextBlock>

#include <string_view>

namespace {

// Qt 6.4 reads through a clipboard that no one owns and crashes; whatever
// holds no text has nothing for a plain text edit anyway.
bool HoldsText(const QMimeData* source)
{
    return source && source->hasText();
}

std::u16string_view Units(const QString& text)
{
    return { reinterpret_cast<const char16_t*>(text.utf16()), std::size_t(text.size()) };
}

} // namespace

TMemo::TMemo(TComponent* Owner)
    : QPlainTextEdit(MadeIn(Owner))
    , TControl(Owner, this, TPainting::UnderInnerWidgets)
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
    if (!HoldsText(source))
        return;
    // Read once: a clipboard that another program owns sends it all again
    // for every read.
    const QString text = source->text();
    QTextCursor cursor = textCursor();
    const QTextBlock first = document()->findBlock(cursor.selectionStart());
    const QTextBlock last = document()->findBlock(cursor.selectionEnd());
    const QString firstText = first.text();
    const QString lastText = last.text();
    const qsizetype headEnd = cursor.selectionStart() - first.position();
    const qsizetype tailStart = cursor.selectionEnd() - last.position();
    const std::size_t head = CharacterCount(Units(firstText).substr(0, std::size_t(headEnd)));
    const std::size_t tail = CharacterCount(Units(lastText).substr(std::size_t(tailStart)));
    const TInsertMeasure measure = MeasureInsert(head, Units(text), tail);
    const char* refusal = nullptr;
    std::size_t limit = 0;
    if (measure.LongestLine > LineLimit) {
        refusal = "한 줄이 %1자를 넘어 붙여넣지 않음";
        limit = LineLimit;
    } else if (measure.Lines > PasteLineLimit) {
        refusal = "%1줄을 넘어 붙여넣지 않음";
        limit = PasteLineLimit;
    } else if (measure.Characters > PasteCharacterLimit) {
        refusal = "모두 %1자를 넘어 붙여넣지 않음";
        limit = PasteCharacterLimit;
    }
    if (refusal) {
        // Said once the paste or the drop has returned: a drop must not
        // wait on a box the user has yet to close.
        const QString message
            = QString::fromUtf8(refusal).arg(QLocale(QLocale::English).toString(qulonglong(limit)));
        QMetaObject::invokeMethod(this, [message] { ShowMessage(message); }, Qt::QueuedConnection);
        return;
    }
    cursor.insertText(text);
    setTextCursor(cursor);
    ensureCursorVisible();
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
    // The menu is Qt's own, and reads in the user's direction as Qt's boxes
    // do, though the memo takes the window's left to right.
    QMenu* menu = createStandardContextMenu(event->pos());
    menu->setLayoutDirection(QGuiApplication::layoutDirection());
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}
