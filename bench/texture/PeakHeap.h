// Heap use of this process, counted by replacing malloc and its kin.
#pragma once

#include <cstddef>

// Bytes in use now, and the most in use since the last ResetHeapPeak.
std::size_t HeapInUse();
std::size_t HeapPeak();
void ResetHeapPeak();
