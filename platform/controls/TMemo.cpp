// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/controls/TMemo.h"

#include <QMimeData>

namespace {

// Qt 6.4 reads through a clipboard that no one owns and crashes; whatever
// holds no text has nothing for a plain text edit anyway.
bool HoldsText(const QMimeData* source)
{
    return source && source->hasText();
}

} // namespace

TMemo::TMemo(TForm* Owner)
    : QPlainTextEdit()
    , TControl(Owner, this)
{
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
