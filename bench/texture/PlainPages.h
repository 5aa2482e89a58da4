// Decodes into plain 4 KiB pages, first touched by the decoder itself: the
// reference the loader's treatment of its buffers is measured against.
// While one of these is alive, the advice the loader gives about its
// buffers' pages (madvise, replaced for this program) is dropped.
#pragma once

class PlainPages {
public:
    PlainPages();
    ~PlainPages();
    PlainPages(const PlainPages&) = delete;
    PlainPages& operator=(const PlainPages&) = delete;
};
