// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/controls/TControl.h"

#include <QPlainTextEdit>

#include <cstddef>

// A multi-line plain text edit.
class TMemo : public QPlainTextEdit, public TControl {
public:
    explicit TMemo(TComponent* Owner);

    // A memo, its viewport and its scroll bars, painted again at a step, cost
    // what walking about 5,000 children does.
    qsizetype OpaqueMoveLimit() const override { return 5000; }

    // The longest line a paste or a drop may leave. Qt takes time that grows
    // with the square of a line's length to wrap it, about a second for this
    // one, minutes for ten times as much, and its text layout overflows its
    // buffers and crashes once a line passes some 89 million characters.
    static constexpr std::size_t LineLimit = 100'000;
    // The most lines and characters one paste or drop may bring. Qt's
    // document takes some 3 microseconds a line and a little for each
    // character, in time and in some hundreds of bytes a line: at these two
    // the window stops for about half a second, and 100 MB of short lines
    // stopped it for 46 s and grew the program by 5.4 GB.
    static constexpr std::size_t PasteLineLimit = 200'000;
    static constexpr std::size_t PasteCharacterLimit = 20'000'000;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // A right press during a selection drag ends the drag first.
    void contextMenuEvent(QContextMenuEvent* event) override;
    // A clipboard or selection that holds no text offers nothing to paste.
    // Text that would leave a line longer than LineLimit, or brings more than
    // PasteLineLimit lines or PasteCharacterLimit characters, is refused
    // whole, and the user told why: the memo and the clipboard stay as they
    // were.
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
};
