// A window manager that minimises a window as some do on a busy machine: it marks the window hidden
// and focuses the window it is transient for, and only a moment later sets it iconic and unmaps it.
// Otherwise it does the least a manager does, without frames, and prints what it minimises and
// shows again.

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <set>
#include <thread>
#include <vector>

namespace {

xcb_connection_t* c = nullptr;
xcb_window_t root = XCB_WINDOW_NONE;
std::set<xcb_window_t> minimised;

// Long enough for the program to take the owner's focus before the window goes.
constexpr auto kFocusToUnmap = std::chrono::milliseconds(100);
constexpr std::uint32_t kNormalState = 1;
constexpr std::uint32_t kIconicState = 3;

struct Atoms {
    xcb_atom_t wmState, changeState, active, netState, hidden, supported, check;
} atoms;  // named once connected

template <typename T>
std::unique_ptr<T, decltype(&std::free)> own(T* reply)
{
    return {reply, &std::free};
}

xcb_atom_t atom(const char* name)
{
    auto answer = own(xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr));
    return answer ? answer->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

xcb_window_t transientFor(xcb_window_t window)
{
    auto value = own(xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 0, 1), nullptr));
    if (!value || value->value_len != 1) {
        return XCB_WINDOW_NONE;
    }
    return *static_cast<const xcb_window_t*>(xcb_get_property_value(value.get()));
}

std::vector<xcb_window_t> transientsOf(xcb_window_t owner)
{
    std::vector<xcb_window_t> found;
    if (auto tree = own(xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr))) {
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        std::copy_if(children, children + xcb_query_tree_children_length(tree.get()), std::back_inserter(found),
                     [owner](xcb_window_t child) { return transientFor(child) == owner; });
    }
    return found;
}

// Adds or takes away the hidden state, keeping the window's other states.
void markHidden(xcb_window_t window, bool hidden)
{
    auto value = own(xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, atoms.netState, XCB_ATOM_ATOM, 0, 32), nullptr));
    const auto* first = value ? static_cast<const xcb_atom_t*>(xcb_get_property_value(value.get())) : nullptr;
    std::vector<xcb_atom_t> states(first, first + (value ? value->value_len : 0));
    std::erase(states, atoms.hidden);
    if (hidden) {
        states.push_back(atoms.hidden);
    }
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, atoms.netState, XCB_ATOM_ATOM, 32, states.size(),
                        states.data());
}

// Windows transient for the window go and come back with it.
void setIconic(xcb_window_t window, bool iconic)
{
    const std::uint32_t state[] = {iconic ? kIconicState : kNormalState, XCB_WINDOW_NONE};
    markHidden(window, iconic);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, atoms.wmState, atoms.wmState, 32, 2, state);
    if (iconic) {
        minimised.insert(window);
        xcb_unmap_window(c, window);
    } else {
        minimised.erase(window);
        xcb_map_window(c, window);
    }
    std::printf("%s 0x%x\n", iconic ? "minimised" : "shown", window);
    for (xcb_window_t transient : transientsOf(window)) {
        if (minimised.contains(transient) != iconic) {
            setIconic(transient, iconic);
        }
    }
}

// The order the program has to cope with: its owner has the focus while the window is still mapped.
void minimise(xcb_window_t window)
{
    if (minimised.contains(window)) {
        return;
    }
    markHidden(window, true);
    if (const xcb_window_t owner = transientFor(window); owner && !minimised.contains(owner)) {
        xcb_set_input_focus(c, XCB_INPUT_FOCUS_POINTER_ROOT, owner, XCB_CURRENT_TIME);
    }
    xcb_flush(c);
    std::this_thread::sleep_for(kFocusToUnmap);
    setIconic(window, true);
}

void activate(xcb_window_t window)
{
    if (minimised.contains(window)) {
        setIconic(window, false);
    }
    xcb_set_input_focus(c, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, root, atoms.active, XCB_ATOM_WINDOW, 32, 1, &window);
}

void configure(const xcb_configure_request_event_t& request)
{
    const xcb_configure_window_value_list_t values{request.x,      request.y,            request.width,
                                                   request.height, request.border_width, request.sibling,
                                                   request.stack_mode};
    xcb_configure_window_aux(c, request.window, request.value_mask, &values);
}

void handle(const xcb_generic_event_t& event)
{
    switch (event.response_type & 0x7f) {
    case XCB_MAP_REQUEST: {
        const xcb_window_t window = reinterpret_cast<const xcb_map_request_event_t&>(event).window;
        setIconic(window, false);
        activate(window);
        break;
    }
    case XCB_CONFIGURE_REQUEST:
        configure(reinterpret_cast<const xcb_configure_request_event_t&>(event));
        break;
    case XCB_CLIENT_MESSAGE: {
        const auto& message = reinterpret_cast<const xcb_client_message_event_t&>(event);
        if (message.type == atoms.changeState && message.data.data32[0] == kIconicState) {
            minimise(message.window);
        } else if (message.type == atoms.active) {
            activate(message.window);
        }
        break;
    }
    }
    xcb_flush(c);
}

// Names a window of its own as the manager's: programs trust the rest of what it says only then.
void announce()
{
    const xcb_window_t check = xcb_generate_id(c);
    xcb_create_window(c, 0, check, root, -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0,
                      nullptr);
    for (xcb_window_t on : {check, root}) {
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, on, atoms.check, XCB_ATOM_WINDOW, 32, 1, &check);
    }
    const xcb_atom_t supported[] = {atoms.active, atoms.netState, atoms.hidden, atoms.check};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, root, atoms.supported, XCB_ATOM_ATOM, 32, 4, supported);
}

}  // namespace

int main()
{
    c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fputs("focus_first_manager: no display\n", stderr);
        return 1;
    }
    root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT;
    if (own(xcb_request_check(c, xcb_change_window_attributes_checked(c, root, XCB_CW_EVENT_MASK, &mask)))) {
        std::fputs("focus_first_manager: another manager runs\n", stderr);
        return 1;
    }
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    atoms = {atom("WM_STATE"),      atom("WM_CHANGE_STATE"),      atom("_NET_ACTIVE_WINDOW"),
             atom("_NET_WM_STATE"), atom("_NET_WM_STATE_HIDDEN"), atom("_NET_SUPPORTED"),
             atom("_NET_SUPPORTING_WM_CHECK")};
    announce();
    xcb_flush(c);
    while (auto event = own(xcb_wait_for_event(c))) {
        handle(*event);
    }
    return 0;
}
