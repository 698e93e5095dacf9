#include "calculation/clean_up_buffers.h"

#include <algorithm>

namespace calculation {

void Gear_key_set::clear(std::size_t keys)
{
    // At most half full, so that a search ends soon at a free entry.
    const std::size_t size = std::bit_ceil(std::max<std::size_t>(16, 2 * keys));
    if (m_entries.size() < size) {
        m_entries.assign(size, Entry{});
        m_shift = 64 - std::countr_zero(size);
        m_generation = 0;
    }
    if (++m_generation == 0) {
        for (Entry &e : m_entries)
            e.generation = 0;
        m_generation = 1;
    }
    m_keys.clear();
    m_keys.reserve(keys);
}

} // namespace calculation
