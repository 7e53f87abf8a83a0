// Asks a window for its UI Automation root, as a screen reader does when it
// starts or when the window comes to the front: the message that has Qt
// switch its UI Automation bridge on.
//
//   uiaclient TITLE
// Ends with 0 once the window with that title has answered, 1 if none has
// that title.

#include <windows.h>

#include <oleacc.h>

int main(int argc, char **argv)
{
    if (argc != 2)
        return 2;
    HWND window = FindWindowA(nullptr, argv[1]);
    if (!window)
        return 1;
    constexpr LPARAM kUiaRootObjectId = -25;
    DWORD_PTR answer = 0;
    SendMessageTimeoutW(window, WM_GETOBJECT, 0, kUiaRootObjectId, SMTO_ABORTIFHUNG, 10000,
                        &answer);
    return 0;
}
