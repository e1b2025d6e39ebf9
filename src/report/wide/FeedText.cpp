// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/wide/FeedText.h"

#include "report/wide/PlainBytes.h"

#if defined(__x86_64__)
#include "report/wide/Avx2Bytes.h"
#include "report/wide/Sse2Bytes.h"
#endif

namespace korvid::wide {

namespace {

// Builds the scan's loop once for each set of byte tests and hands out the one for a path. The
// finder passes text to the callback, which gives it to the reader with the same tests object, so
// both work with one instruction set.
template <typename Bytes>
void FeedWith(CellFinder& finder, CellReader& reader, std::size_t length, const CellReader::Consumer& consumer) {
    const Bytes tests;
    finder.Grow(length, tests, [&](const char* text, std::size_t textLength) {
        reader.Read(text, textLength, tests, consumer);
    });
}

void FeedPlainly(CellFinder& finder, CellReader& reader, std::size_t length, const CellReader::Consumer& consumer) {
    FeedWith<PlainBytes>(finder, reader, length, consumer);
}

#if defined(__x86_64__)
void FeedSse2(CellFinder& finder, CellReader& reader, std::size_t length, const CellReader::Consumer& consumer) {
    FeedWith<Sse2Bytes>(finder, reader, length, consumer);
}

// FeedWith has no target of its own: flatten builds it and its calls in here, where the AVX2 tests
// may be inlined.
KORVID_AVX2_FUNCTION void FeedAvx2(CellFinder& finder, CellReader& reader, std::size_t length,
                                   const CellReader::Consumer& consumer) {
    FeedWith<Avx2Bytes>(finder, reader, length, consumer);
}
#endif

} // namespace

FeedText FeedTextOn(ScanPath path) {
    switch (path) {
    case ScanPath::Plain:
        return FeedPlainly;
#if defined(__x86_64__)
    case ScanPath::Sse2:
        return FeedSse2;
    case ScanPath::Avx2:
        return FeedAvx2;
#else
    default:
        break;
#endif
    }
    // On x86-64 only a value outside the named paths gets here; elsewhere every path but Plain
    // does.
    return FeedPlainly;
}

} // namespace korvid::wide
