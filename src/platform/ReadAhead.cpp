#include "ReadAhead.h"

#include <cerrno>
#include <system_error>

#include <unistd.h>

namespace korvid {

ReadAhead::ReadAhead(int fd, std::size_t blockSize, std::size_t blocks)
    : m_fd(fd), m_blockSize(blockSize), m_lengths(blocks == 0 ? 1 : blocks, 0) {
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

std::size_t ReadAhead::ReadBlock(char* block) {
    std::size_t total = 0;
    while (total < m_blockSize) {
        const ssize_t got = ::read(m_fd, block + total, m_blockSize - total);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        total += static_cast<std::size_t>(got);
    }
    return total;
}

void ReadAhead::ReadBlocks() {
    for (std::size_t index = 0;; index = (index + 1) % m_blocks.size()) {
        {
            std::unique_lock lock(m_mutex);
            m_blockFreed.wait(lock, [&] { return m_stopping || m_filled < m_blocks.size(); });
            if (m_stopping)
                return;
        }
        // The block at `index` is free: the caller neither holds it nor waits for it yet.
        const std::size_t length = ReadBlock(m_blocks[index].get());
        {
            std::lock_guard lock(m_mutex);
            m_lengths[index] = length;
            ++m_filled;
            m_ended = length < m_blockSize;
        }
        m_blockRead.notify_one();
        if (length < m_blockSize)
            return;
    }
}

std::string_view ReadAhead::Next() {
    if (!m_reader.joinable()) {
        if (m_ended)
            return {};
        const std::size_t length = ReadBlock(m_blocks[0].get());
        m_ended = length < m_blockSize;
        return {m_blocks[0].get(), length};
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
    const std::size_t index = m_nextToHand;
    m_nextToHand = (m_nextToHand + 1) % m_blocks.size();
    m_holding = true;
    return {m_blocks[index].get(), m_lengths[index]};
}

} // namespace korvid
