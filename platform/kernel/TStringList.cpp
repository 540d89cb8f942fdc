// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/kernel/TStringList.h"

int TStringList::AddObject(const QByteArray& S, TObject* AObject)
{
    m_entries.emplace_back(S, AObject);
    return Count() - 1;
}
