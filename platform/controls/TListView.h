// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/controls/TControl.h"

#include <QListWidget>

// A list view in its default style, icons: an empty framed list area with
// no columns and no header.
class TListView : public QListWidget, public TControl {
public:
    explicit TListView(TComponent* Owner);

    // A list view, its viewport and its scroll bars, painted again at a step,
    // cost what walking about 4,000 children does.
    qsizetype OpaqueMoveLimit() const override { return 4000; }
};
