// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
//
// An X client that says on the root window that it answers
// _NET_REQUEST_FRAME_EXTENTS, as a window manager does, and answers every
// request with the four numbers it was given, whatever they are, without
// managing or framing any window.
//
//   frame_answer LEFT RIGHT TOP BOTTOM
//
// Each number is taken modulo 2^32, so -1 is 4294967295. It prints "ready"
// once it listens, and the id of each window it answers.
#include <xcb/xcb.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};

xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name)
{
    const std::unique_ptr<xcb_intern_atom_reply_t, FreeReply> reply(xcb_intern_atom_reply(connection,
        xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s LEFT RIGHT TOP BOTTOM\n", argv[0]);
        return 2;
    }
    std::array<uint32_t, 4> extents {};
    for (std::size_t i = 0; i < extents.size(); ++i) {
        char* end = nullptr;
        const long long value = std::strtoll(argv[i + 1], &end, 0);
        if (end == argv[i + 1] || *end != '\0') {
            std::fprintf(stderr, "%s: not a number: %s\n", argv[0], argv[i + 1]);
            return 2;
        }
        extents[i] = static_cast<uint32_t>(value);
    }

    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "%s: cannot open the display\n", argv[0]);
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_atom_t request = InternAtom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t frameExtents = InternAtom(connection, "_NET_FRAME_EXTENTS");
    // Both, as a window manager lists them: Qt then reads the answer as the
    // frame too.
    const std::array<xcb_atom_t, 2> supported { request, frameExtents };
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, root, InternAtom(connection, "_NET_SUPPORTED"),
        XCB_ATOM_ATOM, 32, supported.size(), supported.data());
    // A request is sent to the root for substructure redirection or
    // notification; only the second leaves mapping to the clients.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);
    std::printf("ready\n");
    std::fflush(stdout);

    while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
        const std::unique_ptr<xcb_generic_event_t, FreeReply> owned(event);
        if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
            continue;
        const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event);
        if (message->type != request)
            continue;
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, message->window, frameExtents, XCB_ATOM_CARDINAL, 32,
            extents.size(), extents.data());
        xcb_flush(connection);
        std::printf("answered 0x%x\n", message->window);
        std::fflush(stdout);
    }
    return 0;
}
