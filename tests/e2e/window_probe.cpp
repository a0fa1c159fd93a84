// Reads a window's outer rectangle as a person sees it on the screen: the client's place in the
// window tree widened by the frame the manager says it drew (_NET_FRAME_EXTENTS) around a window it
// put in a frame window, or where it says nothing, the geometry of the top-level window that holds
// it (the manager's frame, or the window itself when it has none), border included. A manager's
// frame window may also hold an invisible margin for shadows and resizing, which the extents leave
// out.
//
//   window_probe outer ID
//       prints "outer X Y W H client X Y W H" once the window is viewable; fails otherwise.
//   window_probe watch TITLE MS
//       prints "looking" as it starts to look, then waits up to 20 s for a viewable window whose
//       title is TITLE (a regular expression matched whole), prints "shown EPOCH_MS ID" when it
//       first is, then samples its outer rectangle every half millisecond for MS milliseconds and
//       prints "at T X Y W H client X Y" for every outer rectangle seen, T in ms since it was shown.
//   window_probe managed
//       succeeds when a window manager runs: someone holds the root window's redirection.
//   window_probe close ID
//       asks the window's program to close it, as a manager does for the close box or Alt+F4
//       (WM_DELETE_WINDOW), whatever functions the manager offers for it.
//   window_probe ping ID
//       asks the window's program for a _NET_WM_PING answer twice, the second once the first has
//       come, and succeeds when both came within 10 s: the program has then handled what reached
//       it before, a key or a request, and what it asked of the server in turn is done.
//   window_probe stacking ID...
//       prints the windows from the lowest to the highest as they stand on the screen: by their
//       top-level windows' (their frames') order among the root window's children; fails when one
//       is not viewable.

#include <poll.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

xcb_connection_t* c = nullptr;
xcb_window_t root = XCB_WINDOW_NONE;

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
Reply<T> own(T* reply)
{
    return Reply<T>(reply, &std::free);
}

struct Rect {
    int x, y, w, h;
    bool operator==(const Rect&) const = default;
};

struct Outer {
    Rect outer;
    Rect client;
};

bool viewable(xcb_window_t window)
{
    auto attributes = own(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr));
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

xcb_atom_t atom(const char* name)
{
    auto answer = own(xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr));
    return answer ? answer->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

std::optional<std::array<int, 4>> extents(xcb_window_t window)
{
    static const xcb_atom_t frameExtents = atom("_NET_FRAME_EXTENTS");
    auto value = own(xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, frameExtents, XCB_ATOM_CARDINAL, 0, 4), nullptr));
    if (!value || value->format != 32 || value->value_len != 4) {
        return std::nullopt;
    }
    const auto* edges = static_cast<const std::uint32_t*>(xcb_get_property_value(value.get()));
    return std::array<int, 4>{static_cast<int>(edges[0]), static_cast<int>(edges[1]), static_cast<int>(edges[2]),
                              static_cast<int>(edges[3])};
}

// Up the tree to the window whose parent is the root: the manager's frame, or the window itself.
std::optional<xcb_window_t> topLevelOf(xcb_window_t window)
{
    xcb_window_t top = window;
    for (;;) {
        auto tree = own(xcb_query_tree_reply(c, xcb_query_tree(c, top), nullptr));
        if (!tree) {
            return std::nullopt;
        }
        if (tree->parent == root || tree->parent == XCB_WINDOW_NONE) {
            return top;
        }
        top = tree->parent;
    }
}

std::optional<Outer> outerOf(xcb_window_t window)
{
    const auto topLevel = viewable(window) ? topLevelOf(window) : std::nullopt;
    if (!topLevel) {
        return std::nullopt;
    }
    const xcb_window_t top = *topLevel;
    auto frame = own(xcb_get_geometry_reply(c, xcb_get_geometry(c, top), nullptr));
    auto client = own(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
    auto at = own(xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, window, root, 0, 0), nullptr));
    if (!frame || !client || !at) {
        return std::nullopt;
    }
    const Rect inside{at->dst_x, at->dst_y, client->width, client->height};
    // A manager that quits leaves its extents on the windows it framed, which the server puts back
    // on the root window bare: they count only inside a frame window.
    if (const auto e = top != window ? extents(window) : std::nullopt) {
        // Left, right, top, bottom.
        return Outer{{inside.x - (*e)[0], inside.y - (*e)[2], inside.w + (*e)[0] + (*e)[1], inside.h + (*e)[2] + (*e)[3]},
                     inside};
    }
    const int border = frame->border_width;
    return Outer{{frame->x, frame->y, frame->width + 2 * border, frame->height + 2 * border}, inside};
}

