#include "common/qt/x11_frame.h"

#include <xcb/xcb.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "common/qt/x11_events.h"

namespace {

// A manager answers a frame question, and maps a window it is asked to show, within a few ms; on a
// busy machine it can take much longer, and the window is still to stand where it is placed. The
// waits end at the answer or the map, or when the manager quits; this bound is for one that hangs.
constexpr qint64 kManagerHangsMs = 3000;
// The state a minimised window is in (WM_STATE), and asks to start in (WM_HINTS).
constexpr std::uint32_t kIconicState = 3;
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
    xcb_atom_t wmState = XCB_ATOM_NONE;
    xcb_atom_t skipTaskbar = XCB_ATOM_NONE;
    xcb_atom_t skipPager = XCB_ATOM_NONE;
    xcb_atom_t userTime = XCB_ATOM_NONE;
    xcb_atom_t icccmState = XCB_ATOM_NONE;
    xcb_atom_t stateHidden = XCB_ATOM_NONE;
    xcb_atom_t protocols = XCB_ATOM_NONE;
    xcb_atom_t takeFocus = XCB_ATOM_NONE;
    xcb_atom_t decoration[kDecorationCount] = {};
};

Atoms internAtoms(xcb_connection_t* c)
{
    Atoms atoms;
    std::vector<std::pair<const char*, xcb_atom_t*>> wanted = {
        {"_NET_SUPPORTING_WM_CHECK", &atoms.supportingWmCheck},
        {"_NET_SUPPORTED", &atoms.supported},
        {"_NET_REQUEST_FRAME_EXTENTS", &atoms.requestFrameExtents},
        {"_NET_FRAME_EXTENTS", &atoms.frameExtents},
        {"_NET_WM_STATE", &atoms.wmState},
        {"_NET_WM_STATE_SKIP_TASKBAR", &atoms.skipTaskbar},
        {"_NET_WM_STATE_SKIP_PAGER", &atoms.skipPager},
        {"_NET_WM_USER_TIME", &atoms.userTime},
        {"WM_STATE", &atoms.icccmState},
        {"_NET_WM_STATE_HIDDEN", &atoms.stateHidden},
        {"WM_PROTOCOLS", &atoms.protocols},
        {"WM_TAKE_FOCUS", &atoms.takeFocus},
    };
    for (int i = 0; i < kDecorationCount; ++i) {
        wanted.emplace_back(kDecorationProperties[i], &atoms.decoration[i]);
    }
    // All asked for before any answer is awaited: one round trip's wait, not one each.
    std::vector<xcb_intern_atom_cookie_t> cookies;
    for (const auto& [name, atom] : wanted) {
        cookies.push_back(xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name));
    }
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        auto answer = reply(xcb_intern_atom_reply, c, cookies[i]);
        *wanted[i].second = answer ? answer->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    }
    return atoms;
}

// A window of the program on the X server.
struct XWindow {
    xcb_connection_t* c;
    xcb_window_t id;
    const Atoms& atoms;
};

// The offscreen platform answers as X11 too, without a connection.
xcb_connection_t* xConnection()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// The program keeps one connection; its atoms are asked for once.
const Atoms& atomsOf(xcb_connection_t* c)
{
    static const Atoms atoms = internAtoms(c);
    return atoms;
}

