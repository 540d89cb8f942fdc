// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/logic/Geometry.h"
#include "platform/logic/VirtualKeys.h"

#include <QFlags>
#include <QObject>

using TObject = QObject;

// Mouse buttons, modifier and button flags, and alignments shared by event slots and controls.
enum TMouseButton {
    mbLeft,
    mbRight,
    mbMiddle,
    mbOther
};

// Each flag has its own bit, so states combine: ssShift with ssLeft is 0x09.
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

enum TAlign {
    alNone,
    alTop
};
