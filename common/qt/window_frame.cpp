#include "common/qt/window_frame.h"

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHash>
#include <QPointer>
#include <QThread>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <vector>

#include "common/qt/twips.h"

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
constexpr int kMotifHints = kDecorationCount - 1;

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

// A window of the program on the X server.
struct XWindow {
    xcb_connection_t* c;
    xcb_window_t id;
    const Atoms& atoms;
};

std::optional<XWindow> xWindowOf(const QWidget* window)
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    const auto id = static_cast<xcb_window_t>(window->internalWinId());
    if (!c || id == XCB_WINDOW_NONE) {
        return std::nullopt;
    }
    // The program keeps one connection; its atoms are asked for once.
    static const Atoms atoms = internAtoms(c);
    return XWindow{c, id, atoms};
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

// The frame the manager names on a window, in device pixels.
std::optional<QMargins> namedFrame(xcb_connection_t* c, xcb_window_t window, const Atoms& atoms)
{
    const auto edges = property(c, window, atoms.frameExtents, XCB_ATOM_CARDINAL, 4);
    if (edges.size() != 4 || *std::max_element(edges.begin(), edges.end()) > kWidestEdge) {
        return std::nullopt;
    }
    // Left, right, top, bottom.
    return QMargins(static_cast<int>(edges[0]), static_cast<int>(edges[2]), static_cast<int>(edges[1]),
                    static_cast<int>(edges[3]));
}

// The frame window a manager put the window into: the root's child that holds it, around it, in
// device pixels. None while the window is the root's child itself.
std::optional<QMargins> frameWindowAround(const XWindow& w)
{
    xcb_window_t top = w.id;
    for (;;) {
        auto tree = reply(xcb_query_tree_reply, w.c, xcb_query_tree(w.c, top));
        if (!tree) {
            return std::nullopt;
        }
        if (tree->parent == tree->root || tree->parent == XCB_WINDOW_NONE) {
            break;
        }
        top = tree->parent;
    }
    if (top == w.id) {
        return std::nullopt;
    }
    auto frame = reply(xcb_get_geometry_reply, w.c, xcb_get_geometry(w.c, top));
    auto client = reply(xcb_get_geometry_reply, w.c, xcb_get_geometry(w.c, w.id));
    auto at = reply(xcb_translate_coordinates_reply, w.c, xcb_translate_coordinates(w.c, w.id, top, 0, 0));
    if (!frame || !client || !at) {
        return std::nullopt;
    }
    const int border = frame->border_width;
    const int left = border + at->dst_x;
    const int top_ = border + at->dst_y;
    return QMargins(left, top_, frame->width + 2 * border - left - client->width,
                    frame->height + 2 * border - top_ - client->height);
}

// The frame the manager drew around the window: the one it names, which leaves out any invisible
// margin its frame window holds for shadows, else its frame window.
std::optional<QMargins> drawnFrame(const XWindow& w)
{
    if (auto named = namedFrame(w.c, w.id, w.atoms)) {
        return named;
    }
    return frameWindowAround(w);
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

// Motif hints whose decorations field is not marked valid say nothing about decorations, but some
// managers read it all the same and answer for a window without any. The stand-in marks it valid,
// with every decoration, which is what leaving it unmarked means.
void markDecorationsValid(std::vector<std::uint32_t>& motifHints)
{
    constexpr std::uint32_t kDecorationsValid = 2;
    constexpr std::uint32_t kAllDecorations = 1;
    if (motifHints.size() >= 3 && !(motifHints[0] & kDecorationsValid)) {
        motifHints[0] |= kDecorationsValid;
        motifHints[2] = kAllDecorations;
    }
}

// An unmapped window with the decoration properties of the given one, that nobody listens to. The
// question is asked about it rather than about the window itself: a manager may answer with a
// pretend ConfigureNotify besides the frame, which Qt would take for a move of its window.
xcb_window_t makeStandIn(const XWindow& w, const xcb_get_geometry_reply_t& geometry)
{
    xcb_connection_t* c = w.c;
    const xcb_window_t standIn = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, standIn, geometry.root, 0, 0, std::max<std::uint16_t>(1, geometry.width),
                      std::max<std::uint16_t>(1, geometry.height), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_get_property_cookie_t cookies[kDecorationCount];
    for (int i = 0; i < kDecorationCount; ++i) {
        cookies[i] = xcb_get_property(c, 0, w.id, w.atoms.decoration[i], XCB_GET_PROPERTY_TYPE_ANY, 0, 1024);
    }
    for (int i = 0; i < kDecorationCount; ++i) {
        auto value = reply(xcb_get_property_reply, c, cookies[i]);
        if (!value || value->type == XCB_ATOM_NONE || value->format == 0) {
            continue;
        }
        const void* data = xcb_get_property_value(value.get());
        std::vector<std::uint32_t> motifHints;
        if (i == kMotifHints && value->format == 32) {
            const auto* fields = static_cast<const std::uint32_t*>(data);
            motifHints.assign(fields, fields + value->value_len);
            markDecorationsValid(motifHints);
            data = motifHints.data();
        }
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, standIn, w.atoms.decoration[i], value->type, value->format,
                            value->value_len, data);
    }
    return standIn;
}

