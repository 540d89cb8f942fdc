// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/logic/LineLength.h"

#include <algorithm>

namespace {

// Counts characters and measures the lines an insertion leaves, walking UTF-16 text one unit at a
// time. Both public functions share one test for where a character ends, so their character counts
// agree for the same text.
bool IsHighSurrogate(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char16_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Whether the unit at `i` ends a character: all do but the first of a pair.
bool EndsCharacter(std::u16string_view text, std::size_t i)
{
    return !(IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1]));
}

} // namespace

std::size_t CharacterCount(std::u16string_view text)
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (EndsCharacter(text, i))
            ++count;
    }
    return count;
}

TInsertMeasure MeasureInsert(std::size_t head, std::u16string_view text, std::size_t tail)
{
    // Lines starts at one because text without a break still spans a line.
    TInsertMeasure measure { 0, 1, 0 };
    std::size_t line = head;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (!EndsCharacter(text, i))
            continue;
        ++measure.Characters;
        // The carriage return counts as a character, but the line feed after it makes the break,
        // so the pair ends one line.
        if (unit == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            continue;
        if (unit == u'\n' || unit == u'\r' || unit == u'\u2029') {
            measure.LongestLine = std::max(measure.LongestLine, line);
            ++measure.Lines;
            line = 0;
        } else {
            ++line;
        }
    }
    // Only the last line meets the tail. With head 2, "ab\r\nc" and tail 3, the lines are 4 and 1
    // + 3 long: five characters, two lines, longest 4. Empty text gives head + tail.
    measure.LongestLine = std::max(measure.LongestLine, line + tail);
    return measure;
}
