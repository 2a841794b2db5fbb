/* Measures how long a window's program leaves its event loop unturned: sends the window a _NET_WM_PING every
 * 100 ms (a Qt program answers it on its GUI thread) and prints, when stopped with SIGINT or SIGTERM, the longest
 * wait for an answer and every wait longer than 200 ms with its start time.
 *   cc -O2 -o pingwindow pingwindow.c -lX11
 *   pingwindow <window id> > waits.txt &  ...  kill -INT $!
 */
#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static volatile sig_atomic_t stopRequested = 0;

static void requestStop(int signalNumber)
{
    (void)signalNumber;
    stopRequested = 1;
}

static double secondsNow(void)
{
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (double)now.tv_sec + (double)now.tv_nsec / 1e9;
}

int main(int argc, char **argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: %s <window id>\n", argv[0]);
        return 2;
    }
    Display *display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "no X display\n");
        return 1;
    }
    const Window window = (Window)strtoul(argv[1], NULL, 0);
    const Window root = DefaultRootWindow(display);
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom ping = XInternAtom(display, "_NET_WM_PING", False);
    /* The answer goes to the root window for the clients selecting structure notifications there (any number may). */
    XSelectInput(display, root, StructureNotifyMask);
    signal(SIGINT, requestStop);
    signal(SIGTERM, requestStop);

    const double start = secondsNow();
    double longest = 0, sentAt = 0;
    unsigned long serial = 0;
    int waiting = 0, pings = 0;
    while (!stopRequested) {
        const double now = secondsNow();
        if (!waiting && now - sentAt >= 0.1) {
            XEvent event = {0};
            event.xclient.type = ClientMessage;
            event.xclient.window = window;
            event.xclient.message_type = protocols;
            event.xclient.format = 32;
            event.xclient.data.l[0] = (long)ping;
            event.xclient.data.l[1] = (long)++serial;
            event.xclient.data.l[2] = (long)window;
            XSendEvent(display, window, False, NoEventMask, &event);
            XFlush(display);
            sentAt = now;
            waiting = 1;
            ++pings;
        }
        struct pollfd descriptor = {ConnectionNumber(display), POLLIN, 0};
        poll(&descriptor, 1, 10);
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == ClientMessage && (Atom)event.xclient.data.l[0] == ping
                && (unsigned long)event.xclient.data.l[1] == serial && waiting) {
                const double wait = secondsNow() - sentAt;
                if (wait > longest)
                    longest = wait;
                if (wait > 0.2)
                    printf("wait %.3f s at %.3f s\n", wait, sentAt - start);
                waiting = 0;
            }
        }
    }
    if (waiting) {
        const double wait = secondsNow() - sentAt;
        printf("unanswered %.3f s at %.3f s\n", wait, sentAt - start);
        if (wait > longest)
            longest = wait;
    }
    printf("pings %d, longest wait %.3f s over %.1f s\n", pings, longest, secondsNow() - start);
    XCloseDisplay(display);
    return 0;
}
