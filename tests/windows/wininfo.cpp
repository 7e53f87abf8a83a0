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
//
//   wininfo OUT --texts TITLE
// writes instead what the controls inside that window say, one line each, in
// UTF-8: "control ID VISIBLE CLASS TEXT", the text with its backslashes
// doubled and its line breaks (CR LF, LF or CR) as \n; "missing 0"
// when no top-level window has that title. It asks each control for its
// text (WM_GETTEXT), which reaches controls of another program, as a
// screen reader or a tester does, where GetWindowText would not.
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
#include <string>

namespace {

std::string utf8(const std::wstring &text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(),
                        size, nullptr, nullptr);
    return bytes;
}

// A control's text as another program reads it; a hung program gives none.
std::wstring controlText(HWND control)
{
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(control, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &length))
        return {};
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    if (!SendMessageTimeoutW(control, WM_GETTEXT, text.size(),
                             reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG, 5000,
                             &copied))
        return {};
    text.resize(copied);
    return text;
}

BOOL CALLBACK writeControl(HWND control, LPARAM out)
{
    wchar_t className[256] = {};
    GetClassNameW(control, className, 256);
    // A rich edit control ends its paragraphs with a carriage return alone.
    const std::wstring text = controlText(control);
    std::wstring line;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'\\')
            line += L"\\\\";
        else if (text[i] == L'\r' || (text[i] == L'\n' && (i == 0 || text[i - 1] != L'\r')))
            line += L"\\n";
        else if (text[i] != L'\n')
            line += text[i];
    }
    std::fprintf(reinterpret_cast<std::FILE *>(out), "control %d %d %s %s\n",
                 GetDlgCtrlID(control), IsWindowVisible(control) ? 1 : 0,
                 utf8(className).c_str(), utf8(line).c_str());
    return TRUE;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2)
        return 2;
    std::FILE *out = std::fopen(argv[1], "w");
    if (!out)
        return 2;
    if (argc == 4 && std::string(argv[2]) == "--texts") {
        HWND window = FindWindowA(nullptr, argv[3]);
        if (window)
            EnumChildWindows(window, writeControl, reinterpret_cast<LPARAM>(out));
        else
            std::fprintf(out, "missing 0\n");
        std::fclose(out);
        return 0;
    }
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
