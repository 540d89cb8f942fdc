// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "design/EdgeZone.h"
#include "platform/logic/SizingDirections.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <vector>

// Lets failures name the zone instead of printing its number.
static void PrintTo(EdgeZone zone, std::ostream* os)
{
    // Indexed by the enumerator's value, so the names must stay in the order in which EdgeZone
    // declares its zones.
    static constexpr const char* names[] = { "TopLeft", "BottomRight", "BottomLeft", "TopRight", "Left",
        "Right", "Top", "Bottom", "Inside" };
    *os << names[static_cast<int>(zone)];
}

namespace {

using enum EdgeZone;

constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();

// A pointer position relative to the control's top left corner, with the control size it is judged
// against. Positions may lie outside the control.
struct Point {
    std::int32_t x, y, width, height;
};

std::ostream& operator<<(std::ostream& os, const Point& p)
{
    return os << "(" << p.x << ", " << p.y << ") on " << p.width << " x " << p.height;
}

EdgeZone Classify(const Point& p)
{
    return ClassifyEdgeZone(p.x, p.y, p.width, p.height);
}

// The edges a press in the zone ought to drag: its own, or all four inside,
// where it moves the control.
TDraggedEdges OwnEdges(EdgeZone zone)
{
    // Inside leaves the switch and falls to the return with all four edges set, which stands for a
    // move.
    switch (zone) {
    case TopLeft:
        return { .Left = true, .Top = true };
    case BottomRight:
        return { .Right = true, .Bottom = true };
    case BottomLeft:
        return { .Left = true, .Bottom = true };
    case TopRight:
        return { .Top = true, .Right = true };
    case Left:
        return { .Left = true };
    case Right:
        return { .Right = true };
    case Top:
        return { .Top = true };
    case Bottom:
        return { .Bottom = true };
    case Inside:
        break;
    }
    return { .Left = true, .Top = true, .Right = true, .Bottom = true };
}

// The pointer that dragging these edges shows: an arrow along each axis
// that changes size, a diagonal one where both do, none for a move.
TCursor ImpliedCursor(const TDraggedEdges& edges)
{
    // An axis changes size when just one of its two edges is dragged. A move drags both, so the
    // flags are equal and neither axis counts.
    const bool horizontal = edges.Left != edges.Right;
    const bool vertical = edges.Top != edges.Bottom;
    // Equal flags mean top left (both true) or bottom right (both false), which share one
    // diagonal. Bottom left has Left without Top, top right has Top without Left, and these take
    // the other.
    if (horizontal && vertical)
        return edges.Left == edges.Top ? crSizeNWSE : crSizeNESW;
    if (horizontal)
        return crSizeWE;
    if (vertical)
        return crSizeNS;
    return crDefault;
}

TEST(EdgeZoneRule, EachZoneDragsItsOwnEdgesUnderTheCursorTheyImply)
{
    for (const EdgeZone zone : { TopLeft, BottomRight, BottomLeft, TopRight, Left, Right, Top, Bottom, Inside }) {
        SCOPED_TRACE(::testing::PrintToString(zone));
        // Sends the zone's command through the decoder that the gesture uses, so the command's
        // number, the edges it drags and the cursor are checked against each other.
        const std::optional<TSizeMoveCommand> command = DecodeSizeMoveCommand(EdgeZoneCommand(zone));
        // Stops here when the command does not decode, as the lines below dereference it.
        ASSERT_TRUE(command);
        EXPECT_EQ(command->Dragged(), OwnEdges(zone));
        EXPECT_EQ(EdgeZoneCursor(zone), ImpliedCursor(OwnEdges(zone)));
        // The gesture shows the pointer of the direction it decodes: the zone's own.
        EXPECT_EQ(command->Sizing ? command->Sizing->Cursor : crDefault, EdgeZoneCursor(zone));
    }
}

// A (position, size) pair on one axis that lies in exactly the requested
// bands; both bands at once needs a size of 6 or less.
struct Span {
    std::int32_t position, size;
};

// The low band is position < 4, the high band position + 4 > size. So 3 of 6 is in both (3 < 4, 7
// > 6), 0 of 8 in the low one (4 is not above 8), 7 of 8 in the high one (11 > 8), and 4 of 8 in
// neither (8 is not above 8).
Span SpanInBands(bool low, bool high)
{
    if (low && high)
        return { 3, 6 };
    if (low)
        return { 0, 8 };
    if (high)
        return { 7, 8 };
    return { 4, 8 };
}

TEST(EdgeZoneRule, EachCombinationOfBandsGivesItsZone)
{
    struct Row {
        bool left, right, top, bottom;
        EdgeZone zone;
    };
    // All sixteen combinations of the four bands. Where several zones fit, the expected one
    // follows a fixed order: top left, bottom right, the other two corners, then left before right
    // and top before bottom. Left, right and bottom together thus give BottomRight, not
    // BottomLeft.
    const Row rows[] = {
        { false, false, false, false, Inside },
        { false, false, false, true, Bottom },
        { false, false, true, false, Top },
        { false, false, true, true, Top },
        { false, true, false, false, Right },
        { false, true, false, true, BottomRight },
        { false, true, true, false, TopRight },
        { false, true, true, true, BottomRight },
        { true, false, false, false, Left },
        { true, false, false, true, BottomLeft },
        { true, false, true, false, TopLeft },
        { true, false, true, true, TopLeft },
        { true, true, false, false, Left },
        { true, true, false, true, BottomRight },
        { true, true, true, false, TopLeft },
        { true, true, true, true, TopLeft },
    };
    for (const Row& row : rows) {
        const Span h = SpanInBands(row.left, row.right);
        const Span v = SpanInBands(row.top, row.bottom);
        // Point lists both positions before both sizes, so the two spans are interleaved.
        const Point p { h.position, v.position, h.size, v.size };
        SCOPED_TRACE(::testing::Message() << "left " << row.left << " right " << row.right << " top " << row.top
                                          << " bottom " << row.bottom << " at " << p);
        EXPECT_EQ(Classify(p), row.zone);
    }
}

TEST(EdgeZoneRule, EdgeCases)
{
    struct Row {
        Point point;
        EdgeZone zone;
        // A cursor or command left empty in a row is not checked; the zone is compared for each
        // row.
        std::optional<TCursor> cursor {};
        std::optional<std::uint16_t> command {};
    };
    // Each border is tested on both sides. On 100 x 50, (96, 46) is inside because 96 + 4 and 46 +
    // 4 only reach the size, while (97, 47) gives 101 and 51 and is BottomRight. At size 0 x 0 the
    // origin lies in all four bands, and TopLeft wins by the order.
    const std::vector<Row> rows = {
        { { 3, 3, 100, 50 }, TopLeft, crSizeNWSE, 0xF004 },
        { { 4, 4, 100, 50 }, Inside, crDefault, 0xF012 },
        { { 0, 25, 100, 50 }, Left, crSizeWE, 0xF001 },
        { { 3, 25, 100, 50 }, Left },
        { { 4, 25, 100, 50 }, Inside },
        { { 96, 25, 100, 50 }, Inside },
        { { 97, 25, 100, 50 }, Right, crSizeWE, 0xF002 },
        { { 96, 46, 100, 50 }, Inside },
        { { 97, 47, 100, 50 }, BottomRight, {}, 0xF008 },
        { { 99, 49, 100, 50 }, BottomRight, {}, 0xF008 },
        { { 50, 3, 100, 50 }, Top, crSizeNS, 0xF003 },
        { { 50, 46, 100, 50 }, Inside },
        { { 50, 47, 100, 50 }, Bottom, crSizeNS, 0xF006 },
        { { 2, 48, 100, 50 }, BottomLeft, crSizeNESW, 0xF007 },
        { { 98, 1, 100, 50 }, TopRight, {}, 0xF005 },

        // Outside the control.
        { { -1, 25, 100, 50 }, Left },
        { { -5, -5, 100, 50 }, TopLeft },
        { { 120, 25, 100, 50 }, Right },
        { { 120, 60, 100, 50 }, BottomRight },

        // Width 7 has no inside column, Width 8 exactly one.
        { { 0, 25, 7, 50 }, Left },
        { { 1, 25, 7, 50 }, Left },
        { { 2, 25, 7, 50 }, Left },
        { { 3, 25, 7, 50 }, Left },
        { { 4, 25, 7, 50 }, Right },
        { { 5, 25, 7, 50 }, Right },
        { { 6, 25, 7, 50 }, Right },
        { { 0, 25, 8, 50 }, Left },
        { { 1, 25, 8, 50 }, Left },
        { { 2, 25, 8, 50 }, Left },
        { { 3, 25, 8, 50 }, Left },
        { { 4, 25, 8, 50 }, Inside },
        { { 5, 25, 8, 50 }, Right },
        { { 6, 25, 8, 50 }, Right },
        { { 7, 25, 8, 50 }, Right },
        { { 50, 0, 100, 7 }, Top },
        { { 50, 1, 100, 7 }, Top },
        { { 50, 2, 100, 7 }, Top },
        { { 50, 3, 100, 7 }, Top },
        { { 50, 4, 100, 7 }, Bottom },
        { { 50, 5, 100, 7 }, Bottom },
        { { 50, 6, 100, 7 }, Bottom },
        { { 50, 0, 100, 8 }, Top },
        { { 50, 1, 100, 8 }, Top },
        { { 50, 2, 100, 8 }, Top },
        { { 50, 3, 100, 8 }, Top },
        { { 50, 4, 100, 8 }, Inside },
        { { 50, 5, 100, 8 }, Bottom },
        { { 50, 6, 100, 8 }, Bottom },
        { { 50, 7, 100, 8 }, Bottom },

        // Overlapping bands: the classification order decides.
        { { 3, 25, 6, 50 }, Left },
        { { 3, 48, 6, 50 }, BottomRight },
        { { 3, 1, 6, 50 }, TopLeft },
        { { 50, 3, 100, 6 }, Top },
        { { 98, 3, 100, 6 }, BottomRight },
        { { 1, 3, 100, 6 }, TopLeft },
        { { 0, 0, 0, 0 }, TopLeft },

        // Only the size passed in counts, not an earlier one.
        { { 57, 25, 60, 50 }, Right },
        { { 56, 25, 60, 50 }, Inside },
        { { 57, 25, 100, 50 }, Inside },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.point);
        // Classified once, so the cursor and command below are those of the zone the rule really
        // returned.
        const EdgeZone zone = Classify(row.point);
        EXPECT_EQ(zone, row.zone);
        if (row.cursor) {
            EXPECT_EQ(EdgeZoneCursor(zone), *row.cursor);
        }
        if (row.command) {
            EXPECT_EQ(EdgeZoneCommand(zone), *row.command);
        }
    }
}

