#include "PngRowWorker.h"

#include "Picture.h"
#include "PngRgbaRows.h"
#include "PngUnfilter.h"

#include <libdeflate.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <system_error>

namespace orvex {

namespace {

// zlib's window, and its longest copy.
constexpr std::uint64_t kInflaterReach = 32768 + 258;
// Smaller pictures inflate in less time than a thread takes to start.
constexpr std::uint64_t kThreadWorthwhile = 1 << 20;
// The thread is woken for this much more of the rows at least, not for
// every chunk of the stream.
constexpr std::uint64_t kWakeEvery = 512 << 10;
// The pages are faulted in a piece at a time between rows, each piece
// ending at a page's start, so that no page falls between two pieces;
// from a lead past the rows' start on, which the inflater writes before
// the thread could fault it in: faults of the same pages from both threads
// at once cost more than the inflater's alone. Below a size the faults
// cost too little to gain from: the inflater's writes fault the pages in.
constexpr std::uintptr_t kFaultPiece = 1 << 20;
constexpr std::size_t kFaultLead = 1 << 20;
constexpr std::size_t kFaultAheadFrom = 32 << 20;
constexpr std::uintptr_t kPage = 4096;

// Where the pages faulted in ahead begin, from the inflated rows' start:
// at their end, for none, in a small picture.
std::size_t FaultLead(std::size_t inflatedBytes)
{
    return inflatedBytes < kFaultAheadFrom ? inflatedBytes : kFaultLead;
}

}  // namespace

PngRowWorker::PngRowWorker(const PngPlainLayout& layout, const std::uint8_t* inflated, std::uint32_t* pixels,
                           bool opaque)
    : layout_(layout),
      inflated_(inflated),
      pixels_(pixels),
      opaque_(opaque),
      rowBytes_(std::size_t(layout.width) * layout.bytesPerPixel),
      adler_(static_cast<std::uint32_t>(libdeflate_adler32(1, nullptr, 0))),
      faultNext_(const_cast<std::uint8_t*>(inflated) + FaultLead((rowBytes_ + 1) * std::size_t(layout.height))),
      faultEnd_(const_cast<std::uint8_t*>(inflated) + (rowBytes_ + 1) * std::size_t(layout.height))
{
}

PngRowWorker::~PngRowWorker()
{
    Stop();
}

bool PngRowWorker::Start()
{
    rows_.reset(new (std::nothrow) std::uint8_t[2 * rowBytes_]);
    if (!rows_)
        return false;
    std::memset(rows_.get(), 0, rowBytes_);
    if (std::uint64_t(rowBytes_ + 1) * layout_.height >= kThreadWorthwhile) {
        try {
            thread_ = std::thread(&PngRowWorker::Work, this);
            return true;
        } catch (const std::system_error&) {
            // No thread: the rows are unfiltered after the inflating.
        }
    }
    FaultInPixelPages(faultNext_, static_cast<std::size_t>(faultEnd_ - faultNext_));
    return true;
}

std::uint32_t PngRowWorker::RowsSafeAt(std::uint64_t inflated) const
{
    if (inflated < kInflaterReach)
        return 0;
    const std::uint64_t rows = (inflated - kInflaterReach) / (rowBytes_ + 1);
    return rows < layout_.height ? static_cast<std::uint32_t>(rows) : layout_.height;
}

bool PngRowWorker::Reached(std::uint64_t inflated)
{
    if (!thread_.joinable())
        return true;
    const std::uint32_t ready = RowsSafeAt(inflated);
    if (std::uint64_t(ready - notified_) * (rowBytes_ + 1) < kWakeEvery)
        return true;
    notified_ = ready;
    bool failed = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ready_ = ready;
        failed = failed_;
    }
    more_.notify_one();
    return !failed;
}

bool PngRowWorker::Finish(bool inflatedAll, std::uint32_t adler)
{
    if (thread_.joinable()) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            ended_ = true;
            if (inflatedAll)
                ready_ = layout_.height;
            else
                failed_ = true;
        }
        more_.notify_one();
        thread_.join();
        return !failed_ && done_ == layout_.height && adler_ == adler;
    }
    return inflatedAll && UnfilterThrough(layout_.height) && adler_ == adler;
}

void PngRowWorker::Stop()
{
    if (thread_.joinable())
        Finish(false, 0);
}

// The next piece of the inflated rows' pages; false once all are in.
bool PngRowWorker::FaultInNextPiece()
{
    if (faultNext_ >= faultEnd_)
        return false;
    const std::uintptr_t next = reinterpret_cast<std::uintptr_t>(faultNext_);
    const std::uintptr_t end = std::min(reinterpret_cast<std::uintptr_t>(faultEnd_), (next + kFaultPiece) & ~(kPage - 1));
    FaultInPixelPages(faultNext_, end - next);
    faultNext_ += end - next;
    return true;
}

// Faults the pages in while it waits for rows, and then only waits.
void PngRowWorker::Work()
{
    for (bool faulting = true;;) {
        std::uint32_t ready = 0;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            if (!faulting)
                more_.wait(lock, [this] { return ended_ || failed_ || ready_ > done_; });
            if (failed_ || (ended_ && ready_ <= done_))
                return;
            ready = ready_;
        }
        if (faulting)
            faulting = FaultInNextPiece();
        if (ready > done_ && !UnfilterThrough(ready)) {
            std::lock_guard<std::mutex> lock(mutex_);
            failed_ = true;
            return;
        }
    }
}

// Row by row from the top: each unfiltered from where it was inflated,
// against the row above, into rows of our own, then written to its place
// in the picture, which ends before the next row's inflated bytes begin
// (the inflated rows end where the buffer ends, and no row of them is
// longer than its RGBA words).
bool PngRowWorker::UnfilterThrough(std::uint32_t rows)
{
    std::uint8_t* above = rows_.get() + (done_ % 2) * rowBytes_;
    std::uint8_t* row = rows_.get() + (1 - done_ % 2) * rowBytes_;
    for (; done_ < rows; ++done_) {
        const std::uint8_t* inflated = inflated_ + std::size_t(done_) * (rowBytes_ + 1);
        if (inflated[0] >= kPngFilterTypes)
            return false;
        adler_ = static_cast<std::uint32_t>(libdeflate_adler32(adler_, inflated, rowBytes_ + 1));
        UnfilterPngRow(inflated[0], inflated + 1, above, row, rowBytes_, layout_.bytesPerPixel);
        PngRowToRgba(layout_, row, pixels_ + std::size_t(done_) * layout_.width, opaque_);
        std::swap(above, row);
    }
    return true;
}

}  // namespace orvex
