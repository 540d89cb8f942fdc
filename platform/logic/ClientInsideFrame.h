// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/logic/Geometry.h"
#include "platform/logic/ScreenFit.h"

#include <optional>

// The client area, in layout pixels, that a window whose outer bounds are
// `outer` keeps inside `frame`, given in the device pixels of `scale`, each
// side rounded to layout pixels as Qt rounds it. Nothing where the frame
// cannot be one: a side negative, sides that leave no client area, or a
// scale that is not usable. A window manager, or any client that says it
// is one, may answer with any four numbers; such an answer is no answer.
std::optional<TBounds> ClientInsideFrame(const TBounds& outer, const TFrameExtents& frame, double scale);