TEST(EdgeZoneRule, FromSizeEightTheInsideRunsFromFourToSizeMinusFour)
{
    // Starts at 8, the smallest size with an inside: at 7, position 3 is still in the low band and
    // 4 already in the high one.
    for (std::int32_t size = 8; size <= 64; ++size) {
        int insideColumns = 0;
        int insideRows = 0;
        // Runs two pixels past either end, so positions outside the control are covered too.
        for (std::int32_t position = -2; position <= size + 1; ++position) {
            SCOPED_TRACE(::testing::Message() << "position " << position << " of size " << size);
            const bool inside = position >= 4 && position <= size - 4;
            // The other axis is held at its middle, clear of its own bands, so the result depends
            // on `position` alone.
            const EdgeZone column = ClassifyEdgeZone(position, 25, size, 50);
            const EdgeZone row = ClassifyEdgeZone(50, position, 100, size);
            EXPECT_EQ(column == Inside, inside);
            EXPECT_EQ(row == Inside, inside);
            insideColumns += column == Inside;
            insideRows += row == Inside;
        }
        // From 4 to size - 4 inclusive makes size - 7 positions: 1 for size 8, 57 for size 64.
        EXPECT_EQ(insideColumns, size - 7) << "size " << size;
        EXPECT_EQ(insideRows, size - 7) << "size " << size;
    }
}

