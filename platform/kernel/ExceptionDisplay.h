// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/kernel/Exception.h"

#include <exception>

// The platform's exception display: a modal error box with the message.
void DisplayException(const Exception& E);

// Shows whatever was thrown as the event loop does: the platform's
// exception with its message, a standard one with its text, anything
// else with an empty message.
void DisplayThrown(const std::exception_ptr& thrown);