std::string titleOf(xcb_window_t window)
{
    static const xcb_atom_t netName = atom("_NET_WM_NAME");
    for (xcb_atom_t name : {netName, static_cast<xcb_atom_t>(XCB_ATOM_WM_NAME)}) {
        auto value =
            own(xcb_get_property_reply(c, xcb_get_property(c, 0, window, name, XCB_GET_PROPERTY_TYPE_ANY, 0, 256), nullptr));
        if (value && value->format == 8 && value->value_len > 0) {
            return {static_cast<const char*>(xcb_get_property_value(value.get())), value->value_len};
        }
    }
    return {};
}

// A viewable window anywhere in the tree whose title matches.
xcb_window_t findTitled(xcb_window_t under, const std::regex& title)
{
    auto tree = own(xcb_query_tree_reply(c, xcb_query_tree(c, under), nullptr));
    if (!tree) {
        return XCB_WINDOW_NONE;
    }
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        if (std::regex_match(titleOf(children[i]), title) && viewable(children[i])) {
            return children[i];
        }
        if (const xcb_window_t found = findTitled(children[i], title)) {
            return found;
        }
    }
    return XCB_WINDOW_NONE;
}

long long epochMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int outer(xcb_window_t window)
{
    const auto found = outerOf(window);
    if (!found) {
        return 1;
    }
    const auto& [o, cl] = *found;
    std::printf("outer %d %d %d %d client %d %d %d %d\n", o.x, o.y, o.w, o.h, cl.x, cl.y, cl.w, cl.h);
    return 0;
}

int watch(const std::regex& title, int ms)
{
    using clock = std::chrono::steady_clock;
    const auto giveUp = clock::now() + std::chrono::seconds(20);
    xcb_window_t window = XCB_WINDOW_NONE;
    std::printf("looking\n");
    while (!(window = findTitled(root, title))) {
        if (clock::now() > giveUp) {
            return 1;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    const auto shown = clock::now();
    std::printf("shown %lld %u\n", epochMs(), window);
    std::optional<Rect> last;
    while (clock::now() - shown < std::chrono::milliseconds(ms)) {
        if (const auto now = outerOf(window); now && now->outer != last) {
            const auto t = std::chrono::duration<double, std::milli>(clock::now() - shown).count();
            std::printf("at %.1f %d %d %d %d client %d %d\n", t, now->outer.x, now->outer.y, now->outer.w,
                        now->outer.h, now->client.x, now->client.y);
            last = now->outer;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return 0;
}

int managed()
{
    // Only one client may redirect the root window's children: the manager.
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT;
    auto error = own(xcb_request_check(c, xcb_change_window_attributes_checked(c, root, XCB_CW_EVENT_MASK, &mask)));
    if (!error) {
        const std::uint32_t none = 0;
        xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &none);
        xcb_flush(c);
        return 1;
    }
    return 0;
}

int close(xcb_window_t window)
{
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = window;
    request.type = atom("WM_PROTOCOLS");
    request.data.data32[0] = atom("WM_DELETE_WINDOW");
    request.data.data32[1] = XCB_CURRENT_TIME;
    auto error = own(xcb_request_check(
        c, xcb_send_event_checked(c, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&request))));
    return error ? 1 : 0;
}

// Waits until giveUp for the answer to the ping tagged tag, which the program sends to the root.
bool pingAnswered(xcb_window_t window, xcb_atom_t netPing, std::uint32_t tag,
                  std::chrono::steady_clock::time_point giveUp)
{
    for (;;) {
        while (auto event = own(xcb_poll_for_event(c))) {
            const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event.get());
            if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE && message->window == root &&
                message->data.data32[0] == netPing && message->data.data32[2] == window &&
                message->data.data32[3] == tag) {
                return true;
            }
        }
        using namespace std::chrono;
        const auto left = duration_cast<milliseconds>(giveUp - steady_clock::now()).count();
        if (left <= 0 || xcb_connection_has_error(c)) {
            return false;
        }
        pollfd readable{xcb_get_file_descriptor(c), POLLIN, 0};
        poll(&readable, 1, static_cast<int>(left));
    }
}