// Size - GripBorder is below the 32-bit range for the four most negative
// sizes, so there every position is in the far band.
TEST(EdgeZoneRule, ThirtyTwoBitExtremes)
{
    struct Row {
        Point point;
        EdgeZone zone;
    };
    // The rows close to Min pin down the far band without wrapping. At x = Min and width Min + 3,
    // x + 4 is Min + 4, which is above the width, so the point is in the right band and the corner
    // is BottomRight. At width Min + 4 the two are equal, only the left band holds, and the corner
    // is BottomLeft. One pixel further, x = Min + 1 is in the right band again.
    const Row rows[] = {
        { { Min, 25, 100, 50 }, Left },
        { { Max, 25, 100, 50 }, Right },
        { { 50, Min, 100, 50 }, Top },
        { { 50, Max, 100, 50 }, Bottom },
        { { Min, Min, Min, Min }, TopLeft },
        { { Max, Max, Max, Max }, BottomRight },
        { { Max, Min, Max, Max }, TopRight },
        { { Min, Max, Max, Max }, BottomLeft },
        { { 50, 25, Min, Min }, BottomRight },

        { { Max - 4, 25, Max, 50 }, Inside },
        { { Max - 3, 25, Max, 50 }, Right },
        { { 50, Max - 4, 100, Max }, Inside },
        { { 50, Max - 3, 100, Max }, Bottom },

        { { 4, 25, Min, 50 }, Right },
        { { 4, 25, Min + 1, 50 }, Right },
        { { 4, 25, Min + 3, 50 }, Right },
        { { 4, 25, Min + 4, 50 }, Right },
        { { Min, 49, Min, 50 }, BottomRight },
        { { Min, 49, Min + 1, 50 }, BottomRight },
        { { Min, 49, Min + 2, 50 }, BottomRight },
        { { Min, 49, Min + 3, 50 }, BottomRight },
        { { Min, 49, Min + 4, 50 }, BottomLeft },
        { { Min + 1, 49, Min + 4, 50 }, BottomRight },

        { { 50, 4, 100, Min }, Bottom },
        { { 50, 4, 100, Min + 1 }, Bottom },
        { { 50, 4, 100, Min + 3 }, Bottom },
        { { 50, 4, 100, Min + 4 }, Bottom },
        { { 99, Min, 100, Min }, BottomRight },
        { { 99, Min, 100, Min + 1 }, BottomRight },
        { { 99, Min, 100, Min + 2 }, BottomRight },
        { { 99, Min, 100, Min + 3 }, BottomRight },
        { { 99, Min, 100, Min + 4 }, TopRight },
        { { 99, Min + 1, 100, Min + 4 }, BottomRight },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.point);
        EXPECT_EQ(Classify(row.point), row.zone);
    }
}

