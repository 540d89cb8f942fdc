// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/logic/LineLength.h"

#include <gtest/gtest.h>

namespace {

// Checks LongestLineAfterInsert against a table of insertions, each given as the length ahead of
// the insertion point, the inserted text and the length behind it.
TEST(LongestLineAfterInsert, JoinsTheEndsToTheLineAroundTheInsertion)
{
    struct Row {
        const char* name;
        std::size_t head;
        std::u16string_view text;
        std::size_t tail;
        std::size_t longest;
    };
    // An end counts only with the text line it touches: for head 10, "ab\nabcdef" and tail 1 the
    // lines are 10 + 2 = 12 and 6 + 1 = 7, so 12 is the longest.
    const Row rows[] = {
        { "nothing into an empty line", 0, u"", 0, 0 },
        { "nothing between head and tail", 3, u"", 4, 7 },
        { "one line joins both ends", 3, u"abcde", 4, 12 },
        { "first line joins the head", 10, u"ab\nabcdef", 1, 12 },
        { "last line joins the tail", 1, u"abcdef\nab", 10, 12 },
        { "a middle line alone is longest", 1, u"a\nabcdefghij\na", 1, 10 },
        { "a break at the start leaves the head alone", 5, u"\nab", 2, 5 },
        { "a break at the end leaves the tail alone", 2, u"ab\n", 5, 5 },
        { "CR LF is one break", 0, u"abc\r\nde", 0, 3 },
        { "a lone CR breaks", 4, u"ab\rcd", 4, 6 },
        { "a paragraph separator breaks", 4, u"ab\u2029cd", 4, 6 },
        // A line separator breaks the line on screen but not the block that
        // Qt lays out as one.
        { "a line separator does not", 4, u"ab\u2028cd", 4, 13 },
    };
    for (const Row& row : rows) {
        // Names the row in a failure message, as the rows share one expectation.
        SCOPED_TRACE(row.name);
        EXPECT_EQ(LongestLineAfterInsert(row.head, row.text, row.tail), row.longest);
    }
}

} // namespace
