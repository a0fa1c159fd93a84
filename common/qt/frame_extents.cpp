#include "common/qt/frame_extents.h"

#include <xcb/xcb.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWidget>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <vector>

namespace {

// Start-up must not notice the question; a manager that answers at all does so within a few ms.
constexpr qint64 kAnswerWaitMs = 40;
// A frame edge wider than this is no answer to trust.
constexpr std::uint32_t kWidestEdge = 1000;

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeReply>;

// Errors come back with the reply instead of going to Qt's event queue as warnings.
template <typename R, typename Cookie>
Reply<R> reply(R* (*get)(xcb_connection_t*, Cookie, xcb_generic_error_t**), xcb_connection_t* c, Cookie cookie)
{
    xcb_generic_error_t* error = nullptr;
    Reply<R> result(get(c, cookie, &error));
    std::free(error);
    return result;
}

// What the manager decides a window's frame by, copied from the window to the stand-in.
const char* const kDecorationProperties[] = {"WM_NORMAL_HINTS", "WM_HINTS",           "WM_CLASS",
                                             "WM_NAME",         "_NET_WM_NAME",       "WM_TRANSIENT_FOR",
                                             "_NET_WM_STATE",   "_NET_WM_WINDOW_TYPE", "_MOTIF_WM_HINTS"};
constexpr int kDecorationCount = static_cast<int>(std::size(kDecorationProperties));

struct Atoms {
    xcb_atom_t supportingWmCheck = XCB_ATOM_NONE;
    xcb_atom_t supported = XCB_ATOM_NONE;
    xcb_atom_t requestFrameExtents = XCB_ATOM_NONE;
    xcb_atom_t frameExtents = XCB_ATOM_NONE;
    xcb_atom_t decoration[kDecorationCount] = {};
};

Atoms internAtoms(xcb_connection_t* c)
{
    std::vector<const char*> names = {"_NET_SUPPORTING_WM_CHECK", "_NET_SUPPORTED", "_NET_REQUEST_FRAME_EXTENTS",
                                      "_NET_FRAME_EXTENTS"};
    names.insert(names.end(), std::begin(kDecorationProperties), std::end(kDecorationProperties));
    std::vector<xcb_intern_atom_cookie_t> cookies;
    for (const char* name : names) {
        cookies.push_back(xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name));
    }
    std::vector<xcb_atom_t> atoms;
    for (const auto& cookie : cookies) {
        auto answer = reply(xcb_intern_atom_reply, c, cookie);
        atoms.push_back(answer ? answer->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE));
    }
    Atoms result{atoms[0], atoms[1], atoms[2], atoms[3], {}};
    std::copy(atoms.begin() + 4, atoms.end(), result.decoration);
    return result;
}

// The 32-bit values of a property; empty when it is missing, of another type, or the window is gone.
std::vector<std::uint32_t> property(xcb_connection_t* c, xcb_window_t window, xcb_atom_t name, xcb_atom_t type,
                                    std::uint32_t longest)
{
    auto answer = reply(xcb_get_property_reply, c, xcb_get_property(c, 0, window, name, type, 0, longest));
    if (!answer || answer->type != type || answer->format != 32) {
        return {};
    }
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(answer.get()));
    return {values, values + answer->value_len};
}

std::optional<QMargins> extentsOf(xcb_connection_t* c, xcb_window_t window, const Atoms& atoms)
{
    const auto edges = property(c, window, atoms.frameExtents, XCB_ATOM_CARDINAL, 4);
    if (edges.size() != 4 || *std::max_element(edges.begin(), edges.end()) > kWidestEdge) {
        return std::nullopt;
    }
    // Left, right, top, bottom.
    return QMargins(static_cast<int>(edges[0]), static_cast<int>(edges[2]), static_cast<int>(edges[1]),
                    static_cast<int>(edges[3]));
}