// The pointer shape depends on the bands only, never on which of a pair of
// zones the classification order picked.
TCursor ShapeFromBands(const Point& p)
{
    const bool left = p.x < 4;
    // Widened to 64 bits before adding: for x = Max - 3 the sum is Max + 1, which does not fit in
    // 32 bits.
    const bool right = std::int64_t { p.x } + 4 > std::int64_t { p.width };
    const bool top = p.y < 4;
    const bool bottom = std::int64_t { p.y } + 4 > std::int64_t { p.height };
    // Diagonals come first, and this one before the other, matching the order of the zones. With
    // left, top and bottom all set both diagonals would fit, and TopLeft's is the expected one.
    if ((left && top) || (right && bottom))
        return crSizeNWSE;
    if ((left && bottom) || (right && top))
        return crSizeNESW;
    if (left || right)
        return crSizeWE;
    if (top || bottom)
        return crSizeNS;
    return crDefault;
}

TEST(EdgeZoneRule, CursorFollowsFromTheBandsAlone)
{
    // The extremes lie on both sides of the point where size - 4 leaves the 32-bit range: Min + 3
    // is below it, Min + 4 just fits.
    std::vector<std::int32_t> sizes { Min, Min + 1, Min + 3, Min + 4, Min + 5, Max - 1, Max };
    // The small sizes cover negative, zero, overlapping bands and the first sizes with an inside;
    // the positions below reach 15, past the far edge of the largest of them.
    for (std::int32_t size = -3; size <= 12; ++size)
        sizes.push_back(size);
    std::vector<std::int32_t> positions { Min, Min + 1, Max - 4, Max - 3, Max };
    for (std::int32_t position = -3; position <= 15; ++position)
        positions.push_back(position);

    // Tries each size and position on both axes: 23 x 23 sizes with 24 x 24 positions, 304,704
    // points.
    for (std::int32_t width : sizes)
        for (std::int32_t height : sizes)
            for (std::int32_t x : positions)
                for (std::int32_t y : positions) {
                    const Point p { x, y, width, height };
                    // ASSERT rather than EXPECT, so a broken rule reports its first point and ends
                    // the test instead of printing thousands of failures.
                    ASSERT_EQ(EdgeZoneCursor(Classify(p)), ShapeFromBands(p)) << p;
                }
}

} // namespace
