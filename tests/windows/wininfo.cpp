// SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later

// What Windows itself says of a program's top-level windows, for the checks
// in wine.py: xwininfo's counterpart on the Windows side. Under Wine the X11
// frame that a window manager draws is not the frame Windows reckons with, so
// placement is checked in Windows' own terms.
//
//   wininfo OUT TITLE...
// writes to OUT the virtual screen, then for each title the window's frame
// as the user sees it, its client area on the screen, its flags and its
// style bits as GetWindowLongPtr gives them (hexadecimal):
//   screen LEFT TOP WIDTH HEIGHT
//   window INDEX outer L T W H client L T W H visible V topmost T tool T owned O
//          style 0xS exstyle 0xE
// (on one line) or "missing INDEX" when no top-level window has that title.
// The style bits say which frame Windows draws: it draws a sizing border
// (WS_THICKFRAME) and offers sizing cursors at its edges even where Qt keeps
// the window's size fixed.
//
// Since Windows 10 a window's rectangle includes resize borders that are not
// drawn (left, right and bottom); the frame the user sees is what the desktop
// window manager calls the extended frame bounds. Wine 8 has no such call,
// and Wine 10 answers it with the whole rectangle, while both report the
// Windows 10 metrics; there the seen frame is worked out as Windows 10 draws
// it, which is also what Qt places a window by.
// A frame without a sizing border (the step window's) is thinner under
// Wine than the borders taken off, so what is worked out for it lies a pixel
// inside the client area on the left, right and bottom: Qt's reckoning, not
// the frame Wine draws.

#include <windows.h>

#include <dwmapi.h>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc < 2)
        return 2;
    std::FILE *out = std::fopen(argv[1], "w");
    if (!out)
        return 2;
    std::fprintf(out, "screen %d %d %d %d\n", GetSystemMetrics(SM_XVIRTUALSCREEN),
                 GetSystemMetrics(SM_YVIRTUALSCREEN), GetSystemMetrics(SM_CXVIRTUALSCREEN),
                 GetSystemMetrics(SM_CYVIRTUALSCREEN));
    for (int i = 2; i < argc; ++i) {
        HWND window = FindWindowA(nullptr, argv[i]);
        if (!window) {
            std::fprintf(out, "missing %d\n", i - 2);
            continue;
        }
        RECT outer;
        RECT client;
        RECT whole;
        GetWindowRect(window, &whole);
        if (FAILED(DwmGetWindowAttribute(window, DWMWA_EXTENDED_FRAME_BOUNDS, &outer,
                                         sizeof outer))
            || EqualRect(&outer, &whole)) {
            outer = whole;
            const int hidden = GetSystemMetrics(SM_CXSIZEFRAME)
                + GetSystemMetrics(SM_CXPADDEDBORDER);
            outer.left += hidden;
            outer.right -= hidden;
            outer.bottom -= hidden;
        }
        GetClientRect(window, &client);
        POINT corner{0, 0};
        ClientToScreen(window, &corner);
        const LONG_PTR style = GetWindowLongPtrA(window, GWL_STYLE);
        const LONG_PTR exStyle = GetWindowLongPtrA(window, GWL_EXSTYLE);
        std::fprintf(out,
                     "window %d outer %ld %ld %ld %ld client %ld %ld %ld %ld visible %d "
                     "topmost %d tool %d owned %d style 0x%08lx exstyle 0x%08lx\n",
                     i - 2, outer.left, outer.top, outer.right - outer.left,
                     outer.bottom - outer.top, corner.x, corner.y, client.right, client.bottom,
                     IsWindowVisible(window) ? 1 : 0, (exStyle & WS_EX_TOPMOST) ? 1 : 0,
                     (exStyle & WS_EX_TOOLWINDOW) ? 1 : 0,
                     GetWindow(window, GW_OWNER) ? 1 : 0, static_cast<unsigned long>(style),
                     static_cast<unsigned long>(exStyle));
    }
    std::fclose(out);
    return 0;
}
