// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "app/MainIcon.h"

#include <QPixmap>

#include "app/MainIcon.xpm"

QIcon MainIcon()
{
    return QIcon(QPixmap(MainIcon_xpm));
}
