// The exception class that the application reports to the user.
#pragma once

#include <stdexcept>
#include <string>

#pragma GCC visibility push(default)  // the interface of a shared liborvex
namespace orvex {

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    std::string Message() const { return what(); }
};

}  // namespace orvex
#pragma GCC visibility pop
