#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

namespace korvid {

// Reads a file in blocks on a thread of its own, a few blocks ahead of the caller, so that copying
// the bytes out of the page cache (and any work the caller puts on that thread) overlaps the
// caller's work on the blocks before. Where no thread can be started, each block is read when it
// is asked for.
class ReadAhead {
public:
    // Work on each block on the reading thread, right after it is read: it gets the slot the block
    // lies in (below `blocks`), may rewrite and shorten the block, and returns its length.
    using Prepare = std::function<std::size_t(std::size_t slot, char* bytes, std::size_t length)>;

    struct Block {
        std::string_view bytes;
        std::size_t slot = 0;
        bool last = true; // the file ends with this block
    };

    // Reads from `fd`, which must stay open for the object's lifetime, in blocks of `blockSize`
    // bytes, holding at most `blocks` of them.
    ReadAhead(int fd, std::size_t blockSize, std::size_t blocks = 4, Prepare prepare = {});
    ~ReadAhead();
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;

    // The next block of the file, in order; valid until the next call. Every block is read full
    // except the last (empty when the file ends on a block boundary). A read error ends the file as
    // its end would. Asked for again after the last block, it answers an empty last block.
    Block Next();

private:
    void ReadBlocks();
    // Reads and prepares the block in `slot`; returns whether the file ended with it.
    bool ReadBlock(std::size_t slot);

    const int m_fd;
    const std::size_t m_blockSize;
    const Prepare m_prepare;
    std::vector<std::unique_ptr<char[]>> m_blocks;
    std::vector<std::size_t> m_lengths;

    std::mutex m_mutex;
    std::condition_variable m_blockRead;  // a block was filled
    std::condition_variable m_blockFreed; // the caller gave one back, or reading must stop
    std::size_t m_filled = 0;             // blocks read and not yet given back, the caller's included
    std::size_t m_nextToHand = 0;         // slot handed to the caller next
    bool m_holding = false;               // the caller holds the block before m_nextToHand
    bool m_ended = false;                 // the last block has been read
    bool m_stopping = false;
    std::size_t m_lastSlot = 0; // where the last block lies, once m_ended

    std::thread m_reader; // last: started once everything above is in place
};

} // namespace korvid
