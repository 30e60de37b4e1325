// Times a program's first picture on an X display: from just before it is started to
// the first damage of the screen that shows non-black pixels (its window appearing
// black does not count), and to the mapping of its first window. Prints
// "MAP_US PAINT_US", then ends the program (SIGTERM, which SDL turns into a quit).
// The program must keep its window until then: the pixels are read after the damage.
//   first_frame PROGRAM [ARG...]      (on DISPLAY; meant for a black-rooted Xvfb)
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>

namespace {

long long nowMicroseconds() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000000LL + t.tv_nsec / 1000;
}

// True when a small block at the middle of the area holds a pixel that is not black.
bool showsSomething(Display* display, Window root, const XRectangle& area) {
    const int side = 16;
    const int w = area.width < side ? area.width : side, h = area.height < side ? area.height : side;
    if (w <= 0 || h <= 0) return false;
    XImage* image = XGetImage(display, root, area.x + (area.width - w) / 2, area.y + (area.height - h) / 2, w, h,
                              AllPlanes, ZPixmap);
    if (!image) return false;
    bool lit = false;
    for (int y = 0; y < h && !lit; ++y)
        for (int x = 0; x < w && !lit; ++x) lit = (XGetPixel(image, x, y) & 0xFFFFFF) != 0;
    XDestroyImage(image);
    return lit;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: first_frame PROGRAM [ARG...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    int damageEvent = 0, damageError = 0;
    if (!display || !XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "first_frame: no X display with the DAMAGE extension\n");
        return 1;
    }
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XDamageCreate(display, root, XDamageReportRawRectangles);
    XSync(display, False);

    const long long start = nowMicroseconds();
    const pid_t child = fork();
    if (child == 0) {
        close(ConnectionNumber(display));
        execvp(argv[1], argv + 1);
        std::perror("first_frame: cannot start the program");
        _exit(127);
    }
    long long mapped = -1, painted = -1;
    const long long deadline = start + 20000000;
    int status = 0;
    bool ended = false;
    while (painted < 0 && !ended && nowMicroseconds() < deadline) {
        if (!XPending(display)) {
            pollfd wait{ConnectionNumber(display), POLLIN, 0};
            poll(&wait, 1, 5);
            ended = waitpid(child, &status, WNOHANG) == child;
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        const long long at = nowMicroseconds();
        if (event.type == MapNotify && mapped < 0) mapped = at - start;
        if (event.type == damageEvent + XDamageNotify &&
            showsSomething(display, root, reinterpret_cast<XDamageNotifyEvent&>(event).area))
            painted = at - start;
    }
    if (!ended) {
        kill(child, SIGTERM);
        for (int i = 0; i < 500 && !ended; ++i) {
            ended = waitpid(child, &status, WNOHANG) == child;
            if (!ended) usleep(10000);
        }
        if (!ended) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
        }
    }
    XCloseDisplay(display);
    if (painted < 0) {
        std::fprintf(stderr, "first_frame: %s showed nothing\n", argv[1]);
        return 1;
    }
    std::printf("%lld %lld\n", mapped, painted);
    return 0;
}
