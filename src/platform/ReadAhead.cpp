// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReadAhead.h"

#include <cerrno>
#include <system_error>
#include <utility>

#include <unistd.h>

namespace korvid {

namespace {

// No slot: the reading ended by an exception, not with a block.
constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);

} // namespace

ReadBytes ReadFromDescriptor(int fd) {
    return [fd](char* into, std::size_t length) {
        for (;;) {
            const ssize_t got = ::read(fd, into, length);
            if (got >= 0)
                return ReadResult{static_cast<std::size_t>(got), 0};
            if (errno != EINTR)
                return ReadResult{0, errno};
        }
    };
}

ReadAhead::ReadAhead(int fd, std::size_t blockSize, std::size_t blocks, Prepare prepare)
    : ReadAhead(ReadFromDescriptor(fd), blockSize, blocks, std::move(prepare)) {}

ReadAhead::ReadAhead(ReadBytes read, std::size_t blockSize, std::size_t blocks, Prepare prepare, Thread thread,
                     Room room)
    : m_read(std::move(read)), m_blockSize(blockSize), m_prepare(std::move(prepare)), m_room(std::move(room)),
      m_blocks(blocks == 0 || thread == Thread::Callers ? 1 : blocks, nullptr), m_lengths(m_blocks.size(), 0) {
    if (!m_room) {
        for (char*& block : m_blocks)
            block = m_ownRoom.emplace_back(std::make_unique_for_overwrite<char[]>(blockSize)).get();
    }
    if (thread == Thread::Callers)
        return;
    try {
        m_reader = std::thread(&ReadAhead::ReadBlocks, this);
    } catch (const std::system_error&) {
        // Without a thread, Next() reads each block itself.
    }
}

ReadAhead::~ReadAhead() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_blockFreed.notify_all();
    if (m_reader.joinable())
        m_reader.join();
}

ReadAhead::BlockEnd ReadAhead::ReadBlock(std::size_t slot) {
    if (m_room)
        m_blocks[slot] = m_room(slot);
    char* const block = m_blocks[slot];
    std::size_t total = 0;
    BlockEnd end;
    while (total < m_blockSize) {
        const ReadResult got = m_read(block + total, m_blockSize - total);
        if (got.error != 0) {
            // A failing disk or share must not pass for the end of the file.
            end.error = got.error;
            break;
        }
        if (got.bytes == 0)
            break;
        total += got.bytes;
    }
    end.last = total < m_blockSize;
    m_lengths[slot] = m_prepare ? m_prepare(slot, block, total) : total;
    return end;
}

void ReadAhead::ReadBlocks() {
    for (std::size_t slot = 0;; slot = (slot + 1) % m_blocks.size()) {
        {
            std::unique_lock lock(m_mutex);
            m_blockFreed.wait(lock, [&] { return m_stopping || m_filled < m_blocks.size(); });
            if (m_stopping)
                return;
        }
        // This slot is free: the caller neither holds it nor waits for it yet.
        BlockEnd end;
        std::exception_ptr exception;
        try {
            end = ReadBlock(slot);
        } catch (...) {
            // Out of memory on a huge cell, say: the caller hears of it instead of the program ending.
            exception = std::current_exception();
        }
        {
            std::lock_guard lock(m_mutex);
            if (exception) {
                m_exception = std::move(exception);
                m_ended = true;
                m_lastSlot = kNoSlot;
            } else {
                ++m_filled;
                m_ended = end.last;
                m_lastSlot = slot;
                m_error = end.error;
            }
        }
        m_blockRead.notify_one();
        if (m_ended)
            return;
    }
}

ReadAhead::Block ReadAhead::Handed(std::size_t slot, bool last) const {
    return {{m_blocks[slot], m_lengths[slot]}, slot, last, last ? m_error : 0};
}

ReadAhead::Block ReadAhead::Next() {
    if (!m_reader.joinable()) {
        if (m_ended)
            return {};
        m_ended = true; // also if reading throws: then there is no block to read after it
        const BlockEnd end = ReadBlock(0);
        m_ended = end.last;
        m_error = end.error;
        return Handed(0, m_ended);
    }
    std::unique_lock lock(m_mutex);
    if (m_holding) {
        m_holding = false;
        --m_filled;
        m_blockFreed.notify_one();
    }
    m_blockRead.wait(lock, [&] { return m_filled > 0 || m_ended; });
    if (m_filled == 0) {
        if (m_exception)
            std::rethrow_exception(std::exchange(m_exception, nullptr));
        return {};
    }
    const std::size_t slot = m_nextToHand;
    m_nextToHand = (m_nextToHand + 1) % m_blocks.size();
    m_holding = true;
    return Handed(slot, m_ended && slot == m_lastSlot);
}

} // namespace korvid
