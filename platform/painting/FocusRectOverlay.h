// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/painting/FocusRectLayer.h"

#include <QWidget>

// The drawing surface of a control: a see-through sheet over the control
// and its inner widgets that paints the focus rectangles standing on it.
// It takes no input.
class TFocusRectOverlay : public QWidget {
    Q_OBJECT

public:
    explicit TFocusRectOverlay(QWidget* control);

    TFocusRectLayer* Layer() { return &m_layer; }

    // The control's surface, made when it is first asked for.
    static TFocusRectOverlay* Of(QWidget* control);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TFocusRectLayer m_layer;
};
