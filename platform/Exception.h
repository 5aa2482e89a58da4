/// @file
/// The exception class that the application reports to the user.
#pragma once

#include <stdexcept>
#include <string>

#pragma GCC visibility push(default)  // the interface of a shared liborvex
namespace orvex {

/// A failure whose message the user is shown as it stands.
/// @since 1.0
class Exception : public std::runtime_error {
public:
    /// @param message The text the user will read, UTF-8.
    /// @since 1.0
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    /// @return The text the user will read, as what() gives it.
    /// @since 1.0
    std::string Message() const { return what(); }
};

}  // namespace orvex
#pragma GCC visibility pop
