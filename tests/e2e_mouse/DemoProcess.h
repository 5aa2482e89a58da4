// The real demo program, started in a folder of its own that holds its
// texture files, found through the X server and ended by its pid.
#pragma once

#include <string>
#include <sys/types.h>

class DemoProcess {
public:
    // Starts the program in a new temporary folder with the textures.
    explicit DemoProcess(const std::string& program);
    ~DemoProcess();
    DemoProcess(const DemoProcess&) = delete;
    DemoProcess& operator=(const DemoProcess&) = delete;

    bool Started() const { return pid_ > 0; }
    bool Running() const;
    const std::string& Folder() const { return folder_; }

    // The main window once it shows, 0 when it does not within the time.
    // Boxes that stop the start-up (a texture the loader refused) are
    // dismissed with Return on the way and counted.
    unsigned long WaitForWindow(double seconds);
    int DismissedBoxes() const { return dismissedBoxes_; }

private:
    bool DismissBox();

    std::string folder_;
    pid_t pid_ = -1;
    int dismissedBoxes_ = 0;
};
