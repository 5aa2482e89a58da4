// A member that holds a value for as long as a step runs, put back however
// the step ends, a throwing scene included.
#pragma once

namespace orvex {

template <typename T>
class ScopedValue {
public:
    ScopedValue(T& variable, T value) : variable_(variable), previous_(variable) { variable_ = value; }
    ~ScopedValue() { variable_ = previous_; }
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

private:
    T& variable_;
    const T previous_;
};

}  // namespace orvex