std::optional<XWindow> xWindowOf(const QWidget* window)
{
    xcb_connection_t* c = xConnection();
    const auto id = static_cast<xcb_window_t>(window->internalWinId());
    if (!c || id == XCB_WINDOW_NONE) {
        return std::nullopt;
    }
    return XWindow{c, id, atomsOf(c)};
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

// The root's child that holds the window: the manager's frame window, or the window itself while
// it has none.
std::optional<xcb_window_t> topLevelOf(const XWindow& w)
{
    xcb_window_t top = w.id;
    for (;;) {
        auto tree = reply(xcb_query_tree_reply, w.c, xcb_query_tree(w.c, top));
        if (!tree) {
            return std::nullopt;
        }
        if (tree->parent == tree->root || tree->parent == XCB_WINDOW_NONE) {
            return top;
        }
        top = tree->parent;
    }
}

// The frame window around the window, in device pixels.
std::optional<QMargins> frameWindowAround(const XWindow& w, xcb_window_t frameWindow)
{
    auto frame = reply(xcb_get_geometry_reply, w.c, xcb_get_geometry(w.c, frameWindow));
    auto client = reply(xcb_get_geometry_reply, w.c, xcb_get_geometry(w.c, w.id));
    auto at = reply(xcb_translate_coordinates_reply, w.c, xcb_translate_coordinates(w.c, w.id, frameWindow, 0, 0));
    if (!frame || !client || !at) {
        return std::nullopt;
    }
    const int border = frame->border_width;
    const int left = border + at->dst_x;
    const int top = border + at->dst_y;
    return QMargins(left, top, frame->width + 2 * border - left - client->width,
                    frame->height + 2 * border - top - client->height);
}

xcb_window_t rootOf(xcb_connection_t* c) { return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root; }

// The check window of the manager running now, which names itself; none without one. A manager
// that has ended may leave its check window's id on the root window.
xcb_window_t liveManager(xcb_connection_t* c, xcb_window_t root, const Atoms& atoms)
{
    const auto check = property(c, root, atoms.supportingWmCheck, XCB_ATOM_WINDOW, 1);
    if (check.size() != 1) {
        return XCB_WINDOW_NONE;
    }
    const auto self = property(c, check[0], atoms.supportingWmCheck, XCB_ATOM_WINDOW, 1);
    return self.size() == 1 && self[0] == check[0] ? check[0] : static_cast<xcb_window_t>(XCB_WINDOW_NONE);
}

// Which manager runs, and whether it says it answers frame questions. Opening a window looks up
// frames many times; these are read once until the program goes back to its event loop, so that a
// manager that quits or starts between two openings is seen at the next.
struct ManagerFacts {
    xcb_window_t check = XCB_WINDOW_NONE;
    bool answersFrameQuestions = false;
};
std::optional<ManagerFacts> managerFactsRead;

const ManagerFacts& managerFacts(xcb_connection_t* c, const Atoms& atoms)
{
    if (!managerFactsRead) {
        const xcb_window_t root = rootOf(c);
        ManagerFacts facts{liveManager(c, root, atoms), false};
        if (facts.check != XCB_WINDOW_NONE) {
            const auto supported = property(c, root, atoms.supported, XCB_ATOM_ATOM, 4096);
            facts.answersFrameQuestions =
                std::find(supported.begin(), supported.end(), atoms.requestFrameExtents) != supported.end();
        }
        managerFactsRead = facts;
        QTimer::singleShot(0, [] { managerFactsRead.reset(); });
    }
    return *managerFactsRead;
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

// An unmapped window on the program's own connection, which hears when the answer is set on it.
// The question is asked about it rather than about a window of Qt's: a manager may answer with a
// pretend ConfigureNotify besides the frame, which Qt would take for a move of its window.
xcb_window_t makeStandIn(xcb_connection_t* own, xcb_window_t root, std::uint16_t width, std::uint16_t height)
{
    const xcb_window_t standIn = xcb_generate_id(own);
    const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(own, XCB_COPY_FROM_PARENT, standIn, root, 0, 0, std::max<std::uint16_t>(1, width),
                      std::max<std::uint16_t>(1, height), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
                      XCB_CW_EVENT_MASK, &mask);
    return standIn;
}

// A stand-in with the decoration properties of the given window, read over Qt's connection, after
// whatever Qt has told the server about the window.
xcb_window_t makeStandInFor(const XWindow& w, xcb_connection_t* own, const xcb_get_geometry_reply_t& geometry)
{
    xcb_connection_t* c = w.c;
    const xcb_window_t standIn = makeStandIn(own, geometry.root, geometry.width, geometry.height);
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
        xcb_change_property(own, XCB_PROP_MODE_REPLACE, standIn, w.atoms.decoration[i], value->type, value->format,
                            value->value_len, data);
    }
    return standIn;
}

// A frame question in the air, about a stand-in on the program's own connection, and since when.
struct Question {
    xcb_window_t standIn;
    QElapsedTimer asked;
};

Question sendQuestion(xcb_connection_t* own, xcb_window_t root, xcb_window_t standIn, const Atoms& atoms)
{
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = standIn;
    request.type = atoms.requestFrameExtents;
    xcb_send_event(own, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(own);
    Question question{standIn, {}};
    question.asked.start();
    return question;
}

// The answer, a property set on the stand-in: there already, or awaited until it is set or the
// manager quits; a manager that has left the question unanswered this long hangs, or never answers.
// The stand-in goes either way.
std::optional<QMargins> awaitAnswer(const Question& question, xcb_window_t manager, const Atoms& atoms)
{
    xcb_connection_t* own = x11events::connection();
    auto answer = namedFrame(own, question.standIn, atoms);
    const auto answered = [&](const xcb_generic_event_t& event) {
        const auto& change = reinterpret_cast<const xcb_property_notify_event_t&>(event);
        return (event.response_type & 0x7f) == XCB_PROPERTY_NOTIFY && change.window == question.standIn &&
               change.atom == atoms.frameExtents && change.state == XCB_PROPERTY_NEW_VALUE;
    };
    if (!answer && x11events::awaitEvent(answered, manager, kManagerHangsMs - question.asked.elapsed())) {
        answer = namedFrame(own, question.standIn, atoms);
    }
    xcb_destroy_window(own, question.standIn);
    xcb_flush(own);
    return answer;
}

// For a manager that says it answers frame questions but leaves them unanswered (one answers only
// about windows it manages): a stand-in shown to it minimised, which it frames out of sight and
// names the frame of. It belongs to no window, so that minimising it minimises nothing else, and
// asks to stay out of task bars and pagers and not to take the keys.
std::optional<QMargins> frameOfMinimisedStandIn(const XWindow& w, xcb_connection_t* own,
                                                const xcb_get_geometry_reply_t& geometry, xcb_window_t manager)
{
    const xcb_window_t standIn = makeStandInFor(w, own, geometry);
    xcb_delete_property(own, standIn, XCB_ATOM_WM_TRANSIENT_FOR);
    constexpr std::uint32_t kStateHint = 2;
    const std::uint32_t hints[9] = {kStateHint, 0, kIconicState};
    xcb_change_property(own, XCB_PROP_MODE_REPLACE, standIn, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32, 9, hints);
    const xcb_atom_t states[] = {w.atoms.skipTaskbar, w.atoms.skipPager};
    xcb_change_property(own, XCB_PROP_MODE_REPLACE, standIn, w.atoms.wmState, XCB_ATOM_ATOM, 32, 2, states);
    const std::uint32_t never = 0;
    xcb_change_property(own, XCB_PROP_MODE_REPLACE, standIn, w.atoms.userTime, XCB_ATOM_CARDINAL, 32, 1, &never);
    xcb_map_window(own, standIn);
    xcb_flush(own);
    Question shown{standIn, {}};
    shown.asked.start();
    return awaitAnswer(shown, manager, w.atoms);
}

// What is known of one manager, the one whose check window it names: whether it answers frame
// questions at all (one that gives none is shown minimised stand-ins instead), the question asked
// at program start until a window needs an answer, and its answer for the last window asked about.
// A manager started later is asked afresh.
enum class Answering { unknown, yes, no };
struct Manager {
    xcb_window_t check = XCB_WINDOW_NONE;
    Answering answering = Answering::unknown;
    std::optional<Question> earlyQuestion;
    xcb_window_t lastAsked = XCB_WINDOW_NONE;
    std::optional<QMargins> lastAnswer;
};

// What is known of the manager running now.
Manager& runningManager(xcb_connection_t* c, const Atoms& atoms)
{
    static Manager known;
    const xcb_window_t check = managerFacts(c, atoms).check;
    if (check != known.check) {
        if (known.earlyQuestion) {
            xcb_destroy_window(x11events::connection(), known.earlyQuestion->standIn);
        }
        known = {};
        known.check = check;
    }
    return known;
}

// Whether the manager is to be asked: it runs, says it answers, and has not left a question unanswered.
bool takesQuestions(const Manager& m, xcb_connection_t* c, const Atoms& atoms)
{
    return m.answering != Answering::no && managerFacts(c, atoms).answersFrameQuestions;
}

void noteWhetherAnswered(Manager& m, const std::optional<QMargins>& answer)
{
    if (m.answering == Answering::unknown) {
        m.answering = answer ? Answering::yes : Answering::no;
    }
}

// Asks the manager for the frame it will give the window, and waits for the answer.
std::optional<QMargins> ask(const XWindow& w, Manager& m)
{
    if (m.earlyQuestion) {
        noteWhetherAnswered(m, awaitAnswer(*m.earlyQuestion, m.check, w.atoms));
        m.earlyQuestion.reset();
    }
    xcb_connection_t* own = x11events::connection();
    const auto geometry = reply(xcb_get_geometry_reply, w.c, xcb_get_geometry(w.c, w.id));
    if (!own || !geometry || !managerFacts(w.c, w.atoms).answersFrameQuestions) {
        return std::nullopt;
    }
    if (m.answering == Answering::no) {
        return frameOfMinimisedStandIn(w, own, *geometry, m.check);
    }
    const Question question = sendQuestion(own, geometry->root, makeStandInFor(w, own, *geometry), w.atoms);
    const auto answer = awaitAnswer(question, m.check, w.atoms);
    noteWhetherAnswered(m, answer);
    return answer;
}

// The frame the manager drew: the one it names, which leaves out any invisible margin its frame
// window holds for shadows, else its frame window.
std::optional<QMargins> drawnFrameOf(const XWindow& w)
{
    const auto named = namedFrame(w.c, w.id, w.atoms);
    const auto top = topLevelOf(w);
    if (!top) {
        return std::nullopt;
    }
    if (*top != w.id) {
        return named ? named : frameWindowAround(w, *top);
    }
    // Outside a frame window, a frame named on the window counts only while a manager runs: one that
    // quits leaves it on the windows it framed, which the server puts back on the root window bare.
    return named && managerFacts(w.c, w.atoms).check != XCB_WINDOW_NONE ? named : std::nullopt;
}

// The running manager's answer about a window it has not framed yet. Placing reads the frame
// several times in a row; the manager is asked once a window.
std::optional<QMargins> answeredFrameOf(const XWindow& w)
{
    Manager& m = runningManager(w.c, w.atoms);
    if (w.id != m.lastAsked) {
        m.lastAsked = w.id;
        m.lastAnswer = ask(w, m);
    }
    return m.lastAnswer;
}

// A manager maps a window once it has framed it, and without a manager it is mapped at once. The
// program's own connection listens for the map from before it looks whether it has happened.
bool awaitMapped(const XWindow& w)
{
    xcb_connection_t* own = x11events::connection();
    if (!own) {
        return false;
    }
    xcb_flush(w.c);  // Qt's request to map it
    x11events::dropPending();  // a map heard before, when the window was shown last
    std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(own, w.id, XCB_CW_EVENT_MASK, &mask);
    auto attributes = reply(xcb_get_window_attributes_reply, own, xcb_get_window_attributes(own, w.id));
    const auto mapped = [&w](const xcb_generic_event_t& event) {
        return (event.response_type & 0x7f) == XCB_MAP_NOTIFY &&
               reinterpret_cast<const xcb_map_notify_event_t&>(event).window == w.id;
    };
    const bool shown = attributes && (attributes->map_state != XCB_MAP_STATE_UNMAPPED ||
                                      x11events::awaitEvent(mapped, managerFacts(w.c, w.atoms).check, kManagerHangsMs));
    mask = XCB_EVENT_MASK_NO_EVENT;
    xcb_change_window_attributes(own, w.id, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(own);
    return shown;
}

}  // namespace

bool onX11(const QWidget* window) { return xWindowOf(window).has_value(); }

std::optional<QMargins> drawnFrame(const QWidget* window)
{
    const auto w = xWindowOf(window);
    return w ? drawnFrameOf(*w) : std::nullopt;
}

std::optional<QMargins> answeredFrame(const QWidget* window)
{
    const auto w = xWindowOf(window);
    return w ? answeredFrameOf(*w) : std::nullopt;
}

std::optional<QMargins> awaitFraming(const QWidget* window)
{
    const auto w = xWindowOf(window);
    return w && awaitMapped(*w) ? drawnFrameOf(*w) : std::nullopt;
}

void askWindowManagerEarly()
{
    xcb_connection_t* c = xConnection();
    if (!c) {
        return;
    }
    const Atoms& atoms = atomsOf(c);
    Manager& m = runningManager(c, atoms);
    if (m.earlyQuestion || m.answering != Answering::unknown || !takesQuestions(m, c, atoms)) {
        return;
    }
    xcb_connection_t* own = x11events::connection();
    if (!own) {
        return;
    }
    // About a plain window, which the manager frames as it frames most.
    const xcb_window_t root = rootOf(c);
    m.earlyQuestion = sendQuestion(own, root, makeStandIn(own, root, 100, 100), atoms);
}

void tellOwner(const QWindow* window, const QWindow* owner)
{
    xcb_connection_t* c = xConnection();
    if (!c || !window || !owner || !window->handle() || !owner->handle()) {
        return;
    }
    const auto ownerId = static_cast<xcb_window_t>(owner->winId());
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()),
                        XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &ownerId);
    xcb_flush(c);
}

