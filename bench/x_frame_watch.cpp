// Times what a key press makes any program draw on an X display, the same way for every program:
// it watches the whole screen through the DAMAGE extension, presses the key itself (XTEST), and
// prints how long after the press the first and the last drawing came, the last being followed by
// QUIET_MS without any. Drawings smaller than MIN_PIXELS (a blinking text cursor) are not counted.
// Knows nothing of the program watched. KEY "none" presses nothing and waits for QUIET_MS without
// drawing (counted from its start too): the screen has settled.
//   x_frame_watch KEY QUIET_MS TIMEOUT_MS MIN_PIXELS   (KEY as xdotool names it: Return, a, ...)
// Prints "first=… last=… frames=…" in milliseconds, or "timeout" and exits 1.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>

#include <poll.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string_view>

static double nowMs(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

int main(int argc, char** argv)
{
    if (argc != 5) {
        fprintf(stderr, "usage: x_frame_watch KEY QUIET_MS TIMEOUT_MS MIN_PIXELS\n");
        return 2;
    }
    const double quiet = atof(argv[2]);
    const double timeout = atof(argv[3]);
    const long minPixels = atol(argv[4]);
    // X_FRAME_WATCH_VERBOSE=1 prints each counted drawing (time, rectangle) on standard error.
    const bool verbose = std::getenv("X_FRAME_WATCH_VERBOSE") != nullptr;
    Display* display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "x_frame_watch: no display\n");
        return 2;
    }
    int damageEvent = 0, damageError = 0, xtestEvent = 0, xtestError = 0, major = 0, minor = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)
        || !XTestQueryExtension(display, &xtestEvent, &xtestError, &major, &minor)) {
        fprintf(stderr, "x_frame_watch: the display has no DAMAGE or XTEST\n");
        return 2;
    }
    const bool press = std::string_view(argv[1]) != "none";
    const KeySym sym = press ? XStringToKeysym(argv[1]) : NoSymbol;
    const KeyCode code = sym == NoSymbol ? 0 : XKeysymToKeycode(display, sym);
    if (press && !code) {
        fprintf(stderr, "x_frame_watch: unknown key %s\n", argv[1]);
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    const Damage damage = XDamageCreate(display, root, XDamageReportRawRectangles);
    XSync(display, False);
    // Whatever was drawn before the press is not counted.
    while (XPending(display)) {
        XEvent event;
        XNextEvent(display, &event);
    }

    if (press) {
        XTestFakeKeyEvent(display, code, True, CurrentTime);
        XTestFakeKeyEvent(display, code, False, CurrentTime);
    }
    XSync(display, False);
    const double pressed = nowMs();

    double first = -1, last = -1;
    int frames = 0;
    struct pollfd fd = {.fd = ConnectionNumber(display), .events = POLLIN, .revents = 0};
    for (;;) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == damageEvent + XDamageNotify) {
                const XDamageNotifyEvent* notify = reinterpret_cast<const XDamageNotifyEvent*>(&event);
                if (static_cast<long>(notify->area.width) * notify->area.height < minPixels)
                    continue;
                const double at = nowMs() - pressed;
                if (verbose)
                    std::fprintf(stderr, "%.1f %dx%d+%d+%d\n", at, notify->area.width, notify->area.height,
                                 notify->area.x, notify->area.y);
                if (first < 0)
                    first = at;
                last = at;
                ++frames;
            }
        }
        const double now = nowMs() - pressed;
        if ((last >= 0 || !press) && now - std::max(last, 0.0) >= quiet)
            break;
        if (now >= timeout) {
            printf("timeout\n");
            return 1;
        }
        const double until = last >= 0 || !press ? std::max(last, 0.0) + quiet : timeout;
        poll(&fd, 1, static_cast<int>(until - now) + 1);
    }
    XDamageDestroy(display, damage);
    printf("first=%.1f last=%.1f frames=%d\n", first, last, frames);
    return 0;
}
