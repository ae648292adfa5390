#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "colors/known_names.h"
#include "tests/support/colliding_names.h"

namespace {

// How many of the names' hashes differ in their low 20 bits: the slot of a
// name in any table of up to a million slots.
std::size_t DistinctLowBits(const std::vector<std::string>& names, std::uint64_t (*hash)(std::string_view)) {
    std::set<std::uint64_t> low;
    for (const std::string& name : names) low.insert(hash(name) & CollidingLowBits);
    return low.size();
}

std::uint64_t KeyedHash(std::string_view name) { return NameHash(name); }

}  // namespace

// Names made to share one slot under an unkeyed hash spread over the slots
// as random names do, so a file of them loads as fast as any other (the
// load times themselves: scripts/bench names).
TEST(KnownNames, NamesMadeToCollideInAnUnkeyedHashSpreadAsOrdinaryNamesDo) {
    std::mt19937_64 random(18);
    const std::vector<std::string> colliding = NamesCollidingInFnv1a(16, random);
    const std::vector<std::string> ordinary = OrdinaryNames(colliding.size(), colliding[0].size(), random);
    ASSERT_EQ(DistinctLowBits(colliding, Fnv1a), 1u) << "the names do not collide where they were made to";

    // 65,536 random slots of 2^20 hold about 63,500 distinct ones.
    const std::size_t spread = DistinctLowBits(colliding, KeyedHash);
    const std::size_t reference = DistinctLowBits(ordinary, KeyedHash);
    EXPECT_GT(spread, 62000u);
    EXPECT_GT(reference, 62000u);

    KnownNames names;
    for (std::size_t n = 0; n < colliding.size(); ++n) ASSERT_EQ(AddName(names, colliding[n]), n);
    for (std::size_t n = 0; n < colliding.size(); n += 997) {
        EXPECT_EQ(FindName(names, colliding[n]), n);
        EXPECT_EQ(NameOf(names, std::uint32_t(n)), colliding[n]);
    }
}