QWindow* windowWhoseFocusChanges(const void* event)
{
    xcb_connection_t* c = xConnection();
    if (!c) {
        return nullptr;
    }
    const auto* generic = static_cast<const xcb_generic_event_t*>(event);
    xcb_window_t focused = XCB_WINDOW_NONE;
    const auto type = generic->response_type & 0x7f;
    if (type == XCB_FOCUS_IN || type == XCB_FOCUS_OUT) {
        const auto* focus = static_cast<const xcb_focus_in_event_t*>(event);
        // Qt lets focus that only follows the pointer go by.
        if (focus->detail != XCB_NOTIFY_DETAIL_POINTER) {
            focused = focus->event;
        }
    } else if (type == XCB_CLIENT_MESSAGE) {
        const auto* message = static_cast<const xcb_client_message_event_t*>(event);
        const Atoms& atoms = atomsOf(c);
        const bool offered = message->type == atoms.protocols && message->format == 32 &&
                             message->data.data32[0] == atoms.takeFocus;
        if (offered) {
            focused = message->window;
        }
    }
    const auto windows = QGuiApplication::topLevelWindows();
    const auto found = std::find_if(windows.begin(), windows.end(), [focused](const QWindow* window) {
        return focused != XCB_WINDOW_NONE && window->handle() && static_cast<xcb_window_t>(window->winId()) == focused;
    });
    return found == windows.end() ? nullptr : *found;
}

bool minimisedOnServer(const QWindow* window)
{
    xcb_connection_t* c = xConnection();
    if (!c || !window || !window->handle()) {
        return false;
    }
    const auto id = static_cast<xcb_window_t>(window->winId());
    const Atoms& atoms = atomsOf(c);
    const auto state = property(c, id, atoms.icccmState, atoms.icccmState, 1);
    if (!state.empty() && state[0] == kIconicState) {
        return true;
    }
    // Some managers mark the window hidden before they set its WM_STATE and unmap it.
    const auto states = property(c, id, atoms.wmState, XCB_ATOM_ATOM, 64);
    return std::find(states.begin(), states.end(), atoms.stateHidden) != states.end();
}
