// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/kernel/Types.h"

#include <span>

class QWidget;

enum class TComponentClass {
    TPanel,
    TRadioButton,
    TRadioGroup
};

// One row of a window's layout: a component, where it sits and what it
// shows at start. Texts are UTF-8; a null caption means none.
struct TComponentLayout {
    const char* Name;
    TComponentClass Class;
    const char* Parent;
    int Left;
    int Top;
    int Width;
    int Height;
    const char* Caption;
    int TabOrder;
    TAlign Align = alNone;
    std::span<const char* const> Items = {};
    int ItemIndex = -1;
};

// Creates the components in table order under the named parents, the root
// named by rootName, and chains keyboard focus by each parent's tab order.
void CreateComponents(QWidget* root, const char* rootName, std::span<const TComponentLayout> layout);
