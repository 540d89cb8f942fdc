// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/logic/SizingDirections.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>

// Readable failure output instead of raw bytes.
static void PrintTo(const TDraggedEdges& e, std::ostream* os)
{
    *os << "{L" << e.Left << " T" << e.Top << " R" << e.Right << " B" << e.Bottom << "}";
}

namespace {

// A move drags all four edges together, while the sizing rows below set only the edges they name.
constexpr TDraggedEdges Move { true, true, true, true };

// Reduces a decoded command to its dragged edges. A rejected code gives nullopt, which stays
// distinct from a decoded command with no edge set.
std::optional<TDraggedEdges> DraggedBy(std::uint32_t command)
{
    const std::optional<TSizeMoveCommand> decoded = DecodeSizeMoveCommand(command);
    return decoded ? std::optional(decoded->Dragged()) : std::nullopt;
}

TEST(DecodeSizeMoveCommand, MapsSizeAndMoveCodesAndRejectsTheRest)
{
    struct Row {
        std::uint32_t command;
        std::optional<TDraggedEdges> edges;
    };
    // Among the 0xF01x rows the last hex digit makes no difference: 0xF010, 0xF012 and 0xF01F are
    // all moves. Among the 0xF00x rows it picks the direction, 1 for left and 8 for bottom right,
    // while 0, 9 and F are rejected.
    const Row rows[] = {
        { 0xF012, Move },
        { 0xF010, Move },
        { 0xF01F, Move },
        { 0xF001, TDraggedEdges { .Left = true } },
        { 0xF008, TDraggedEdges { .Right = true, .Bottom = true } },
        { 0xF000, std::nullopt },
        { 0xF009, std::nullopt },
        { 0xF00F, std::nullopt },
        { 0xF020, std::nullopt },
        { 0, std::nullopt },
        // Only the low 16 bits look like a move; the code as a whole is not one.
        { 0x1F012, std::nullopt },
        { 0x1F001, std::nullopt },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << std::hex << "command 0x" << row.command);
        EXPECT_EQ(DraggedBy(row.command), row.edges);
    }
}

TEST(DecodeSizeMoveCommand, GivesBackTheVeryDirectionThatEncodedIt)
{
    for (const TSizingDirection& direction : SizingDirections) {
        SCOPED_TRACE(::testing::Message() << "edge " << direction.Edge);
        const std::optional<TSizeMoveCommand> decoded = DecodeSizeMoveCommand(direction.Command());
        ASSERT_TRUE(decoded);
        // Compares addresses, so the decoder must point at the table's own entry. The loop
        // therefore has to take each direction by reference, as a copy would have another address.
        EXPECT_EQ(decoded->Sizing, &direction);
    }
    const std::optional<TSizeMoveCommand> move = DecodeSizeMoveCommand(SC_MOVE_BY_CAPTION);
    ASSERT_TRUE(move);
    // A null Sizing is what tells a move from a sizing command.
    EXPECT_EQ(move->Sizing, nullptr);
}

} // namespace
