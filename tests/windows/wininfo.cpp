// What Windows itself says of a program's top-level windows, for the checks
// in wine.py: xwininfo's counterpart on the Windows side. Under Wine the X11
// frame that a window manager draws is not the frame Windows reckons with, so
// placement is checked in Windows' own terms.
//
//   wininfo OUT TITLE...
// writes to OUT the virtual screen, then for each title the window's frame
// as the user sees it, its client area on the screen and its flags:
//   screen LEFT TOP WIDTH HEIGHT
//   window INDEX outer L T W H client L T W H visible V topmost T tool T owned O
// or "missing INDEX" when no top-level window has that title.
//
// Since Windows 10 a window's rectangle includes resize borders that are not
// drawn (left, right and bottom); the frame the user sees is what the desktop
// window manager calls the extended frame bounds. Wine has no such call and
// reports the Windows 10 metrics, so there the seen frame is worked out as
// Windows 10 draws it, which is also what Qt places a window by.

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
        GetWindowRect(window, &outer);
        if (FAILED(DwmGetWindowAttribute(window, DWMWA_EXTENDED_FRAME_BOUNDS, &outer,
                                         sizeof outer))) {
            const int hidden = GetSystemMetrics(SM_CXSIZEFRAME)
                + GetSystemMetrics(SM_CXPADDEDBORDER);
            outer.left += hidden;
            outer.right -= hidden;
            outer.bottom -= hidden;
        }
        GetClientRect(window, &client);
        POINT corner{0, 0};
        ClientToScreen(window, &corner);
        const LONG_PTR exStyle = GetWindowLongPtrA(window, GWL_EXSTYLE);
        std::fprintf(out,
                     "window %d outer %ld %ld %ld %ld client %ld %ld %ld %ld visible %d "
                     "topmost %d tool %d owned %d\n",
                     i - 2, outer.left, outer.top, outer.right - outer.left,
                     outer.bottom - outer.top, corner.x, corner.y, client.right, client.bottom,
                     IsWindowVisible(window) ? 1 : 0, (exStyle & WS_EX_TOPMOST) ? 1 : 0,
                     (exStyle & WS_EX_TOOLWINDOW) ? 1 : 0,
                     GetWindow(window, GW_OWNER) ? 1 : 0);
    }
    std::fclose(out);
    return 0;
}
