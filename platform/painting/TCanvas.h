// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/kernel/Types.h"

class TFocusRectLayer;

// Drawing on a surface outside its own painting, as the handlers do it.
class TCanvas {
public:
    TCanvas() = default;
    explicit TCanvas(TFocusRectLayer* layer);

    TFocusRectLayer* Handle() const { return m_layer; }
    void SetHandle(TFocusRectLayer* layer) { m_layer = layer; }

    void DrawFocusRect(const TRect& rect);

private:
    TFocusRectLayer* m_layer = nullptr;
};
