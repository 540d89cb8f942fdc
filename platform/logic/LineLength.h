// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string_view>

// Characters are counted as a reader counts them, one a code point: the
// two UTF-16 units of a surrogate pair make one, and so does a unit left
// unpaired. Lines end where a text document breaks its blocks: at a line
// feed, a carriage return (with a line feed after it, the two make one
// break) or a paragraph separator.
std::size_t CharacterCount(std::u16string_view text);

// What inserting `text` at one place brings: its first line joins the
// `head` characters before that place on its line, and its last line the
// `tail` characters after it.
struct TInsertMeasure {
    // The characters of `text`, line breaks included.
    std::size_t Characters = 0;
    // The lines `text` spans: one more than its breaks.
    std::size_t Lines = 0;
    // The longest line the insertion leaves, joined ends included.
    std::size_t LongestLine = 0;
};
TInsertMeasure MeasureInsert(std::size_t head, std::u16string_view text, std::size_t tail);
