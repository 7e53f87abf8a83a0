// SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later

// A stand-in for UIAutomationCore.dll that answers the program as a screen
// reader's UI Automation would, for wine.py's check of what NVDA and
// Narrator are told. Wine's own UIAutomationCore says no client listens
// and has no notification events, so a program under plain Wine raises
// nothing at all.
//
// It tells the program that a client listens, and writes each event a
// reader speaks from, one UTF-8 line each, to the file that
// ZORVIK_UIA_EVENTS names:
//   notify PROCESSING KIND TEXT
//                   a notification event, read out as it comes; PROCESSING
//                   says whether it cuts off what a reader is still saying
//                   (ImportantAll, ImportantMostRecent, All, MostRecent,
//                   CurrentThenMostRecent), KIND what it tells of (ItemAdded,
//                   ItemRemoved, ActionCompleted, ActionAborted, Other)
//   focus NAME      the focus has come to the element of that name
// Each time a window is asked for its root (WM_GETOBJECT), it walks the
// window's elements from that root through the provider interfaces, as
// Windows' UI Automation does for a reader, and writes them to the file that
// ZORVIK_UIA_TREE names: "window", a line an element (its depth, control
// type, name, description, help text, whether it is a dialog and whether it
// has the focus, separated by tabs), and "end". (The elements' patterns, the
// spin boxes' values among them, are not read: under Wine 8.0 every call
// into one of the program's pattern providers made from here ended in a
// jump to a bad address.)
// The provider functions the program also loads answer as Windows does when
// the window has no host provider to offer.

#include <windows.h>

#include <ole2.h>
#include <oleauto.h>
#include <uiautomationcore.h>

#include "uiarecord.h"

#include <cstdio>
#include <string>

namespace {

using namespace uiarecord;

constexpr int kFocusChangedEvent = 20005; // UIA_AutomationFocusChangedEventId

// Opened for each write, so that a reader of the file sees every line as
// soon as it is written, and a program that ends without unloading loses
// none.
void append(const wchar_t *variable, const std::string &lines)
{
    wchar_t path[MAX_PATH];
    const DWORD length = GetEnvironmentVariableW(variable, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return;
    if (std::FILE *out = _wfopen(path, L"ab")) {
        std::fwrite(lines.data(), 1, lines.size(), out);
        std::fclose(out);
    }
}

void record(const char *kind, const std::string &text)
{
    append(L"ZORVIK_UIA_EVENTS", std::string(kind) + ' ' + oneLine(text) + '\n');
}

std::string stringProperty(IRawElementProviderSimple *element, PROPERTYID id)
{
    VARIANT value;
    VariantInit(&value);
    std::string text;
    if (SUCCEEDED(element->GetPropertyValue(id, &value)) && value.vt == VT_BSTR)
        text = utf8(value.bstrVal);
    VariantClear(&value);
    return text;
}

long longProperty(IRawElementProviderSimple *element, PROPERTYID id)
{
    VARIANT value;
    VariantInit(&value);
    long number = 0;
    if (SUCCEEDED(element->GetPropertyValue(id, &value))) {
        // Qt 6.8 hands a top-level window's control type as a VT_INT where
        // UI Automation has a VT_I4; a reader gets "window" all the same,
        // from UI Automation's own element for the window's handle.
        if (value.vt == VT_I4)
            number = value.lVal;
        else if (value.vt == VT_INT)
            number = value.intVal;
        else if (value.vt == VT_BOOL)
            number = value.boolVal ? 1 : 0;
    }
    VariantClear(&value);
    return number;
}

std::string describe(IRawElementProviderSimple *element, int depth)
{
    return line(
        depth, [element](PROPERTYID id) { return stringProperty(element, id); },
        [element](PROPERTYID id) { return std::to_string(longProperty(element, id)); });
}

// Depth first, as a reader reads the window; siblings in a loop, children by
// a bounded descent.
void walk(IRawElementProviderFragment *fragment, int depth, int &count)
{
    IRawElementProviderFragment *child = nullptr;
    if (FAILED(fragment->Navigate(NavigateDirection_FirstChild, &child)))
        return;
    while (child && count < kMaxElements) {
        IRawElementProviderSimple *simple = nullptr;
        if (SUCCEEDED(child->QueryInterface(IID_IRawElementProviderSimple,
                                            reinterpret_cast<void **>(&simple)))) {
            append(L"ZORVIK_UIA_TREE", describe(simple, depth));
            ++count;
            simple->Release();
        }
        if (depth < kMaxDepth)
            walk(child, depth + 1, count);
        IRawElementProviderFragment *next = nullptr;
        if (FAILED(child->Navigate(NavigateDirection_NextSibling, &next)))
            next = nullptr;
        child->Release();
        child = next;
    }
    if (child)
        child->Release();
}

void writeTree(IRawElementProviderSimple *root)
{
    append(L"ZORVIK_UIA_TREE", "window\n" + describe(root, 0));
    IRawElementProviderFragment *fragment = nullptr;
    int count = 0;
    if (SUCCEEDED(root->QueryInterface(IID_IRawElementProviderFragment,
                                       reinterpret_cast<void **>(&fragment)))) {
        walk(fragment, 1, count);
        fragment->Release();
    }
    append(L"ZORVIK_UIA_TREE", "end\n");
}

} // namespace

extern "C" {

__declspec(dllexport) BOOL WINAPI UiaClientsAreListening()
{
    return TRUE;
}

__declspec(dllexport) LRESULT WINAPI UiaReturnRawElementProvider(HWND, WPARAM, LPARAM,
                                                                 IRawElementProviderSimple *root)
{
    if (root)
        writeTree(root);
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
    record("focus", stringProperty(provider, kNameProperty));
    return S_OK;
}

// NotificationKind and NotificationProcessing are enums, passed as ints, in
// that order.
__declspec(dllexport) HRESULT WINAPI UiaRaiseNotificationEvent(IRawElementProviderSimple *provider,
                                                             int kind, int processing,
                                                             BSTR displayString, BSTR)
{
    if (!provider)
        return E_INVALIDARG;
    static const char *const kinds[] = {"ItemAdded", "ItemRemoved", "ActionCompleted",
                                        "ActionAborted", "Other"};
    static const char *const processings[] = {"ImportantAll", "ImportantMostRecent", "All",
                                              "MostRecent", "CurrentThenMostRecent"};
    const auto name = [](const char *const(&names)[5], int value) {
        return value >= 0 && value < 5 ? std::string(names[value]) : std::to_string(value);
    };
    record("notify", name(processings, processing) + ' ' + name(kinds, kind) + ' '
                         + utf8(displayString));
    return S_OK;
}

} // extern "C"
