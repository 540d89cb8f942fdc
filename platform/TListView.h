// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/TControl.h"

#include <QTreeWidget>

// A list view in report style: a header over an empty list of rows.
class TListView : public QTreeWidget, public TControl {
public:
    explicit TListView(TForm* Owner);
};
