// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/TListView.h"

#include <QHeaderView>

// Called from the base initialiser, before TControl's constructor: that
// constructor hooks the inner widgets it finds there and then, so it is to
// find the view already configured as it will stay.
static QTreeWidget* ConfiguredAsList(QTreeWidget* view)
{
    view->setRootIsDecorated(false);
    view->setHeaderLabels({ QString() });
    return view;
}

TListView::TListView(TForm* Owner)
    : QTreeWidget()
    , TControl(Owner, ConfiguredAsList(this))
{
}
