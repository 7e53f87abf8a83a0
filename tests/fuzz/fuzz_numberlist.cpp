// SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later

// The list as the summation reads it from the editor: lines by index, the
// count without a final empty line, each line with its spaces removed and then
// converted. Checked against a plain split of the same text.
#include "exercise/numberlist.h"
#include "exercise/wholenumber.h"
#include "fuzzcheck.h"

#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::vector<std::string> referenceLines(std::string_view text)
{
    std::vector<std::string> lines(1);
    for (char c : text) {
        if (c == '\n')
            lines.emplace_back();
        else
            lines.back() += c;
    }
    if (lines.back().empty())
        lines.pop_back();
    for (std::string &line : lines) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
    }
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    const zorvik::NumberList list(text);
    const std::vector<std::string> expected = referenceLines(text);

    FUZZ_CHECK(list.count() == static_cast<int>(expected.size()), text);
    for (int index : {-1, INT_MIN, list.count(), list.count() + 1, INT_MAX})
        FUZZ_CHECK(list.line(index).empty(), text);

    std::uint32_t total = 0; // wraps as the running total does
    for (int i = 0; i < list.count(); ++i) {
        const std::string_view line = list.line(i);
        FUZZ_CHECK(line == expected[static_cast<std::size_t>(i)], text);

        const std::string normalised = zorvik::normaliseLine(line);
        std::string withoutSpaces;
        for (char c : line) {
            if (c != ' ')
                withoutSpaces += c;
        }
        FUZZ_CHECK(normalised == (withoutSpaces.empty() ? "0" : withoutSpaces), text);

        if (const auto value = zorvik::parseWholeNumber(normalised))
            total += static_cast<std::uint32_t>(*value);
    }
    (void)total;
    return 0;
}
