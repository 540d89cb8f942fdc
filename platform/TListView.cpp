// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/TListView.h"

#include <QHeaderView>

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
