// SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later

// Asks a window for its UI Automation root, as a screen reader does when it
// starts or when the window comes to the front: the message that has Qt
// switch its UI Automation bridge on.
//
//   uiaclient TITLE
// Ends with 0 once the window with that title has answered, 1 if none has
// that title. The title is read as wide characters, so that one with
// Turkish letters is found whatever the system's code page.

#include <windows.h>

#include <shellapi.h>

int main()
{
    int argc = 0;
    wchar_t **argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (!argv || argc != 2)
        return 2;
    HWND window = FindWindowW(nullptr, argv[1]);
    LocalFree(argv);
    if (!window)
        return 1;
    constexpr LPARAM kUiaRootObjectId = -25;
    DWORD_PTR answer = 0;
    SendMessageTimeoutW(window, WM_GETOBJECT, 0, kUiaRootObjectId, SMTO_ABORTIFHUNG, 10000,
                        &answer);
    return 0;
}
