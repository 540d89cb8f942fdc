// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/controls/TControl.h"

#include <QPlainTextEdit>

// A multi-line plain text edit.
class TMemo : public QPlainTextEdit, public TControl {
public:
    explicit TMemo(TComponent* Owner);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // A right press during a selection drag ends the drag first.
    void contextMenuEvent(QContextMenuEvent* event) override;
    // A clipboard or selection that holds no text offers nothing to paste.
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
};