// Asks the manager for the frame it will give the window, and waits a little for the answer. A
// manager that let the question go unanswered once is not asked again.
std::optional<QMargins> ask(const XWindow& w)
{
    static bool unanswered = false;
    const auto geometry = reply(xcb_get_geometry_reply, w.c, xcb_get_geometry(w.c, w.id));
    if (unanswered || !geometry || !managerAnswers(w.c, geometry->root, w.atoms)) {
        return std::nullopt;
    }
    const xcb_window_t standIn = makeStandIn(w, *geometry);
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = standIn;
    request.type = w.atoms.requestFrameExtents;
    xcb_send_event(w.c, 0, geometry->root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(w.c);

    // The answer is a property set on the stand-in, read until it is there.
    std::optional<QMargins> answer;
    QElapsedTimer waited;
    waited.start();
    while (!(answer = namedFrame(w.c, standIn, w.atoms)) && waited.elapsed() < kAnswerWaitMs) {
        QThread::usleep(500);
    }
    xcb_destroy_window(w.c, standIn);
    xcb_flush(w.c);
    unanswered = !answer;
    return answer;
}

bool decorated(const QWidget* window) { return !window->windowFlags().testFlag(Qt::FramelessWindowHint); }

// The frame last drawn around a decorated window of the program: the best guess for the next one
// where the manager does not answer.
std::optional<QMargins> lastDrawn;

// The frame the manager is going to draw around a window it has not framed yet, in device pixels.
QMargins expectedFrame(const XWindow& w, const QWidget* window)
{
    // Placing reads the frame several times in a row; the manager is asked once a window.
    static xcb_window_t lastAsked = XCB_WINDOW_NONE;
    static std::optional<QMargins> lastAnswer;
    if (w.id != lastAsked) {
        lastAsked = w.id;
        lastAnswer = ask(w);
    }
    if (lastAnswer) {
        return *lastAnswer;
    }
    return decorated(window) ? lastDrawn.value_or(QMargins()) : QMargins();
}

// Places windows again when they are mapped, before the event loop comes round to painting them:
// by then the manager has framed them, and one that answered wrongly, or not at all, drew another
// frame than the one they were placed by.
class FramingWatch final : public QAbstractNativeEventFilter {
public:
    static FramingWatch& instance()
    {
        static FramingWatch* watch = [] {
            auto* created = new FramingWatch;
            qApp->installNativeEventFilter(created);
            return created;
        }();
        return *watch;
    }

    void watch(QWidget* window, xcb_window_t id, std::function<void()> place)
    {
        watched_.insert(id, {window, windowFrame(window), std::move(place)});
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t") {
            return false;
        }
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY) {
            return false;
        }
        const auto watched = watched_.take(reinterpret_cast<const xcb_map_notify_event_t*>(event)->window);
        if (watched.window) {
            settle(watched);
        }
        return false;
    }

private:
    struct Watched {
        QPointer<QWidget> window;
        QMarginsF placedBy;
        std::function<void()> place;
    };

    static void settle(const Watched& watched)
    {
        const auto w = xWindowOf(watched.window);
        const auto drawn = w ? drawnFrame(*w) : std::nullopt;
        if (!drawn) {
            return;  // not framed: placed by no frame, as it should be
        }
        if (decorated(watched.window)) {
            lastDrawn = drawn;
        }
        if (windowFrame(watched.window) != watched.placedBy) {
            watched.place();
        }
    }

    QHash<xcb_window_t, Watched> watched_;
};

}  // namespace

QMarginsF windowFrame(const QWidget* window)
{
    const auto w = xWindowOf(window);
    if (!w) {
        const QRect outer = window->frameGeometry();
        const QRect client = window->geometry();
        return QMarginsF(client.left() - outer.left(), client.top() - outer.top(), outer.right() - client.right(),
                         outer.bottom() - client.bottom());
    }
    const auto drawn = drawnFrame(*w);
    // X11 counts device pixels.
    return QMarginsF(drawn ? *drawn : expectedFrame(*w, window)) / window->devicePixelRatioF();
}

QSizeF outerSize(const QWidget* window)
{
    return QSizeF(window->size()).grownBy(windowFrame(window));
}

QPointF outerPosition(const QWidget* window)
{
    const QMarginsF frame = windowFrame(window);
    return QPointF(window->geometry().topLeft()) - QPointF(frame.left(), frame.top());
}

void placeOuter(QWidget* window, QPointF outer)
{
    const QMarginsF frame = windowFrame(window);
    // A position that is not a number stands at 0, as it would without a frame.
    const auto number = [](double edge) { return std::isnan(edge) ? 0.0 : edge; };
    const QPoint client(roundedPixels(number(outer.x()) + frame.left()), roundedPixels(number(outer.y()) + frame.top()));
    // move() takes a frame position, which it turns into a client one with the frame Qt knows:
    // none until the window is framed. Moving by the client's own offset holds either way.
    window->move(window->pos() + (client - window->geometry().topLeft()));
}

void placeAgainWhenFramed(QWidget* window, std::function<void()> place)
{
    const auto w = xWindowOf(window);
    if (w && !window->isVisible()) {
        FramingWatch::instance().watch(window, w->id, std::move(place));
    }
}
