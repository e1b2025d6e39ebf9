// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

namespace korvid {

// What one read gave: a number of bytes (0 at the end of the file), or the system's error number.
struct ReadResult {
    std::size_t bytes = 0;
    int error = 0;
};

// Reads at most `length` bytes into `into`. A source may give fewer bytes than asked without being
// at its end.
using ReadBytes = std::function<ReadResult(char* into, std::size_t length)>;

// Reads from the open file descriptor `fd`; a read interrupted by a signal is tried again.
ReadBytes ReadFromDescriptor(int fd);

// Reads a file in blocks on a thread of its own, a few blocks ahead of the caller, so that copying
// the bytes out of the page cache (and any work the caller puts on that thread) overlaps the
// caller's work on the blocks before. Where no thread can be started, or none is wanted (one
// processor gains nothing from two threads but their hand-overs), each block is read when it is
// asked for, on the caller's thread.
class ReadAhead {
public:
    // Work on each block on the reading thread, right after it is read: it gets the slot the block
    // lies in (below `blocks`), may rewrite and shorten the block, and returns its length.
    using Prepare = std::function<std::size_t(std::size_t slot, char* bytes, std::size_t length)>;

    struct Block {
        std::string_view bytes;
        std::size_t slot = 0;
        bool last = true; // the file ends with this block, or a read failed in it
        int error = 0;    // why a read failed in this block: the bytes are only those before it
    };

    enum class Thread { Own, Callers };

    // Where the block of a slot is read into, when not into the reader's own memory: room for a
    // whole block, valid until the block is prepared. The bytes handed over then lie in the room
    // and may move when the next block is read: the caller reads what Prepare made of them instead.
    using Room = std::function<char*(std::size_t slot)>;

    // Reads from `fd`, which must stay open for the object's lifetime, in blocks of `blockSize`
    // bytes, holding at most `blocks` of them.
    ReadAhead(int fd, std::size_t blockSize, std::size_t blocks = 4, Prepare prepare = {});
    // The same from any source of bytes, read on the thread `thread` names.
    ReadAhead(ReadBytes read, std::size_t blockSize, std::size_t blocks = 4, Prepare prepare = {},
              Thread thread = Thread::Own, Room room = {});
    ~ReadAhead();
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;

    // The next block of the file, in order; valid until the next call. Every block is read full
    // except the last (empty when the file ends on a block boundary). A failed read ends the blocks
    // with one that carries the error. Asked for again after the last block, it answers an empty
    // last block. An exception thrown while reading or preparing a block is thrown here, once, in
    // place of that block.
    Block Next();

private:
    struct BlockEnd {
        bool last = false;
        int error = 0;
    };

    void ReadBlocks();
    // Reads and prepares the block in `slot`.
    BlockEnd ReadBlock(std::size_t slot);
    Block Handed(std::size_t slot, bool last) const;

    const ReadBytes m_read;
    const std::size_t m_blockSize;
    const Prepare m_prepare;
    const Room m_room;
    std::vector<std::unique_ptr<char[]>> m_ownRoom; // without m_room
    std::vector<char*> m_blocks;
    std::vector<std::size_t> m_lengths;

    std::mutex m_mutex;
    std::condition_variable m_blockRead;  // a block was filled
    std::condition_variable m_blockFreed; // the caller gave one back, or reading must stop
    std::size_t m_filled = 0;             // blocks read and not yet given back, the caller's included
    std::size_t m_nextToHand = 0;         // slot handed to the caller next
    bool m_holding = false;               // the caller holds the block before m_nextToHand
    bool m_ended = false;                 // the last block has been read, or reading failed
    bool m_stopping = false;
    std::size_t m_lastSlot = 0;     // where the last block lies, once m_ended without an exception
    int m_error = 0;                // why the read of the last block failed
    std::exception_ptr m_exception; // what ended the reading thread, until Next() throws it

    std::thread m_reader; // last: started once everything above is in place
};

} // namespace korvid
