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

#include <optional>
#include <string>

void RunKeyboardSizeMove(QWidget* handle, bool sizing)
{
    auto* control = dynamic_cast<TControl*>(handle);
    if (!control || !handle->parentWidget())
        return;
    QPointer<QWidget> window = handle;
    const QWidget* parent = handle->parentWidget();
    const TBounds start { control->Left(), control->Top(), control->Width(), control->Height() };
    TDraggedEdges edges = sizing ? TDraggedEdges {} : TSizeMoveCommand {}.Dragged();
    // The spot the keys move stands where the pointer would hold the
    // control, on its dragged edges, and is held on the parent's client
    // pixels as the pointer is; an axis has one once its edge is picked.
    const auto heldOn = [&](bool horizontal) {
        return horizontal ? TKeyAxis(HeldAlong(start.Left, start.Width, edges.Left, edges.Right), 0, SaturatedWidthOf(*parent) - 1)
                          : TKeyAxis(HeldAlong(start.Top, start.Height, edges.Top, edges.Bottom), 0, SaturatedHeightOf(*parent) - 1);
    };
    std::optional<TKeyAxis> x;
    std::optional<TKeyAxis> y;
    if (!sizing) {
        x = heldOn(true);
        y = heldOn(false);
    }
    const TCarriedWhileMoved carried(*control, !sizing);
    const std::string name = window->accessibleName().toStdString();
    const TKeyGesture gesture = sizing ? TKeyGesture::Size : TKeyGesture::Move;
    // Each step is said as its bounds alone, the keys once, here.
    control->SetDescribed(TControl::TDescribed::Held);
    Say(window, GestureBegunText(gesture, name, start));
    const bool kept = TArrowKeyLoop::Run(window, [&](TArrow arrow, int step) {
        if (!window)
            return;
        std::optional<TKeyAxis>& axis = IsHorizontal(arrow) ? x : y;
        if (sizing && PickEdge(edges, arrow)) {
            axis = heldOn(IsHorizontal(arrow));
            Say(window, EdgePickedText(IsHorizontal(arrow), SignOf(arrow)));
            return;
        }
        axis->Step(std::int64_t { SignOf(arrow) } * step);
        const TBounds bounds = DraggedBounds(start, edges, x ? x->Travel() : 0, y ? y->Travel() : 0);
        control->SetBounds(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
        Say(window, BoundsText(bounds));
    });
    if (!window)
        return;
    if (!kept)
        control->SetBounds(start.Left, start.Top, start.Width, start.Height);
    control->SetDescribed(TControl::TDescribed::BoundsAndKeys);
    if (!kept) {
        Say(window, PutBackText(name, start));
        return;
    }
    Say(window,
        GestureEndedText(gesture, name, TBounds { control->Left(), control->Top(), control->Width(), control->Height() }));
}

