// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/TListView.h"

// Puts the list into icon mode on its way to TControl, whose constructor receives it already
// switched.
static QListWidget* ShowingIcons(QListWidget* view)
{
    view->setViewMode(QListView::IconMode);
    return view;
}

TListView::TListView(TForm* Owner)
    : QListWidget()
    , TControl(Owner, ShowingIcons(this))
{
}
