// Room the clean-up stages reuse from one calculation to the next: a set of gear keys for
// the duplicate removals and the keys and trains of an ordering.
#pragma once

#include "calculation/result_table.h"

#include <array>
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
    bool contains(const Gear_key &key) const;
    // Whether the key was new to the set.
    bool insert(const Gear_key &key);

private:
    struct Entry
    {
        std::uint32_t generation = 0; // the entry is in use while this is m_generation
        std::uint32_t key = 0;        // its place in m_keys
    };

    // The entry that holds the key, or the free entry where it belongs.
    std::size_t find(const Gear_key &key) const;

    std::vector<Gear_key> m_keys;
    std::vector<Entry> m_entries;
    std::uint32_t m_generation = 0;
};

// A train's place in an ordering: its key, then where it stood.
struct Order_key
{
    double key;
    std::uint32_t position;
};

struct Clean_up_buffers
{
    Gear_key_set kept;
    std::vector<Order_key> order;
    std::vector<Train> trains;
};

} // namespace calculation
