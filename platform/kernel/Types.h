// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/logic/Geometry.h"

#include <QFlags>
#include <QObject>

#include <cstdint>

using TObject = QObject;

enum TMouseButton {
    mbLeft,
    mbRight,
    mbMiddle,
    mbOther
};

enum TShiftStateFlag {
    ssShift = 0x01,
    ssAlt = 0x02,
    ssCtrl = 0x04,
    ssLeft = 0x08,
    ssRight = 0x10,
    ssMiddle = 0x20,
    ssDouble = 0x40,
};
Q_DECLARE_FLAGS(TShiftState, TShiftStateFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(TShiftState)

// A key as a key handler is given it: a virtual-key code, which the
// handler sets to 0 to take the key for itself.
using WORD = std::uint16_t;
constexpr WORD VK_F6 = 0x75;
constexpr WORD VK_F7 = 0x76;
constexpr WORD VK_F8 = 0x77;

enum TAlign {
    alNone,
    alTop
};
