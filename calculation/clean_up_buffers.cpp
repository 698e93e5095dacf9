#include "calculation/clean_up_buffers.h"

#include <algorithm>
#include <bit>

namespace calculation {

namespace {

std::uint64_t hashOf(const Gear_key &key)
{
    std::uint64_t h = 0;
    for (double v : key) {
        // + 0.0 folds -0 into 0, which compare equal.
        h = (h ^ std::bit_cast<std::uint64_t>(v + 0.0)) * 0x9e3779b97f4a7c15u;
        h ^= h >> 32;
    }
    return h;
}

} // namespace

void Gear_key_set::clear(std::size_t keys)
{
    // At most half full, so that a search ends soon at a free entry.
    const std::size_t size = std::bit_ceil(std::max<std::size_t>(16, 2 * keys));
    if (m_entries.size() < size) {
        m_entries.assign(size, Entry{});
        m_generation = 0;
    }
    if (++m_generation == 0) {
        for (Entry &e : m_entries)
            e.generation = 0;
        m_generation = 1;
    }
}

std::size_t Gear_key_set::find(const Gear_key &key) const
{
    const std::size_t mask = m_entries.size() - 1;
    std::size_t e = static_cast<std::size_t>(hashOf(key)) & mask;
    while (m_entries[e].generation == m_generation && m_entries[e].key != key)
        e = (e + 1) & mask;
    return e;
}

bool Gear_key_set::contains(const Gear_key &key) const
{
    return m_entries[find(key)].generation == m_generation;
}

void Gear_key_set::insert(const Gear_key &key)
{
    Entry &e = m_entries[find(key)];
    e.key = key;
    e.generation = m_generation;
}

} // namespace calculation