// Qt answers a ping as it reads it, and hands a key read in the same batch to its widgets only
// after: a second ping, sent once the first is answered, is read after the key was handled.
int ping(xcb_window_t window)
{
    const xcb_atom_t protocols = atom("WM_PROTOCOLS");
    const xcb_atom_t netPing = atom("_NET_WM_PING");
    // Qt sends the answer to those who watch the root window's own changes (and to the manager).
    const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (std::uint32_t tag : {0x51550001u, 0x51550002u}) {  // ours, told apart from a manager's pings
        xcb_client_message_event_t request{};
        request.response_type = XCB_CLIENT_MESSAGE;
        request.format = 32;
        request.window = window;
        request.type = protocols;
        request.data.data32[0] = netPing;
        request.data.data32[1] = XCB_CURRENT_TIME;
        request.data.data32[2] = window;
        request.data.data32[3] = tag;
        auto error = own(xcb_request_check(
            c, xcb_send_event_checked(c, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&request))));
        if (error || !pingAnswered(window, netPing, tag, giveUp)) {
            std::fprintf(stderr, "window_probe: the program of %u did not answer\n", window);
            return 1;
        }
    }
    return 0;
}

// The root's children come from the bottom of the stack to its top.
int stacking(std::vector<xcb_window_t> windows)
{
    auto tree = own(xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr));
    if (!tree) {
        return 1;
    }
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    const int count = xcb_query_tree_children_length(tree.get());
    std::vector<std::pair<int, xcb_window_t>> order;
    for (xcb_window_t window : windows) {
        const auto top = viewable(window) ? topLevelOf(window) : std::nullopt;
        const auto at = top ? std::find(children, children + count, *top) : children + count;
        if (at == children + count) {
            std::fprintf(stderr, "window_probe: %u is not shown\n", window);
            return 1;
        }
        order.emplace_back(static_cast<int>(at - children), window);
    }
    std::sort(order.begin(), order.end());
    for (std::size_t i = 0; i < order.size(); ++i) {
        std::printf(i ? " %u" : "%u", order[i].second);
    }
    std::printf("\n");
    return 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fputs("window_probe: no display\n", stderr);
        return 2;
    }
    root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (argc == 3 && std::strcmp(argv[1], "outer") == 0) {
        return outer(static_cast<xcb_window_t>(std::strtoul(argv[2], nullptr, 0)));
    }
    if (argc == 3 && std::strcmp(argv[1], "ping") == 0) {
        return ping(static_cast<xcb_window_t>(std::strtoul(argv[2], nullptr, 0)));
    }
    if (argc == 3 && std::strcmp(argv[1], "close") == 0) {
        return close(static_cast<xcb_window_t>(std::strtoul(argv[2], nullptr, 0)));
    }
    if (argc >= 3 && std::strcmp(argv[1], "stacking") == 0) {
        std::vector<xcb_window_t> windows;
        for (int i = 2; i < argc; ++i) {
            windows.push_back(static_cast<xcb_window_t>(std::strtoul(argv[i], nullptr, 0)));
        }
        return stacking(windows);
    }
    if (argc == 2 && std::strcmp(argv[1], "managed") == 0) {
        return managed();
    }
    if (argc == 4 && std::strcmp(argv[1], "watch") == 0) {
        return watch(std::regex(argv[2], std::regex::extended), std::atoi(argv[3]));
    }
    std::fputs("usage: window_probe outer ID | watch TITLE MS | managed | close ID | ping ID | "
               "stacking ID...\n",
               stderr);
    return 2;
}
