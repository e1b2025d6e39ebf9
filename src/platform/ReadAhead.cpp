#include "ReadAhead.h"

#include <cerrno>
#include <system_error>

#include <unistd.h>

namespace korvid {

ReadAhead::ReadAhead(int fd, std::size_t blockSize, std::size_t blocks, Prepare prepare)
    : m_fd(fd), m_blockSize(blockSize), m_prepare(std::move(prepare)), m_lengths(blocks == 0 ? 1 : blocks, 0) {
    for (std::size_t i = 0; i < m_lengths.size(); ++i)
        m_blocks.push_back(std::make_unique_for_overwrite<char[]>(blockSize));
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

bool ReadAhead::ReadBlock(std::size_t slot) {
    char* const block = m_blocks[slot].get();
    std::size_t total = 0;
    while (total < m_blockSize) {
        const ssize_t got = ::read(m_fd, block + total, m_blockSize - total);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        total += static_cast<std::size_t>(got);
    }
    const bool last = total < m_blockSize;
    m_lengths[slot] = m_prepare ? m_prepare(slot, block, total) : total;
    return last;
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
        const bool last = ReadBlock(slot);
        {
            std::lock_guard lock(m_mutex);
            ++m_filled;
            m_ended = last;
            m_lastSlot = slot;
        }
        m_blockRead.notify_one();
        if (last)
            return;
    }
}

ReadAhead::Block ReadAhead::Next() {
    if (!m_reader.joinable()) {
        if (m_ended)
            return {};
        m_ended = ReadBlock(0);
        return {{m_blocks[0].get(), m_lengths[0]}, 0, m_ended};
    }
    std::unique_lock lock(m_mutex);
    if (m_holding) {
        m_holding = false;
        --m_filled;
        m_blockFreed.notify_one();
    }
    m_blockRead.wait(lock, [&] { return m_filled > 0 || m_ended; });
    if (m_filled == 0)
        return {};
    const std::size_t slot = m_nextToHand;
    m_nextToHand = (m_nextToHand + 1) % m_blocks.size();
    m_holding = true;
    return {{m_blocks[slot].get(), m_lengths[slot]}, slot, m_ended && slot == m_lastSlot};
}

} // namespace korvid
