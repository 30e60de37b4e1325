#include "frontend/sdl/open_url.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace mm::sdl {

bool openInBrowser(const std::string& url, const Log& log) {
    if (url.empty() || url.front() == '-') {
        log("url: not an address: \"" + url + "\"");
        return false;
    }
    // Built before forking: between fork and exec only async-signal-safe calls are allowed.
    std::string program = "xdg-open";
    std::string address = url;
    char* argv[] = {program.data(), address.data(), nullptr};

    // The opener reports a failed exec through this pipe; a successful exec closes it.
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) {
        log(std::string("url: cannot start the browser: ") + std::strerror(errno));
        return false;
    }
    const pid_t child = fork();
    if (child == 0) {
        // The grandchild runs the opener; the child ends at once, so init adopts
        // the opener and no zombie is left behind.
        if (fork() == 0) {
            setsid();
            // The browser inherits none of the app's files (the display connection, the store).
            close_range(3, ~0U, CLOSE_RANGE_CLOEXEC);
            execvp(argv[0], argv);
            const int failure = errno;
            [[maybe_unused]] const auto written = write(report[1], &failure, sizeof failure);
            _exit(127);
        }
        _exit(0);
    }
    const int forkError = errno;
    close(report[1]);
    if (child < 0) {
        close(report[0]);
        log(std::string("url: cannot start the browser: ") + std::strerror(forkError));
        return false;
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int failure = 0;
    ssize_t got = 0;
    while ((got = read(report[0], &failure, sizeof failure)) < 0 && errno == EINTR) {
    }
    close(report[0]);
    if (got != sizeof failure) return true;
    log(std::string("url: cannot run xdg-open: ") + std::strerror(failure));
    return false;
}

}  // namespace mm::sdl
