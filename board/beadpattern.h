// SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <vector>

namespace zorvik {

// The three pictures a board cell can hold.
enum class Bead { Active, Resting, Bare };

constexpr int kRods = 7; // rod 1 is the units, at the right
constexpr int kRows = 7; // rows 0-1 upper deck, 2-6 lower deck

// The picture of a row when its rod shows zero.
Bead restBead(int row);

struct CellChange {
    int row;
    Bead bead;
    bool operator==(const CellChange &) const = default;
};

// The cells that setting a digit changes on a rod at rest, in the order they
// are assigned.
std::vector<CellChange> rodChanges(int digit);

// What a rod at rest shows once it has been set to a digit, row by row.
std::array<Bead, kRows> digitPattern(int digit);

// The digit a rod shows, read back from its pictures; -1 when they form no
// digit's pattern.
int digitShown(const std::array<Bead, kRows> &rod);

} // namespace zorvik
