// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/controls/ControlPainting.h"

#include "platform/controls/ControlInput.h"
#include "platform/painting/FocusRectOverlay.h"
#include "platform/painting/OpaqueBackground.h"

// Picks, by the strategy fixed at construction, the event filter and the layer that holds focus
// rectangles. For a control painted whole, FocusRectLayer makes that layer on demand, and
// PaintAboveFace draws it last, over the background and the face.
TControlPainting::TControlPainting(TStrategy strategy)
    : m_strategy(strategy)
{
}

TControlPainting::~TControlPainting() = default;

QObject* TControlPainting::InputFilter() const
{
    return m_strategy == TStrategy::Whole ? ControlInput() : ControlInputAndBackground();
}

TFocusRectLayer* TControlPainting::FocusRectLayer(QWidget* control)
{
    if (m_strategy == TStrategy::UnderInnerWidgets)
        return TFocusRectOverlay::Of(control)->Layer();
    if (!m_ownFocusRects)
        m_ownFocusRects = std::make_unique<TFocusRectLayer>(control);
    return m_ownFocusRects.get();
}

void TControlPainting::PaintBeneathFace(QPainter& painter, const QWidget* control, const QRegion& region)
{
    PaintBackground(painter, control, region);
}

void TControlPainting::PaintAboveFace(QPainter& painter, const QRegion& region) const
{
    // Null until FocusRectLayer is first called, and always null under UnderInnerWidgets, where
    // the overlay holds the layer instead.
    if (m_ownFocusRects)
        m_ownFocusRects->Paint(painter, region);
}
