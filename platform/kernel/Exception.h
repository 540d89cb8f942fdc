// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <exception>

// The exception the event loop and the entry point know how to display.
class Exception : public std::exception {
public:
    explicit Exception(QString message)
        : Message(std::move(message))
    {
    }
    const char* what() const noexcept override { return "Exception"; }

    QString Message;
};
