// SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A disagreement is a crash to libFuzzer: it then keeps the input as an
// artifact and the run fails.

#include <cstdio>
#include <cstdlib>
#include <string_view>

inline void printEscaped(std::string_view text)
{
    std::fputc('"', stderr);
    for (unsigned char c : text) {
        if (c >= 32 && c < 127 && c != '"' && c != '\\')
            std::fputc(c, stderr);
        else
            std::fprintf(stderr, "\\x%02x", c);
    }
    std::fputc('"', stderr);
}

#define FUZZ_CHECK(condition, input)                                              \
    do {                                                                           \
        if (!(condition)) {                                                        \
            std::fprintf(stderr, "%s:%d: check failed: %s\ninput: ", __FILE__,    \
                         __LINE__, #condition);                                    \
            printEscaped(input);                                                   \
            std::fputc('\n', stderr);                                              \
            std::abort();                                                          \
        }                                                                          \
    } while (false)
