// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/kernel/TComponent.h"
#include "platform/kernel/TEvent.h"
#include "platform/painting/FocusRectLayer.h"
#include "platform/painting/TCanvas.h"

#include <QPointer>
#include <QWidget>
#include <QWindow>

class TApplication;

// A top-level window whose own mouse events, those of the part of the
// client area no child covers, go to its event slots. It owns the
// components created with it as their owner.
class TForm : public QWidget, public TComponent {
public:
    explicit TForm(TApplication* Owner);
    ~TForm() override;

    TNotifyEvent OnCreate;
    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;
    // Keys that no control of the form takes.
    TKeyEvent OnKeyDown;

    // The widget of the form that has the keyboard focus, or had it last.
    QWidget* ActiveControl() const { return focusWidget(); }

    int ClientWidth() const;
    int ClientHeight() const;
    TCanvas* Canvas() { return &m_canvas; }
    TFocusRectLayer* FocusRectLayer() { return &m_focusRects; }
    // The keys draw the band with no button held: while they hold the
    // focus rectangles, the last button going up leaves them standing.
    void HoldFocusRects(bool held) { m_focusRectsHeld = held; }
    bool FocusRectsHeld() const { return m_focusRectsHeld; }

    // Outer bounds, frame included. Where the window system reports no
    // frame the client area takes the whole size.
    void SetOuterBounds(int left, int top, int width, int height);

    void DoCreate();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void FitOuterBoundsBeforeMap();
    void FitOuterSize();
    // The client rectangle moved so that the window, inside a frame given
    // in device pixels, lies wholly on the screen's available area.
    QRect FitOnScreen(const QRect& client, const QMargins& deviceFrame) const;
    // Takes away every focus rectangle standing on the form.
    void DropFocusRects();
    void WatchWindow();
    void CallMouseSlots(QMouseEvent* event);

    TFocusRectLayer m_focusRects;
    TCanvas m_canvas;
    QPointer<QWindow> m_watchedWindow;
    QRect m_outerBounds;
    bool m_outerSizePending = false;
    bool m_focusRectsHeld = false;
    // The buttons whose press reached the form's slots. A press that a
    // modal loop dropped still leaves its moves and release to the form,
    // which would draw and place from a band that was never begun.
    Qt::MouseButtons m_buttonsPressedHere;
};
