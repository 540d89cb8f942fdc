// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

class TControl;

// Turns the mouse events of a control and of its inner widgets into calls
// of the control's slots. An event a slot takes is not also handled by the
// control itself: a button pressed for the grips must not click.
class TControlInput : public QObject {
public:
    explicit TControlInput(TControl* control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TControl* m_control;
};
