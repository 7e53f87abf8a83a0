// SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/randomgenerator.h"

#include <chrono>
#include <ratio>

namespace zorvik {

std::uint32_t RandomGenerator::draw(std::uint32_t range)
{
    m_state = m_state * 134775813u + 1u;
    return static_cast<std::uint32_t>((std::uint64_t{range} * m_state) >> 32);
}

std::int32_t RandomGenerator::between(std::int32_t a, std::int32_t b)
{
    const auto ua = static_cast<std::uint32_t>(a);
    const auto ub = static_cast<std::uint32_t>(b);
    const std::uint32_t result = b >= a ? ua + draw(ub - ua) : ub + draw(ua - ub);
    return static_cast<std::int32_t>(result);
}

namespace {

SeedSource g_seedSource = nullptr;

} // namespace

SeedSource installSeedSource(SeedSource source)
{
    const SeedSource previous = g_seedSource;
    g_seedSource = source;
    return previous;
}

std::uint32_t freshSeed()
{
    if (g_seedSource)
        return g_seedSource();
    using Clock = std::chrono::steady_clock;
    const auto sinceStart = Clock::now().time_since_epoch();
    if constexpr (std::ratio_less_v<Clock::period, std::milli>) {
        return static_cast<std::uint32_t>(sinceStart.count());
    } else {
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(sinceStart);
        return static_cast<std::uint32_t>(ms.count());
    }
}

} // namespace zorvik
