// SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later

// The line a reader of a window's elements writes for each element, the same
// from the stand-in (uiacore_standin.cpp) and from Wine's own client
// (uiatree.cpp), for uia_speech.py to read back: depth, control type, name,
// description, help text, whether a dialog and whether focused, by tabs.

#pragma once

#include <windows.h>

#include <oleauto.h>
#include <uiautomationcore.h>

#include <string>

namespace uiarecord {

constexpr PROPERTYID kControlTypeProperty = 30003;
constexpr PROPERTYID kNameProperty = 30005;
constexpr PROPERTYID kHasKeyboardFocusProperty = 30008;
constexpr PROPERTYID kHelpTextProperty = 30013;
constexpr PROPERTYID kFullDescriptionProperty = 30159;
constexpr PROPERTYID kIsDialogProperty = 30174;

// Deep and wide enough for any window of the program; a bound all the same,
// for a tree that comes back to itself.
constexpr int kMaxDepth = 12;
constexpr int kMaxElements = 2000;

inline std::string utf8(const wchar_t *text, int length)
{
    if (!text || length <= 0)
        return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, out.data(), size, nullptr, nullptr);
    return out;
}

inline std::string utf8(BSTR text)
{
    return text ? utf8(text, static_cast<int>(SysStringLen(text))) : std::string();
}

// One line a record, whatever a text holds.
inline std::string oneLine(std::string text)
{
    for (char &c : text) {
        if (c == '\n' || c == '\r' || c == '\t')
            c = ' ';
    }
    return text;
}

// text(id) and number(id) give a property of the element, each as text.
template <typename Text, typename Number>
std::string line(int depth, Text text, Number number)
{
    return std::to_string(depth) + '\t' + number(kControlTypeProperty) + '\t'
        + oneLine(text(kNameProperty)) + '\t' + oneLine(text(kFullDescriptionProperty)) + '\t'
        + oneLine(text(kHelpTextProperty)) + '\t' + number(kIsDialogProperty) + '\t'
        + number(kHasKeyboardFocusProperty) + '\n';
}

} // namespace uiarecord
