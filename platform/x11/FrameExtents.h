// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QMargins>

#include <optional>

class QWindow;

// The frame an X11 window manager is going to put around a top-level window
// that is not mapped yet, asked of it with _NET_REQUEST_FRAME_EXTENTS, in
// the X server's pixels: left, top, right, bottom. Nothing where the
// platform is not X11 or no window manager runs that answers the request.
std::optional<QMargins> RequestFrameExtents(QWindow* window);
