// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/windowing/KeyboardSizeMove.h"

#include "platform/controls/TControl.h"
#include "platform/kernel/SaturatedExtent.h"
#include "platform/kernel/ScreenReader.h"
#include "platform/logic/GestureBounds.h"
#include "platform/logic/KeyboardTravel.h"
#include "platform/logic/ScreenReaderText.h"
#include "platform/windowing/ArrowKeyLoop.h"
#include "platform/windowing/CarriedWhileMoved.h"

#include <QPointer>
#include <QWidget>

#include <string>

namespace {

class TKeyboardSizeMove {
public:
    TKeyboardSizeMove(TControl& control, bool sizing);
    void Run();

private:
    // The spot the keys move stands where the pointer would hold the
    // control, on its dragged edges, and is held on the parent's client
    // pixels as the pointer is.
    TKeyAxis HeldOn(bool horizontal) const;
    void Arrow(TArrow arrow, int step);
    TBounds Bounds() const { return { m_control.Left(), m_control.Top(), m_control.Width(), m_control.Height() }; }

    TControl& m_control;
    // Tells whether the control is still there.
    QPointer<QWidget> m_window;
    const QWidget& m_parent;
    bool m_sizing;
    TBounds m_start;
    TDraggedEdges m_edges;
    // A resize's axis goes nowhere until its first arrow has picked an
    // edge, where its spot then starts.
    TKeyAxis m_x;
    TKeyAxis m_y;
};

TKeyboardSizeMove::TKeyboardSizeMove(TControl& control, bool sizing)
    : m_control(control)
    , m_window(control.Handle())
    , m_parent(*control.Handle()->parentWidget())
    , m_sizing(sizing)
    , m_start(Bounds())
    , m_edges(sizing ? TDraggedEdges {} : TSizeMoveCommand {}.Dragged())
    , m_x(HeldOn(true))
    , m_y(HeldOn(false))
{
}

TKeyAxis TKeyboardSizeMove::HeldOn(bool horizontal) const
{
    return horizontal
        ? TKeyAxis(HeldAlong(m_start.Left, m_start.Width, m_edges.Left, m_edges.Right), 0, SaturatedWidthOf(m_parent) - 1)
        : TKeyAxis(HeldAlong(m_start.Top, m_start.Height, m_edges.Top, m_edges.Bottom), 0, SaturatedHeightOf(m_parent) - 1);
}

void TKeyboardSizeMove::Run()
{
    const TCarriedWhileMoved carried(m_control, !m_sizing);
    const std::string name = m_window->accessibleName().toStdString();
    const TKeyGesture gesture = m_sizing ? TKeyGesture::Size : TKeyGesture::Move;
    // Each step is said as its bounds alone, the keys once, here.
    m_control.SetDescribed(TControl::TDescribed::Held);
    Say(m_window, GestureBegunText(gesture, name, m_start));
    const bool kept = TArrowKeyLoop::Run(m_window, [this](TArrow arrow, int step) { Arrow(arrow, step); });
    if (!m_window)
        return;
    if (!kept)
        m_control.SetBounds(m_start.Left, m_start.Top, m_start.Width, m_start.Height);
    m_control.SetDescribed(TControl::TDescribed::BoundsAndKeys);
    Say(m_window, kept ? GestureEndedText(gesture, name, Bounds()) : PutBackText(name, m_start));
}

void TKeyboardSizeMove::Arrow(TArrow arrow, int step)
{
    if (!m_window)
        return;
    TKeyAxis& axis = IsHorizontal(arrow) ? m_x : m_y;
    if (m_sizing && PickEdge(m_edges, arrow)) {
        axis = HeldOn(IsHorizontal(arrow));
        Say(m_window, EdgePickedText(IsHorizontal(arrow), SignOf(arrow)));
        return;
    }
    axis.Step(std::int64_t { SignOf(arrow) } * step);
    const TBounds bounds = DraggedBounds(m_start, m_edges, m_x.Travel(), m_y.Travel());
    m_control.SetBounds(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
    Say(m_window, BoundsText(bounds));
}

} // namespace

void RunKeyboardSizeMove(QWidget* window, bool sizing)
{
    auto* control = dynamic_cast<TControl*>(window);
    if (control && window->parentWidget())
        TKeyboardSizeMove(*control, sizing).Run();
}
