// Names made to collide in an unkeyed 64-bit FNV-1a hash: every name has the
// same low 20 bits, so a table of up to a million slots keyed by that hash
// puts them all in one place.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

std::uint64_t Fnv1a(std::string_view bytes);

// 2^blocks such names, each "C" and then blocks of four letters.
std::vector<std::string> NamesCollidingInFnv1a(int blocks, std::mt19937_64& random);

// Ordinary names of the same count and length, for a reference.
std::vector<std::string> OrdinaryNames(std::size_t count, std::size_t length, std::mt19937_64& random);

constexpr std::uint64_t CollidingLowBits = (std::uint64_t(1) << 20) - 1;
