// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string_view>

// The longest line that inserting `text` at one place would leave: its
// first line joins the `head` characters before that place on its line,
// and its last line the `tail` characters after it. Lines end where a text
// document breaks its blocks: at a line feed, a carriage return or a
// paragraph separator.
std::size_t LongestLineAfterInsert(std::size_t head, std::u16string_view text, std::size_t tail);
