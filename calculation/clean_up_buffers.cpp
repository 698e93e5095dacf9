#include "calculation/clean_up_buffers.h"

#include <algorithm>
#include <bit>

namespace calculation {

namespace {

std::uint64_t bitsOf(double teeth)
{
    // + 0.0 folds -0 into 0, which compare equal.
    return std::bit_cast<std::uint64_t>(teeth + 0.0);
}

// The four counts are spread apart at once and then mixed together, every bit over the whole
// word: a tooth count's low bits are all 0, and an entry is chosen by the low bits.
std::uint64_t hashOf(const Gear_key &key)
{
    std::uint64_t x =
        (bitsOf(key[0]) * 0x9e3779b97f4a7c15u) ^ (bitsOf(key[1]) * 0xc2b2ae3d27d4eb4fu) ^
        (bitsOf(key[2]) * 0x165667b19e3779f9u) ^ (bitsOf(key[3]) * 0xd6e8feb86659fd93u);
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9u;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebu;
    return x ^ (x >> 31);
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
    m_keys.clear();
    m_keys.reserve(keys);
}

std::size_t Gear_key_set::find(const Gear_key &key) const
{
    const std::size_t mask = m_entries.size() - 1;
    std::size_t e = static_cast<std::size_t>(hashOf(key)) & mask;
    while (m_entries[e].generation == m_generation && m_keys[m_entries[e].key] != key)
        e = (e + 1) & mask;
    return e;
}

bool Gear_key_set::contains(const Gear_key &key) const
{
    return m_entries[find(key)].generation == m_generation;
}

bool Gear_key_set::insert(const Gear_key &key)
{
    Entry &e = m_entries[find(key)];
    if (e.generation == m_generation)
        return false;
    e = {m_generation, static_cast<std::uint32_t>(m_keys.size())};
    m_keys.push_back(key);
    return true;
}

} // namespace calculation
