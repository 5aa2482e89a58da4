// Work for a second thread while the calling one goes on with its own.
#pragma once

#include <exception>
#include <thread>

namespace orvex {

// Runs a task that throws nothing on a thread of its own, from construction
// until the destructor, which waits for it. Where no thread can be started,
// the constructor runs the task on the calling thread before it returns.
class TaskBeside {
public:
    template <class Task>
    explicit TaskBeside(Task task)
    {
        try {
            thread_ = std::thread(task);
        } catch (const std::exception&) {
            task();
        }
    }

    ~TaskBeside()
    {
        if (thread_.joinable())
            thread_.join();
    }

    TaskBeside(const TaskBeside&) = delete;
    TaskBeside& operator=(const TaskBeside&) = delete;

private:
    std::thread thread_;
};

}  // namespace orvex