// A running manager that says it answers the question. A manager that has ended may leave its check
// window's id on the root window; only a live one has the same id on that window itself.
bool managerAnswers(xcb_connection_t* c, xcb_window_t root, const Atoms& atoms)
{
    const auto check = property(c, root, atoms.supportingWmCheck, XCB_ATOM_WINDOW, 1);
    if (check.size() != 1) {
        return false;
    }
    const auto self = property(c, check[0], atoms.supportingWmCheck, XCB_ATOM_WINDOW, 1);
    if (self.size() != 1 || self[0] != check[0]) {
        return false;
    }
    const auto supported = property(c, root, atoms.supported, XCB_ATOM_ATOM, 4096);
    return std::find(supported.begin(), supported.end(), atoms.requestFrameExtents) != supported.end();
}

// An unmapped window with the decoration properties of the given one, that nobody listens to. The
// question is asked about it rather than about the window itself: a manager may answer with a
// pretend ConfigureNotify besides the frame, which Qt would take for a move of its window.
xcb_window_t makeStandIn(xcb_connection_t* c, xcb_window_t window, const xcb_get_geometry_reply_t& geometry,
                         const Atoms& atoms)
{
    const xcb_window_t standIn = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, standIn, geometry.root, 0, 0, std::max<std::uint16_t>(1, geometry.width),
                      std::max<std::uint16_t>(1, geometry.height), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_get_property_cookie_t cookies[kDecorationCount];
    for (int i = 0; i < kDecorationCount; ++i) {
        cookies[i] = xcb_get_property(c, 0, window, atoms.decoration[i], XCB_GET_PROPERTY_TYPE_ANY, 0, 1024);
    }
    for (int i = 0; i < kDecorationCount; ++i) {
        auto value = reply(xcb_get_property_reply, c, cookies[i]);
        if (value && value->type != XCB_ATOM_NONE && value->format != 0) {
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, standIn, atoms.decoration[i], value->type, value->format,
                                value->value_len, xcb_get_property_value(value.get()));
        }
    }
    return standIn;
}

// Asks the manager for the frame it will give the window, and waits a little for the answer.
std::optional<QMargins> ask(xcb_connection_t* c, xcb_window_t id, const Atoms& atoms)
{
    const auto geometry = reply(xcb_get_geometry_reply, c, xcb_get_geometry(c, id));
    if (!geometry || !managerAnswers(c, geometry->root, atoms)) {
        return std::nullopt;
    }
    const xcb_window_t standIn = makeStandIn(c, id, *geometry, atoms);
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = standIn;
    request.type = atoms.requestFrameExtents;
    xcb_send_event(c, 0, geometry->root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(c);

    // The answer is a property set on the stand-in, read until it is there.
    std::optional<QMargins> answer;
    QElapsedTimer waited;
    waited.start();
    while (!(answer = extentsOf(c, standIn, atoms)) && waited.elapsed() < kAnswerWaitMs) {
        QThread::usleep(500);
    }
    xcb_destroy_window(c, standIn);
    xcb_flush(c);
    return answer;
}

}  // namespace

std::optional<QMargins> managerFrameExtents(const QWidget* window)
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    const auto id = static_cast<xcb_window_t>(window->internalWinId());
    if (!c || id == XCB_WINDOW_NONE) {
        return std::nullopt;
    }
    // The program keeps one connection; its atoms are asked for once.
    static const Atoms atoms = internAtoms(c);
    if (atoms.frameExtents == XCB_ATOM_NONE || atoms.requestFrameExtents == XCB_ATOM_NONE) {
        return std::nullopt;
    }
    if (auto known = extentsOf(c, id, atoms)) {
        return known;
    }
    // Centring reads the frame several times in a row; the manager is asked once a window.
    static xcb_window_t lastAsked = XCB_WINDOW_NONE;
    static std::optional<QMargins> lastAnswer;
    if (id == lastAsked) {
        return lastAnswer;
    }
    lastAsked = id;
    lastAnswer = ask(c, id, atoms);
    return lastAnswer;
}
