// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/controls/TListView.h"

// Called from the base initialiser, before TControl's constructor: that
// constructor hooks the inner widgets it finds there and then, so it is to
// find the view already configured as it will stay.
static QListWidget* ShowingIcons(QListWidget* view)
{
    view->setViewMode(QListView::IconMode);
    return view;
}

TListView::TListView(TComponent* Owner)
    : QListWidget(MadeIn(Owner))
    , TControl(Owner, ShowingIcons(this), TPainting::UnderInnerWidgets)
{
}
