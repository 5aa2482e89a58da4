/*
 * Runs the demo as a child process in a temporary folder of its own, which holds its textures and
 * its log. The constructor fills the folder before it forks, and a step that fails there leaves no
 * child started. Waiting for the main window repeats a window search, closing message boxes on the
 * way, and the destructor ends the child before it deletes the folder.
 */
#include "DemoProcess.h"

#include "Xdo.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <thread>
#include <unistd.h>
#include <sys/wait.h>

namespace {

using namespace std::chrono_literals;

// The last id of a window search, 0 when nothing matched.
unsigned long LastWindow(const std::string& searchArguments)
{
    std::istringstream ids(Xdo("search " + searchArguments).output);
    unsigned long id = 0;
    unsigned long last = 0;
    while (ids >> id)
        last = id;
    return last;
}

// The demo's default textures, as the build wrote them.
bool CopyDefaultTextures(const std::filesystem::path& folder)
{
    std::error_code error;
    for (const char* name : {"tekstura1.bmp", "tekstura2.bmp", "tekstura3.bmp"})
        if (!std::filesystem::copy_file(std::filesystem::path(ORVEX_TEXTURES_DIR) / name, folder / name, error))
            return false;
    return true;
}

}  // namespace

DemoProcess::DemoProcess(const std::string& program)
{
    // mkdtemp writes the final name over the X's, so this has to be a writable array.
    char pattern[] = "/tmp/orvex-e2e-mouse-XXXXXX";
    if (!mkdtemp(pattern))
        return;
    folder_ = pattern;
    if (!CopyDefaultTextures(folder_))
        return;
    const std::string log = folder_ + "/demo.log";
    pid_ = fork();
    if (pid_ == 0) {
        if (chdir(folder_.c_str()) != 0 || !freopen(log.c_str(), "w", stdout) || !freopen(log.c_str(), "a", stderr))
            _exit(127);
        // execl returns only when it fails; _exit then ends the child without running exit
        // handlers or flushing stdio buffers copied from the parent.
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
}

DemoProcess::~DemoProcess()
{
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        // Up to 100 waits of 20 ms give the child about 2 seconds; once it is reaped here, the
        // next waitpid returns -1 and SIGKILL is skipped.
        for (int i = 0; i < 100 && waitpid(pid_, nullptr, WNOHANG) == 0; ++i)
            std::this_thread::sleep_for(20ms);
        if (waitpid(pid_, nullptr, WNOHANG) == 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    if (!folder_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
}

// An exited child still answers kill until it is reaped, so waitpid has the last word.
bool DemoProcess::Running() const { return pid_ > 0 && kill(pid_, 0) == 0 && waitpid(pid_, nullptr, WNOHANG) == 0; }

unsigned long DemoProcess::WaitForWindow(double seconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < deadline && Running()) {
        const unsigned long window = LastWindow("--onlyvisible --name 'Orvex, OpenGL'");
        if (window != 0)
            return window;
        if (DismissBox())
            ++dismissedBoxes_;
        std::this_thread::sleep_for(100ms);
    }
    return 0;
}

// The boxes carry the application's title; without a window manager they
// get no keyboard focus, so the pointer is put over the box first.
bool DemoProcess::DismissBox()
{
    const unsigned long box = LastWindow("--onlyvisible --name '^Orvex$'");
    if (box == 0)
        return false;
    const std::string id = std::to_string(box);
    return Xdo("mousemove --window " + id + " 20 20").ok && Xdo("key Return").ok;
}
