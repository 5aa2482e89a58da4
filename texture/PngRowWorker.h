// The rows of our own PNG decoder unfiltered and made RGBA as the stream
// is inflated: on a thread of their own beside the inflater for a large
// picture, so that the two take the time of the inflating alone.
#pragma once

#include "PngChunkInflater.h"
#include "PngPlainLayout.h"

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

namespace orvex {

// Unfilters the rows inflated at inflated (each after its filter byte) and
// writes them as RGBA words to pixels, top row first. Each row is taken
// only once the inflater is a window's length past it: the picture's rows
// are written over the inflated rows they came from, and the inflater
// copies from as far back as its window reaches. The pages the inflated
// rows go to, the end of the picture's buffer, are faulted in here too,
// ahead of the inflater, so that it does not wait for them.
class PngRowWorker : public InflateProgress {
public:
    PngRowWorker(const PngPlainLayout& layout, const std::uint8_t* inflated, std::uint32_t* pixels, bool opaque);
    ~PngRowWorker();
    PngRowWorker(const PngRowWorker&) = delete;
    PngRowWorker& operator=(const PngRowWorker&) = delete;

    // Takes the rows' memory, and the thread when the picture is worth one
    // (without one, faults the pages in at once); false when out of memory.
    bool Start();

    bool Reached(std::uint64_t inflated) override;

    // Once the inflater is done: the rest of the rows when it inflated them
    // all; true when every row had a filter PNG has and the rows as
    // inflated, filter bytes included, have the stream's Adler-32.
    bool Finish(bool inflatedAll, std::uint32_t adler);

private:
    bool UnfilterThrough(std::uint32_t rows);
    std::uint32_t RowsSafeAt(std::uint64_t inflated) const;
    void Work();
    bool FaultInNextPiece();
    void Stop();

    const PngPlainLayout& layout_;
    const std::uint8_t* inflated_;
    std::uint32_t* pixels_;
    bool opaque_;
    std::size_t rowBytes_;
    std::unique_ptr<std::uint8_t[]> rows_;
    std::uint32_t done_ = 0;  // rows written, by whoever unfilters
    std::uint32_t adler_;     // of the rows written, as inflated
    std::uint32_t notified_ = 0;
    std::uint8_t* faultNext_;  // the inflated rows' pages not yet faulted in
    std::uint8_t* faultEnd_;

    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable more_;
    std::uint32_t ready_ = 0;  // rows the inflater is far enough past
    bool ended_ = false;
    bool failed_ = false;
};

}  // namespace orvex
