// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/kernel/Types.h"

#include <QByteArray>

#include <utility>
#include <vector>

// An unsorted list of 8-bit texts, each with an object attached. It refers
// to the objects and never owns them.
class TStringList {
public:
    int AddObject(const QByteArray& S, TObject* AObject);
    int Count() const { return int(m_entries.size()); }
    QByteArray Strings(int Index) const { return m_entries.at(std::size_t(Index)).first; }
    TObject* Objects(int Index) const { return m_entries.at(std::size_t(Index)).second; }

private:
    std::vector<std::pair<QByteArray, TObject*>> m_entries;
};
