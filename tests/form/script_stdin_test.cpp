// --script - reads standard input as it arrives: while a pipe waits for its writer, the event
// loop runs, so the script's window takes input, repaints and answers assistive technologies.
#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>

#include "script_runner.h"

namespace quorvel::formtest {
namespace {

// Puts `fd` in place of one of the process's standard descriptors until destroyed.
class Swapped {
public:
    Swapped(int standard, int fd) : standard_(standard), saved_(::dup(standard)) {
        ::dup2(fd, standard);
    }
    ~Swapped() {
        ::dup2(saved_, standard_);
        ::close(saved_);
    }

private:
    int standard_, saved_;
};

void writeAll(int fd, const std::string& s) {
    ASSERT_EQ(::write(fd, s.data(), s.size()), static_cast<ssize_t>(s.size()));
}

TEST(ScriptFromStandardInput, TheWindowGoesOnWhileThePipeWaits) {
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    char outName[] = "/tmp/quorvel-stdin-XXXXXX";
    const int out = ::mkstemp(outName);
    ASSERT_GE(out, 0);
    ::unlink(outName);

    // The first lines, then the pipe waits: the rest comes from inside the event loop.
    writeAll(pipeFds[1], "new\nput Cols 2\nshow\n");
    bool ranWhileWaiting = false;
    bool windowShown = false;
    std::mutex m;
    std::condition_variable cv;
    bool closed = false;
    auto closeInput = [&](const std::string& rest) {
        std::lock_guard lock(m);
        if (closed) return;
        writeAll(pipeFds[1], rest);
        ::close(pipeFds[1]);
        closed = true;
        cv.notify_all();
    };
    QTimer::singleShot(100, [&] {
        ranWhileWaiting = true;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowTitle() == "quorvel-form - -" && !w->grab().isNull())
                windowShown = true;
        closeInput("inspect state\n");
    });
    // Should the script keep the event loop from running, the input ends after a while: the
    // test then fails instead of waiting for ever.
    std::thread watchdog([&] {
        std::unique_lock lock(m);
        if (!cv.wait_for(lock, std::chrono::seconds(20), [&] { return closed; })) {
            lock.unlock();
            closeInput("");
        }
    });
    int status = -1;
    {
        Swapped in(STDIN_FILENO, pipeFds[0]);
        Swapped stdOut(STDOUT_FILENO, out);
        status = form::runScript("-");
        std::cout.flush();
    }
    watchdog.join();
    ::close(pipeFds[0]);

    EXPECT_TRUE(ranWhileWaiting);
    EXPECT_TRUE(windowShown);
    EXPECT_EQ(status, 0);
    std::string text(4096, '\0');
    const ssize_t got = ::pread(out, text.data(), text.size(), 0);
    ::close(out);
    ASSERT_GE(got, 0);
    text.resize(static_cast<size_t>(got));
    EXPECT_EQ(text, "ok\nchanged Cols\nok\nok\nstate CurrentItem=0 FocusItem=0 Value=0 items=2\n");
}

} // namespace
} // namespace quorvel::formtest
