// SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/platform.h"

#include "app/texts.h"

#include <QGuiApplication>
#include <QScreen>
#include <QThreadPool>
#include <QWidget>
#include <QWindow>

#include <optional>

#if defined(ZORVIK_X11)
#include <QLibrary>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>
#endif

namespace zorvik {

#if defined(ZORVIK_X11)
namespace {

// libxcb is loaded by name when it is first needed, not linked: a library
// the program links stands in the dynamic linker's path for every symbol it
// looks up while the program starts. Qt's X11 platform plugin has loaded it
// by then anyway. Each function used is named once below, without its
// "xcb_" prefix.
#define ZORVIK_XCB_FUNCTIONS(F)                                                                    \
    F(connect) F(connection_has_error) F(disconnect) F(flush) F(intern_atom)                       \
    F(intern_atom_reply) F(get_property) F(get_property_reply) F(get_property_value)               \
    F(get_property_value_length) F(query_tree) F(query_tree_reply) F(send_event)

struct Xcb {
#define ZORVIK_XCB_MEMBER(name) decltype(&xcb_##name) name = nullptr;
    ZORVIK_XCB_FUNCTIONS(ZORVIK_XCB_MEMBER)
#undef ZORVIK_XCB_MEMBER
    bool loaded = false;
};

// Null functions, and loaded false, where libxcb or one of them is missing.
const Xcb &xcb()
{
    static const Xcb functions = [] {
        Xcb f;
        QLibrary library(QStringLiteral("xcb"), 1);
        if (!library.load())
            return f;
        bool all = true;
#define ZORVIK_XCB_RESOLVE(name)                                                                   \
    f.name = reinterpret_cast<decltype(f.name)>(library.resolve("xcb_" #name));                    \
    all = all && f.name;
        ZORVIK_XCB_FUNCTIONS(ZORVIK_XCB_RESOLVE)
#undef ZORVIK_XCB_RESOLVE
        f.loaded = all;
        return f;
    }();
    return functions;
}

struct FreeReply {
    void operator()(void *reply) const { std::free(reply); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeReply>;

bool xServerReachable()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") || !xcb().loaded)
        return false;
    xcb_connection_t *connection = xcb().connect(nullptr, nullptr);
    const bool reachable = xcb().connection_has_error(connection) == 0;
    xcb().disconnect(connection);
    return reachable;
}

xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    const Reply<xcb_intern_atom_reply_t> reply(xcb().intern_atom_reply(
        c, xcb().intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The 32-bit values of a window property; empty when it is missing or of
// another type.
std::vector<uint32_t> property(xcb_connection_t *c, xcb_window_t window, xcb_atom_t name,
                               xcb_atom_t type)
{
    const Reply<xcb_get_property_reply_t> reply(xcb().get_property_reply(
        c, xcb().get_property(c, 0, window, name, type, 0, 1024), nullptr));
    if (!reply || reply->type != type || reply->format != 32)
        return {};
    const auto *values = static_cast<const uint32_t *>(xcb().get_property_value(reply.get()));
    return std::vector<uint32_t>(values,
                                 values + xcb().get_property_value_length(reply.get()) / 4);
}

// An EWMH window manager names a child window of its own on the root window,
// and that window names itself; a property left behind by a window manager
// that has gone does not.
bool windowManagerRuns(xcb_connection_t *c, xcb_window_t root)
{
    const xcb_atom_t check = atom(c, "_NET_SUPPORTING_WM_CHECK");
    const std::vector<uint32_t> named = property(c, root, check, XCB_ATOM_WINDOW);
    return !named.empty() && property(c, named[0], check, XCB_ATOM_WINDOW) == named;
}

// The frame the window manager will put around a window that is not mapped
// yet: asked for with _NET_REQUEST_FRAME_EXTENTS, answered in the window's
// _NET_FRAME_EXTENTS. No frame without a window manager; nothing known when
// the window manager does not answer.
std::optional<QMargins> frameExtents(xcb_connection_t *c, xcb_window_t window)
{
    const Reply<xcb_query_tree_reply_t> tree(
        xcb().query_tree_reply(c, xcb().query_tree(c, window), nullptr));
    if (!tree)
        return std::nullopt;
    const xcb_window_t root = tree->root;
    if (!windowManagerRuns(c, root))
        return QMargins();
    const xcb_atom_t request = atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    const std::vector<uint32_t> supported = property(c, root, atom(c, "_NET_SUPPORTED"),
                                                     XCB_ATOM_ATOM);
    if (std::find(supported.begin(), supported.end(), request) == supported.end())
        return std::nullopt;

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = request;
    xcb().send_event(c, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&message));
    xcb().flush(c);

    // Qt's event thread reads the connection, so the answer is polled for
    // rather than waited for as an event. A window manager answers within a
    // few milliseconds; one that hangs must not hold up the first show.
    const xcb_atom_t extents = atom(c, "_NET_FRAME_EXTENTS");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(250);
    do {
        const std::vector<uint32_t> e = property(c, window, extents, XCB_ATOM_CARDINAL);
        if (e.size() == 4) // left, right, top, bottom
            return QMargins(int(e[0]), int(e[2]), int(e[1]), int(e[3]));
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    } while (std::chrono::steady_clock::now() < deadline);
    return std::nullopt;
}

} // namespace
#endif

namespace {

std::optional<QMargins> frameBeforeShow(QWidget *window)
{
    // The native window must exist for its frame to be asked for.
    window->winId();
#if defined(ZORVIK_X11)
    // Other platforms may answer for X11 too (offscreen does, without a
    // connection).
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() == QLatin1String("xcb") && x11 && x11->connection()
        && xcb().loaded)
        return frameExtents(x11->connection(), xcb_window_t(window->winId()));
#endif
    // Elsewhere the frame follows from the window's flags as soon as the
    // native window exists.
    if (const QWindow *handle = window->windowHandle())
        return handle->frameMargins();
    return std::nullopt;
}

} // namespace

void choosePlatform(int argc, char *argv[])
{
#if defined(ZORVIK_X11)
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return;
    for (int i = 1; i < argc; ++i) {
        // Qt reads "--platform" as "-platform".
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return;
    }
    const bool waylandSession = qgetenv("XDG_SESSION_TYPE") == "wayland"
        || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (!waylandSession)
        return;
    if (xServerReachable()) {
        qputenv("QT_QPA_PLATFORM", "xcb");
        return;
    }
    std::fputs(noXServerMessage().toUtf8().constData(), stderr);
#else
    Q_UNUSED(argc);
    Q_UNUSED(argv);
#endif
}

void centreOnDesktop(QWidget *window)
{
    const QScreen *primary = QGuiApplication::primaryScreen();
    if (!primary)
        return;
    const QMargins margins = frameBeforeShow(window).value_or(QMargins());
    const QSize outer = window->size().grownBy(margins);
    const QRect desktop = primary->virtualGeometry();
    const QPoint corner(qMax(desktop.left(), desktop.left() + desktop.width() / 2 - outer.width() / 2),
                        qMax(desktop.top(), desktop.top() + desktop.height() / 2 - outer.height() / 2));
    // The client area's place: the window manager draws the frame around it.
    window->setGeometry(QRect(corner + QPoint(margins.left(), margins.top()), window->size()));
}

void switchOffDpiScaling()
{
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
}

void paintOnOneThread()
{
    // Qt 6.4 hands the strips to the global pool, which the program has no
    // other use for; later versions keep a pool of their own for painting,
    // which they leave aside when this is set.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    qputenv("QT_NO_GUI_THREADPOOL", "1");
}

double textScaleFactor(const QWidget *widget)
{
    const QScreen *screen = widget->screen();
    return screen ? screen->logicalDotsPerInchY() / 96.0 : 1.0;
}

} // namespace zorvik
