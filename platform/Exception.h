/// @file
/// The exception class that the application reports to the user.
#pragma once

#include <stdexcept>
#include <string>

#pragma GCC visibility push(default)  // the interface of a shared liborvex
namespace orvex {

/// A failure whose message the user is shown as it stands.
class Exception : public std::runtime_error {
public:
    /// The text the user will read.
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    /// The text the user will read.
    std::string Message() const { return what(); }
};

}  // namespace orvex
#pragma GCC visibility pop
