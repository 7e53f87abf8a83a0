// SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/numberlist.h"

namespace zorvik {

NumberList::NumberList(std::string text)
    : m_text(std::move(text))
{
    const std::string_view all(m_text);
    std::size_t start = 0;
    while (start < all.size()) {
        std::size_t end = all.find('\n', start);
        if (end == std::string_view::npos)
            end = all.size();
        std::size_t length = end - start;
        // Text pasted from Windows may keep its carriage returns.
        if (length > 0 && all[end - 1] == '\r')
            --length;
        m_lines.push_back({start, length});
        start = end + 1;
    }
}

std::string_view NumberList::line(int index) const
{
    if (index < 0 || index >= count())
        return {};
    const Span span = m_lines[static_cast<std::size_t>(index)];
    return std::string_view(m_text).substr(span.start, span.length);
}

std::string normaliseLine(std::string_view line)
{
    std::string result;
    result.reserve(line.size());
    for (char c : line) {
        if (c != ' ')
            result += c;
    }
    if (result.empty())
        result.push_back('0');
    return result;
}

} // namespace zorvik
