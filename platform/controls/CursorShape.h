// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/logic/Cursors.h"

#include <Qt>

// The Qt pointer shape for a cursor value; the arrow for any other value.
Qt::CursorShape ToQtCursorShape(TCursor cursor);
