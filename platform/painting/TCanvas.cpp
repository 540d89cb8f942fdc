// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/painting/TCanvas.h"

#include "platform/painting/FocusRectLayer.h"

// Passes focus rectangles on to a layer it does not own; without one, drawing does nothing.
TCanvas::TCanvas(TFocusRectLayer* layer)
    : m_layer(layer)
{
}

void TCanvas::DrawFocusRect(const TRect& rect)
{
    if (m_layer)
        m_layer->Toggle(rect);
}
