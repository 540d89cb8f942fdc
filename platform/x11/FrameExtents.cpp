// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/x11/FrameExtents.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// A window manager that says it answers sets the property at once; one
// that left a stale claim behind on the root must not hold up the start.
constexpr int AnswerWaitMs = 100;
// Within the 100 ms limit, a pause of 2 ms allows about fifty reads of the property.
constexpr int PollIntervalMs = 2;
// _NET_SUPPORTED lists a few hundred atoms at most.
constexpr uint32_t MaxSupportedAtoms = 1024;

// xcb allocates replies with malloc, so they must be given to free, not to delete.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeReply>;

// Waits for the server's answer. The false argument has the server create a name it does not know
// yet, so XCB_ATOM_NONE here means that the request failed.
xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name)
{
    const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection,
        xcb_intern_atom(connection, false, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// Reads from the start of the property, at most `longs` units of four bytes, and leaves it in
// place. The result is null if the request fails.
Reply<xcb_get_property_reply_t> GetProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
    xcb_atom_t type, uint32_t longs)
{
    return Reply<xcb_get_property_reply_t>(xcb_get_property_reply(connection,
        xcb_get_property(connection, false, window, property, type, 0, longs), nullptr));
}

bool WindowManagerSupports(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t atom)
{
    const auto supported = GetProperty(connection, root, InternAtom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM,
        MaxSupportedAtoms);
    // A property that is not set still brings a reply, with format 0, so a non-null reply alone
    // proves nothing.
    if (!supported || supported->format != 32)
        return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(supported.get()));
    // The length is in bytes: 12 bytes make 3 atoms.
    const int count = xcb_get_property_value_length(supported.get()) / int(sizeof(xcb_atom_t));
    return std::find(atoms, atoms + count, atom) != atoms + count;
}

} // namespace

std::optional<QMargins> RequestFrameExtents(QWindow* window)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !window)
        return std::nullopt;
    xcb_connection_t* connection = x11->connection();
    // winId creates the native window if there is none yet, so the request has an id to name.
    const auto id = static_cast<xcb_window_t>(window->winId());

    // Only the root is needed from this reply: it is the one of the window's own screen.
    const Reply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr));
    const xcb_atom_t request = InternAtom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extentsAtom = InternAtom(connection, "_NET_FRAME_EXTENTS");
    if (!geometry || request == XCB_ATOM_NONE || !WindowManagerSupports(connection, geometry->root, request))
        return std::nullopt;

    xcb_client_message_event_t message {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    // The event goes to the root with the substructure masks, because that is where a window
    // manager listens for client requests.
    xcb_send_event(connection, false, geometry->root,
        XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
        reinterpret_cast<const char*>(&message));
    xcb_flush(connection);

    const QDeadlineTimer deadline(AnswerWaitMs);
    // The property is read before the deadline is first checked, so at least one read takes place.
    do {
        const auto extents = GetProperty(connection, id, extentsAtom, XCB_ATOM_CARDINAL, 4);
        if (extents && extents->format == 32 && extents->value_len == 4) {
            // left, right, top, bottom
            const auto* value = static_cast<const uint32_t*>(xcb_get_property_value(extents.get()));
            // QMargins takes left, top, right, bottom, hence the swapped middle indices: 4, 5, 30,
            // 6 becomes QMargins(4, 30, 5, 6).
            return QMargins(int(value[0]), int(value[2]), int(value[1]), int(value[3]));
        }
        QThread::msleep(PollIntervalMs);
    } while (!deadline.hasExpired());
    return std::nullopt;
}
