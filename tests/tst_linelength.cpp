// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/logic/LineLength.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks how MeasureInsert sizes text about to go between the head characters before it and the
// tail characters after it on one line, and checks CharacterCount beside it. The tables cover the
// longest resulting line, then the characters and lines of the text itself. The last test repeats
// the measure on a very long line of surrogate pairs.
TEST(MeasureInsert, JoinsTheEndsToTheLineAroundTheInsertion)
{
    struct Row {
        const char* name;
        std::size_t head;
        std::u16string_view text;
        std::size_t tail;
        std::size_t longest;
    };
    // The first line of the text gains the head, the last gains the tail, and a text without a
    // break gains both: 3 + 5 + 4 = 12. With a head of 10, "ab\nabcdef" and a tail of 1, the lines
    // are 12 and 7, so 12 is the longest.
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
        // Characters, not UTF-16 units: an emoji is one.
        { "a surrogate pair is one character", 1, u"a\U0001F600b", 1, 5 },
        { "pairs across a break", 0, u"\U0001F600\U0001F600\n\U0001F600", 2, 3 },
        { "an unpaired high surrogate is one", 0, u"a\xD800", 0, 2 },
        { "an unpaired low surrogate is one", 0, u"\xDC00\xDC00", 0, 2 },
        { "a low before a high pairs with nothing", 0, u"\xDC00\xD800", 0, 2 },
        { "a high surrogate before a break", 0, u"\xD800\nab", 0, 2 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(MeasureInsert(row.head, row.text, row.tail).LongestLine, row.longest);
    }
}

TEST(MeasureInsert, CountsCharactersAndLinesOfTheText)
{
    struct Row {
        const char* name;
        std::u16string_view text;
        std::size_t characters;
        std::size_t lines;
    };
    // Lines are breaks plus one, so empty text has one and a closing break opens another. CR LF is
    // one break but two characters, and CR CR LF is a break and then a pair. In the row with every
    // kind, U+2028 counts as a character but not as a break: 9 characters, 4 lines.
    const Row rows[] = {
        { "nothing is one line", u"", 0, 1 },
        { "one line", u"abc", 3, 1 },
        { "a break makes two", u"abc\n", 4, 2 },
        { "CR LF is one break of two characters", u"a\r\nb", 4, 2 },
        { "CR CR LF is two breaks", u"a\r\r\nb", 5, 3 },
        { "every kind of break", u"a\nb\rc\u2029d\u2028e", 9, 4 },
        { "emoji", u"\U0001F600\U0001F600\n\U0001F600", 4, 2 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The head of 7 and tail of 9 are there to show that they do not enter Characters or
        // Lines.
        const TInsertMeasure measure = MeasureInsert(7, row.text, 9);
        EXPECT_EQ(measure.Characters, row.characters);
        EXPECT_EQ(measure.Lines, row.lines);
        EXPECT_EQ(CharacterCount(row.text), row.characters);
    }
}

// The line of 50,001 emoji that was once refused as 100,002 units.
TEST(MeasureInsert, CountsALongLineOfEmojiByItsCharacters)
{
    std::u16string line;
    for (int i = 0; i < 50'001; ++i)
        line += u"\U0001F600";
    // 2 + 50,001 + 3 = 50,006, with each emoji counted once although it takes two UTF-16 units.
    EXPECT_EQ(MeasureInsert(2, line, 3).LongestLine, 50'006U);
    EXPECT_EQ(CharacterCount(line), 50'001U);
}

} // namespace
