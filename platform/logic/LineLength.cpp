// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/logic/LineLength.h"

#include <algorithm>

// Counts UTF-16 units per line in one pass, from head up to the closing tail: head 3, text
// "ab\ncd" and tail 4 give lines of 5 and 6, so 6.
std::size_t LongestLineAfterInsert(std::size_t head, std::u16string_view text, std::size_t tail)
{
    std::size_t longest = 0;
    std::size_t line = head;
    for (const char16_t unit : text) {
        if (unit == u'\n' || unit == u'\r' || unit == u'\u2029') {
            longest = std::max(longest, line);
            line = 0;
        } else {
            ++line;
        }
    }
    return std::max(longest, line + tail);
}
