// The persistent integer store: named 32-bit integers that survive restarts.
// Every set is durable before it returns; a damaged file loses no readable value.
#pragma once

#include <cstdint>
#include <string>

namespace mm::store {

std::int32_t get(const std::string& key, std::int32_t fallback = 0);
void set(const std::string& key, std::int32_t value);
bool has(const std::string& key);

}  // namespace mm::store
