#include "frontend/sdl/open_url.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace mm::sdl {

namespace {
// What the watcher reports for an opener that ran and gave up (any errno is positive).
constexpr int kOpenerFailed = -1;

void report(int fd, int what) { [[maybe_unused]] const auto written = write(fd, &what, sizeof what); }

// In the watcher, between fork and exit: async-signal-safe calls only.
[[noreturn]] void watch(char* const argv[], int fd) {
    const pid_t opener = fork();
    if (opener == 0) {
        setsid();
        // The browser inherits none of the app's files (the display connection, the store, the report).
        close_range(3, ~0U, CLOSE_RANGE_CLOEXEC);
        execvp(argv[0], argv);
        report(fd, errno);
        _exit(127);
    }
    if (opener < 0) {
        report(fd, errno);
        _exit(0);
    }
    const timespec step{0, 20'000'000};
    for (int waited = 0; waited < UrlOpening::kVerdictSeconds * 50; ++waited) {
        int status = 0;
        const pid_t done = waitpid(opener, &status, WNOHANG);
        if (done == opener) {
            // After a failed exec its errno came first, and is what the app reads.
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) report(fd, kOpenerFailed);
            _exit(0);
        }
        if (done < 0 && errno != EINTR) _exit(0);
        nanosleep(&step, nullptr);
    }
    _exit(0);  // still running: it waits on the browser it started; init adopts it
}
}  // namespace

UrlOpening::UrlOpening(const std::string& url, const Log& log) : log_(log) {
    if (url.empty() || url.front() == '-') {
        log_("url: not an address: \"" + url + "\"");
        state_ = UrlOpen::Failed;
        return;
    }
    // Built before forking: between fork and exec only async-signal-safe calls are allowed.
    std::string program = "xdg-open";
    std::string address = url;
    char* argv[] = {program.data(), address.data(), nullptr};

    // The watcher reports trouble through this pipe and closes it when it ends;
    // an end with nothing said is a browser found.
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) {
        log_(std::string("url: cannot start the browser: ") + std::strerror(errno));
        state_ = UrlOpen::Failed;
        return;
    }
    child_ = fork();
    if (child_ == 0) watch(argv, pipeEnds[1]);
    const int forkError = errno;
    close(pipeEnds[1]);
    report_ = pipeEnds[0];
    if (child_ < 0) {
        log_(std::string("url: cannot start the browser: ") + std::strerror(forkError));
        finish(UrlOpen::Failed);
    }
}

// A watcher still at work ends by itself within kVerdictSeconds (the app then leaves it to init).
UrlOpening::~UrlOpening() {
    if (report_ >= 0) close(report_);
}

UrlOpen UrlOpening::poll() {
    if (state_ != UrlOpen::Pending) return state_;
    int what = 0;
    const ssize_t got = read(report_, &what, sizeof what);
    if (got < 0 && (errno == EAGAIN || errno == EINTR)) return state_;
    if (got == sizeof what)
        log_(what == kOpenerFailed ? std::string("url: xdg-open found no browser")
                                   : std::string("url: cannot run xdg-open: ") + std::strerror(what));
    finish(got == 0 ? UrlOpen::Opened : UrlOpen::Failed);
    return state_;
}

void UrlOpening::finish(UrlOpen verdict) {
    state_ = verdict;
    if (report_ >= 0) close(report_);
    report_ = -1;
    // The watcher has said all it will and is ending: reaped at once.
    if (child_ > 0)
        while (waitpid(child_, nullptr, 0) < 0 && errno == EINTR) {
        }
    child_ = -1;
}

}  // namespace mm::sdl
