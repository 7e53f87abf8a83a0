// SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board/beadpattern.h"

namespace zorvik {

Bead restBead(int row)
{
    return row == 1 || row == 2 ? Bead::Bare : Bead::Resting;
}

std::vector<CellChange> rodChanges(int digit)
{
    std::vector<CellChange> changes;
    if (digit == 0)
        return changes;
    if (digit >= 5) {
        // The upper bead leaves its resting place and comes down to the beam.
        changes.push_back({0, Bead::Bare});
        changes.push_back({1, Bead::Active});
        digit -= 5;
    }
    if (digit == 0)
        return changes;
    // Counted lower beads move up against the beam, leaving a gap below them.
    for (int row = 2; row <= digit + 1; ++row)
        changes.push_back({row, Bead::Active});
    changes.push_back({digit + 2, Bead::Bare});
    return changes;
}

std::array<Bead, kRows> digitPattern(int digit)
{
    std::array<Bead, kRows> pattern{};
    for (int row = 0; row < kRows; ++row)
        pattern[static_cast<std::size_t>(row)] = restBead(row);
    for (const CellChange &change : rodChanges(digit))
        pattern[static_cast<std::size_t>(change.row)] = change.bead;
    return pattern;
}

int digitShown(const std::array<Bead, kRows> &rod)
{
    for (int digit = 0; digit <= 9; ++digit) {
        if (digitPattern(digit) == rod)
            return digit;
    }
    return -1;
}

} // namespace zorvik
