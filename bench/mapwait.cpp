// mapwait [--answer] TIMEOUT_MS COMMAND [ARGS...]
//
// Starts COMMAND and waits for it to map a top-level window at least 300
// pixels wide. Prints "<milliseconds from start to map> <pid>" and leaves
// the program running, so that the caller can measure it further. Exits 1
// when no such window is mapped in time.
//
// With --answer it waits on until the window answers: it sends the window
// a _NET_WM_PING, as a window manager does to find a hung program, and
// counts the milliseconds to the reply, which a Qt program sends from its
// event loop only, once whatever work came before is done.
#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/select.h>
#include <unistd.h>

int main(int argc, char *argv[])
{
    const bool answer = argc > 1 && std::strcmp(argv[1], "--answer") == 0;
    if (answer) {
        --argc;
        ++argv;
    }
    if (argc < 3) {
        std::fprintf(stderr, "usage: mapwait [--answer] TIMEOUT_MS COMMAND [ARGS...]\n");
        return 2;
    }
    const long timeoutMs = std::atol(argv[1]);
    // A server that xvfb-run has only just started may not take connections
    // yet: try for a few seconds before giving up.
    Display *display = XOpenDisplay(nullptr);
    for (int attempt = 0; !display && attempt < 50; ++attempt) {
        usleep(100 * 1000);
        display = XOpenDisplay(nullptr);
    }
    if (!display) {
        std::fprintf(stderr, "mapwait: no X display\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    // Maps of the root's children; and, for --answer, the reply to a ping,
    // which Qt sends to the root for those who watch its structure.
    XSelectInput(display, root, SubstructureNotifyMask | StructureNotifyMask);
    XSync(display, False);

    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        // The program's output must not hold the caller's pipe open.
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        execvp(argv[2], argv + 2);
        std::perror("mapwait: exec");
        _exit(127);
    }

    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom ping = XInternAtom(display, "_NET_WM_PING", False);
    const int fd = ConnectionNumber(display);
    for (;;) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (answer && event.type == ClientMessage && event.xclient.message_type == protocols
                && Atom(event.xclient.data.l[0]) == ping) {
                const auto ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                std::printf("%.1f %d\n", ms, int(pid));
                return 0;
            }
            if (event.type != MapNotify)
                continue;
            XWindowAttributes attributes;
            if (!XGetWindowAttributes(display, event.xmap.window, &attributes) || attributes.width < 300)
                continue;
            if (answer) {
                XEvent message{};
                message.xclient.type = ClientMessage;
                message.xclient.window = event.xmap.window;
                message.xclient.message_type = protocols;
                message.xclient.format = 32;
                message.xclient.data.l[0] = long(ping);
                message.xclient.data.l[1] = CurrentTime;
                message.xclient.data.l[2] = long(event.xmap.window);
                XSendEvent(display, event.xmap.window, False, NoEventMask, &message);
                XFlush(display);
                continue;
            }
            const auto ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            std::printf("%.1f %d\n", ms, int(pid));
            return 0;
        }
        const long elapsed = long(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
        if (elapsed > timeoutMs)
            return 1;
        fd_set fds;
        FD_ZERO(&fds);
        FD_SET(fd, &fds);
        timeval wait{0, 2000}; // look again every 2 ms at the most
        select(fd + 1, &fds, nullptr, nullptr, &wait);
    }
}
