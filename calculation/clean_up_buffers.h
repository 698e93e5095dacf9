// Room the clean-up stages reuse from one calculation to the next: sets of gear keys for
// the duplicate removals and the keys and trains of the shown order.
#pragma once

#include "calculation/result_table.h"

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

namespace calculation {

// The four tooth counts of a train, A to D, compared exactly.
using Gear_key = std::array<double, 4>;

// std::unordered_set allocates a node per key; this set keeps its keys in one array and
// looks them up through a small open-addressed table of their places.
class Gear_key_set
{
public:
    // Empties the set and makes room for this many keys.
    void clear(std::size_t keys);

    bool contains(const Gear_key &key) const
    {
        return m_entries[find(key)].generation == m_generation;
    }

    // Whether the key was new to the set.
    bool insert(const Gear_key &key)
    {
        Entry &e = m_entries[find(key)];
        if (e.generation == m_generation)
            return false;
        e = {m_generation, static_cast<std::uint32_t>(m_keys.size())};
        m_keys.push_back(key);
        return true;
    }

private:
    struct Entry
    {
        std::uint32_t generation = 0; // the entry is in use while this is m_generation
        std::uint32_t key = 0;        // its place in m_keys
    };

    static std::uint64_t bitsOf(double teeth)
    {
        // + 0.0 folds -0 into 0, which compare equal.
        return std::bit_cast<std::uint64_t>(teeth + 0.0);
    }

    // The entry that holds the key, or the free entry where it belongs. A count's own bits
    // sit high in its double, so the top bits of the products choose the entry.
    std::size_t find(const Gear_key &key) const
    {
        const std::uint64_t hash =
            (bitsOf(key[0]) * 0x9e3779b97f4a7c15u) ^ (bitsOf(key[1]) * 0xc2b2ae3d27d4eb4fu) ^
            (bitsOf(key[2]) * 0x165667b19e3779f9u) ^ (bitsOf(key[3]) * 0xd6e8feb86659fd93u);
        const std::size_t mask = m_entries.size() - 1;
        std::size_t e = static_cast<std::size_t>(hash >> m_shift);
        while (m_entries[e].generation == m_generation && m_keys[m_entries[e].key] != key)
            e = (e + 1) & mask;
        return e;
    }

    std::vector<Gear_key> m_keys;
    std::vector<Entry> m_entries;
    int m_shift = 64; // leaves as many top bits of a hash as index the entries
    std::uint32_t m_generation = 0;
};

// A train's place in the shown order, compared as whole numbers: by error, then larger tooth
// sum, then where it stood.
struct Shown_order_key
{
    std::uint64_t error;         // the bits of a double that is not below 0
    std::uint64_t sizeThenPlace; // the tooth sum's rank, larger first, above the place
};

struct Clean_up_buffers
{
    Gear_key_set kept;
    // The trains kept past the stage-swap test, while the driven-swap test fills kept.
    Gear_key_set keptByStageSwap;
    std::vector<Shown_order_key> shownOrder;
    std::vector<double> toothSums;
    std::vector<std::uint64_t> sumRanks;
    std::vector<Train> trains;
};

} // namespace calculation
