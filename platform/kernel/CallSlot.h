// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/kernel/ExceptionDisplay.h"

#include <exception>

// Runs an event slot from an event: an exception that leaves the handler
// is shown, and the event counts as handled. Catching here, not only in
// the loop, keeps the exception from unwinding through Qt's own code.
template <typename Slot, typename... Args>
void CallSlot(const Slot& slot, Args... args)
{
    // A copy: a handler may reassign the very slot it runs from.
    const Slot handler = slot;
    try {
        handler(args...);
    } catch (...) {
        DisplayThrown(std::current_exception());
    }
}
