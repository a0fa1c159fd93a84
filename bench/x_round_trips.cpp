// Preloaded into the program (LD_PRELOAD), counts the waits for an X server's answer, the round
// trips, and writes the running count to $X_ROUND_TRIPS_LOG at each key press read from the server
// ("key N") and each window mapped ("map WINDOW N"); the difference is what an opening cost.

#include <dlfcn.h>
#include <xcb/xcb.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace {

// Shared by every wrapper and atomic, since xcb may be called from more than one thread.
std::atomic<long> roundTrips{0};

template <typename F>
F next(const char* name)
{
    // RTLD_NEXT finds the next definition after this library, the real libxcb function this one
    // shadows; each wrapper looks it up once into a function-local static.
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

void note(const char* what, unsigned window)
{
    static std::mutex lock;
    // Opened at the first note; without the variable nothing is ever written, though counting goes
    // on.
    static std::FILE* log = [] {
        const char* path = std::getenv("X_ROUND_TRIPS_LOG");
        return path ? std::fopen(path, "w") : nullptr;
    }();
    if (!log) {
        return;
    }
    // The lock keeps lines from different threads apart; the flush keeps the log current even if
    // the process ends abruptly.
    const std::lock_guard<std::mutex> hold(lock);
    // A zero window means the line carries no window.
    if (window) {
        std::fprintf(log, "%s 0x%x %ld\n", what, window, roundTrips.load());
    } else {
        std::fprintf(log, "%s %ld\n", what, roundTrips.load());
    }
    std::fflush(log);
}

xcb_generic_event_t* seen(xcb_generic_event_t* event)
{
    // The top bit of response_type marks an event sent by another client; masking it counts those
    // key presses too.
    if (event && (event->response_type & 0x7f) == XCB_KEY_PRESS) {
        note("key", 0);
    }
    return event;
}

}  // namespace

extern "C" {

void* xcb_wait_for_reply(xcb_connection_t* c, unsigned int request, xcb_generic_error_t** e)
{
    static const auto real = next<void* (*)(xcb_connection_t*, unsigned int, xcb_generic_error_t**)>(__func__);
    // Each wait for a reply counts as one round trip.
    ++roundTrips;
    return real(c, request, e);
}

void* xcb_wait_for_reply64(xcb_connection_t* c, std::uint64_t request, xcb_generic_error_t** e)
{
    static const auto real = next<void* (*)(xcb_connection_t*, std::uint64_t, xcb_generic_error_t**)>(__func__);
    ++roundTrips;
    return real(c, request, e);
}

xcb_generic_error_t* xcb_request_check(xcb_connection_t* c, xcb_void_cookie_t cookie)
{
    static const auto real = next<xcb_generic_error_t* (*)(xcb_connection_t*, xcb_void_cookie_t)>(__func__);
    ++roundTrips;
    return real(c, cookie);
}

xcb_generic_event_t* xcb_wait_for_event(xcb_connection_t* c)
{
    static const auto real = next<xcb_generic_event_t* (*)(xcb_connection_t*)>(__func__);
    // Reading events adds nothing to the count; it only logs key presses.
    return seen(real(c));
}

xcb_generic_event_t* xcb_poll_for_event(xcb_connection_t* c)
{
    static const auto real = next<xcb_generic_event_t* (*)(xcb_connection_t*)>(__func__);
    return seen(real(c));
}

xcb_generic_event_t* xcb_poll_for_queued_event(xcb_connection_t* c)
{
    static const auto real = next<xcb_generic_event_t* (*)(xcb_connection_t*)>(__func__);
    return seen(real(c));
}

xcb_void_cookie_t xcb_map_window(xcb_connection_t* c, xcb_window_t window)
{
    static const auto real = next<xcb_void_cookie_t (*)(xcb_connection_t*, xcb_window_t)>(__func__);
    // Noted before forwarding, so the count covers only the requests before the map.
    note("map", window);
    return real(c, window);
}
}
