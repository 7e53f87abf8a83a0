// SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zorvik {

// The exercise as the summation reads it: lines separated by line breaks,
// a final empty line after the last break not counted, and an index past the
// last line reading as an empty line.
class NumberList {
public:
    NumberList() = default;
    explicit NumberList(std::string text);

    // Whether the text holds no character at all; a list of one empty line is
    // not empty.
    bool isEmpty() const { return m_text.empty(); }
    int count() const { return static_cast<int>(m_lines.size()); }
    std::string_view line(int index) const;

private:
    std::string m_text;
    struct Span { std::size_t start; std::size_t length; };
    std::vector<Span> m_lines;
};

// A line as it is added: every space removed (other blanks stay), and "0"
// when nothing is left.
std::string normaliseLine(std::string_view line);

} // namespace zorvik
