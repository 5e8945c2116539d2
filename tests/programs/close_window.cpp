/*
 * Sends the window a WM_DELETE_WINDOW message, which leaves the closing to the program that owns
 * it.
 */
#include "programs/close_window.h"

#include <X11/Xlib.h>
#include <memory>
#include <stdexcept>

namespace quimbor {

void CloseWindow(const std::string& display, unsigned long window) {
    const std::unique_ptr<Display, decltype(&XCloseDisplay)> x(XOpenDisplay(display.c_str()), XCloseDisplay);
    if (!x) throw std::runtime_error("cannot reach the display " + display);
    XEvent event{.xclient = {.type = ClientMessage,
                             .window = window,
                             .message_type = XInternAtom(x.get(), "WM_PROTOCOLS", False),
                             .format = 32}};
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(x.get(), "WM_DELETE_WINDOW", False));
    // This only queues the event; XCloseDisplay, run as x goes out of scope, flushes it to the
    // server.
    XSendEvent(x.get(), window, False, NoEventMask, &event);
}

}  // namespace quimbor
