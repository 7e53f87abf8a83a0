// A stand-in for UIAutomationCore.dll that answers the program as a screen
// reader's UI Automation would, for wine.py's check of what NVDA and
// Narrator are told. Wine's own UIAutomationCore says no client listens
// and has no notification events, so a program under plain Wine raises
// nothing at all.
//
// It tells the program that a client listens, and writes each event a
// reader speaks from, one UTF-8 line each, to the file that
// ZORVIK_UIA_EVENTS names:
//   notify TEXT     a notification event, read out as it comes
//   focus NAME      the focus has come to the element of that name
// The provider functions the program also loads answer as Windows does when
// the window has no host provider to offer.

#include <windows.h>

#include <ole2.h>
#include <oleauto.h>
#include <uiautomationcore.h>

#include <cstdio>
#include <string>

namespace {

constexpr int kFocusChangedEvent = 20005; // UIA_AutomationFocusChangedEventId
constexpr PROPERTYID kNameProperty = 30005; // UIA_NamePropertyId

std::string utf8(const wchar_t *text, int length)
{
    if (!text || length <= 0)
        return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, out.data(), size, nullptr, nullptr);
    return out;
}

std::string utf8(BSTR text)
{
    return text ? utf8(text, static_cast<int>(SysStringLen(text))) : std::string();
}

// Opened for each line, so that a reader of the file sees every line as soon
// as it is written, and a program that ends without unloading loses none.
void record(const char *kind, const std::string &text)
{
    wchar_t path[MAX_PATH];
    const DWORD length = GetEnvironmentVariableW(L"ZORVIK_UIA_EVENTS", path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return;
    if (std::FILE *out = _wfopen(path, L"ab")) {
        std::string line = std::string(kind) + ' ' + text;
        // One line an event, whatever the text holds.
        for (char &c : line) {
            if (c == '\n' || c == '\r')
                c = ' ';
        }
        line += '\n';
        std::fwrite(line.data(), 1, line.size(), out);
        std::fclose(out);
    }
}

} // namespace

extern "C" {

__declspec(dllexport) BOOL WINAPI UiaClientsAreListening()
{
    return TRUE;
}

__declspec(dllexport) LRESULT WINAPI UiaReturnRawElementProvider(HWND, WPARAM, LPARAM,
                                                                 IRawElementProviderSimple *)
{
    return 0;
}

__declspec(dllexport) HRESULT WINAPI UiaHostProviderFromHwnd(HWND, IRawElementProviderSimple **provider)
{
    if (!provider)
        return E_INVALIDARG;
    *provider = nullptr;
    return S_OK;
}

__declspec(dllexport) HRESULT WINAPI UiaRaiseAutomationPropertyChangedEvent(
    IRawElementProviderSimple *, PROPERTYID, VARIANT, VARIANT)
{
    return S_OK;
}

__declspec(dllexport) HRESULT WINAPI UiaRaiseAutomationEvent(IRawElementProviderSimple *provider,
                                                           EVENTID event)
{
    if (event != kFocusChangedEvent || !provider)
        return S_OK;
    // A reader says the name of what the focus has come to; it asks for it
    // as the event arrives.
    VARIANT name;
    VariantInit(&name);
    std::string text;
    if (SUCCEEDED(provider->GetPropertyValue(kNameProperty, &name)) && name.vt == VT_BSTR)
        text = utf8(name.bstrVal);
    VariantClear(&name);
    record("focus", text);
    return S_OK;
}

// NotificationKind and NotificationProcessing are enums, passed as ints.
__declspec(dllexport) HRESULT WINAPI UiaRaiseNotificationEvent(IRawElementProviderSimple *provider,
                                                             int, int, BSTR displayString,
                                                             BSTR)
{
    if (!provider)
        return E_INVALIDARG;
    record("notify", utf8(displayString));
    return S_OK;
}

} // extern "C"
