#pragma once

#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

namespace korvid {

// Reads a file in blocks on a thread of its own, a few blocks ahead of the caller, so that copying
// the bytes out of the page cache overlaps the caller's work on the blocks before. Where no thread
// can be started, each block is read when it is asked for.
class ReadAhead {
public:
    // Reads from `fd`, which must stay open for the object's lifetime, in blocks of `blockSize`
    // bytes, holding at most `blocks` of them.
    ReadAhead(int fd, std::size_t blockSize, std::size_t blocks = 4);
    ~ReadAhead();
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;

    // The next block of the file, in order; valid until the next call. Every block is full except
    // the last, which is shorter (empty when the file ends on a block boundary). A read error ends
    // the file as its end would. Asked for again after the last block, it answers empty.
    std::string_view Next();

private:
    void ReadBlocks();
    std::size_t ReadBlock(char* block);

    const int m_fd;
    const std::size_t m_blockSize;
    std::vector<std::unique_ptr<char[]>> m_blocks;
    std::vector<std::size_t> m_lengths;

    std::mutex m_mutex;
    std::condition_variable m_blockRead;  // a block was filled
    std::condition_variable m_blockFreed; // the caller gave one back, or reading must stop
    std::size_t m_filled = 0;             // blocks read and not yet given back, the caller's included
    std::size_t m_nextToHand = 0;         // block handed to the caller next
    bool m_holding = false;               // the caller holds the block before m_nextToHand
    bool m_ended = false;                 // the last block has been read
    bool m_stopping = false;

    std::thread m_reader; // last: started once everything above is in place
};

} // namespace korvid
