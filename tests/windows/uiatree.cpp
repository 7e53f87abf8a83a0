// SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later

// Reads a window's elements from another process through the system's own
// UI Automation client (IUIAutomation), as NVDA and Narrator do: the
// cross-process route the stand-in in uiacore_standin.cpp takes a short cut
// around. Run under Wine with Wine's own UIAutomationCore.
//
//   uiatree OUT TITLE
// writes to OUT what the stand-in writes for the same window: "window", a
// line an element (its depth, control type, name, description, help text,
// whether it is a dialog and whether it has the focus, separated by tabs;
// the window's own element first, at depth 0), and "end". Ends with 0 once
// written, 1 if no window has that title, 3 if UI Automation could not be
// had or gave no element for the window.

#include <windows.h>

#include <ole2.h>
#include <oleauto.h>
#include <shellapi.h>
#include <uiautomationclient.h>

#include "uiarecord.h"

#include <cstdio>
#include <string>

namespace {

using namespace uiarecord;

std::string named(IUIAutomationElement *element, PROPERTYID id);

std::string property(IUIAutomationElement *element, PROPERTYID id)
{
    VARIANT value;
    VariantInit(&value);
    std::string text;
    if (SUCCEEDED(element->GetCurrentPropertyValue(id, &value))) {
        if (value.vt == VT_BSTR)
            text = utf8(value.bstrVal);
        else if (value.vt == VT_I4)
            text = std::to_string(value.lVal);
        else if (value.vt == VT_BOOL)
            text = value.boolVal ? "1" : "0";
    }
    VariantClear(&value);
    return text.empty() ? named(element, id) : text;
}

// Wine 10's GetCurrentPropertyValue is a stub; its named getters answer.
std::string named(IUIAutomationElement *element, PROPERTYID id)
{
    BSTR text = nullptr;
    HRESULT hr = E_NOTIMPL;
    if (id == kNameProperty)
        hr = element->get_CurrentName(&text);
    else if (id == kHelpTextProperty)
        hr = element->get_CurrentHelpText(&text);
    if (SUCCEEDED(hr)) {
        std::string out = utf8(text);
        SysFreeString(text);
        return out;
    }
    CONTROLTYPEID type = 0;
    BOOL flag = FALSE;
    if (id == kControlTypeProperty && SUCCEEDED(element->get_CurrentControlType(&type)))
        return std::to_string(type);
    if (id == kHasKeyboardFocusProperty && SUCCEEDED(element->get_CurrentHasKeyboardFocus(&flag)))
        return flag ? "1" : "0";
    return {};
}

void describe(std::FILE *out, IUIAutomationElement *element, int depth)
{
    const std::string text = line(
        depth, [element](PROPERTYID id) { return property(element, id); },
        [element](PROPERTYID id) {
            const std::string value = property(element, id);
            return value.empty() ? std::string("0") : value;
        });
    std::fputs(text.c_str(), out);
    std::fflush(out);
}

void walk(std::FILE *out, IUIAutomationTreeWalker *walker, IUIAutomationElement *parent,
          int depth, int &count)
{
    IUIAutomationElement *child = nullptr;
    if (FAILED(walker->GetFirstChildElement(parent, &child)))
        return;
    while (child && count < kMaxElements) {
        describe(out, child, depth);
        ++count;
        if (depth < kMaxDepth)
            walk(out, walker, child, depth + 1, count);
        IUIAutomationElement *next = nullptr;
        if (FAILED(walker->GetNextSiblingElement(child, &next)))
            next = nullptr;
        child->Release();
        child = next;
    }
    if (child)
        child->Release();
}

// The raw view: Wine 10 has no RawViewWalker, but walks with a condition
// that every element meets, which is the same view.
HRESULT rawViewWalker(IUIAutomation *automation, IUIAutomationTreeWalker **walker)
{
    HRESULT hr = automation->get_RawViewWalker(walker);
    if (SUCCEEDED(hr) && *walker)
        return hr;
    IUIAutomationCondition *all = nullptr;
    hr = automation->CreateTrueCondition(&all);
    if (FAILED(hr) || !all)
        return hr;
    hr = automation->CreateTreeWalker(all, walker);
    all->Release();
    return hr;
}

} // namespace

int main()
{
    int argc = 0;
    wchar_t **argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (!argv || argc != 3)
        return 2;
    HWND window = FindWindowW(nullptr, argv[2]);
    if (!window)
        return 1;
    std::FILE *out = _wfopen(argv[1], L"w");
    LocalFree(argv);
    if (!out)
        return 2;

    // A client's calls go out from a multithreaded apartment, as screen
    // readers make them: no message loop of ours has to run for an answer.
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    IUIAutomation *automation = nullptr;
    IUIAutomationElement *root = nullptr;
    IUIAutomationTreeWalker *walker = nullptr;
    int result = 3;
    HRESULT hr = CoCreateInstance(CLSID_CUIAutomation, nullptr, CLSCTX_INPROC_SERVER,
                                  IID_IUIAutomation, reinterpret_cast<void **>(&automation));
    if (FAILED(hr))
        std::fprintf(out, "CoCreateInstance(CUIAutomation) failed: 0x%08lx\n", hr);
    else if (FAILED(hr = automation->ElementFromHandle(window, &root)) || !root)
        std::fprintf(out, "ElementFromHandle failed: 0x%08lx\n", hr);
    else if (FAILED(hr = rawViewWalker(automation, &walker)) || !walker)
        std::fprintf(out, "no walker for the raw view: 0x%08lx\n", hr);
    else {
        std::fputs("window\n", out);
        describe(out, root, 0);
        int count = 0;
        walk(out, walker, root, 1, count);
        std::fputs("end\n", out);
        result = 0;
    }
    if (walker)
        walker->Release();
    if (root)
        root->Release();
    if (automation)
        automation->Release();
    std::fclose(out);
    CoUninitialize();
    return result;
}
