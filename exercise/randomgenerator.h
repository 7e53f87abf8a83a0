// SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace zorvik {

// A linear congruential generator with one 32-bit state word. Every exercise
// reseeds it, so no exercise depends on the one before.
class RandomGenerator {
public:
    void seed(std::uint32_t state) { m_state = state; }
    std::uint32_t state() const { return m_state; }

    // Advances the state, then yields floor(range * state / 2^32): a value in
    // 0 .. range-1, or 0 for an empty range.
    std::uint32_t draw(std::uint32_t range);

    // A value in the half-open range from the smaller bound (included) to the
    // larger (excluded); equal bounds yield that bound. Works for every pair of
    // 32-bit bounds, because the width and the sum are taken modulo 2^32.
    std::int32_t between(std::int32_t a, std::int32_t b);

private:
    std::uint32_t m_state = 0;
};

// Low 32 bits of a high-resolution monotonic counter, or of the millisecond
// tick count where no finer counter exists.
std::uint32_t freshSeed();

// Puts another source behind freshSeed (nullptr restores the counter) and
// returns the one used before, so that a test can replay its exercises.
using SeedSource = std::uint32_t (*)();
SeedSource installSeedSource(SeedSource source);

} // namespace zorvik
