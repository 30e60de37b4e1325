/*
 * Forwards reads, writes and lookups of named integers to the current engine's store, holding no
 * state of its own.
 */
#include "platform/store.h"

#include "platform/engine.h"

namespace mm::store {

std::int32_t get(const std::string& key, std::int32_t fallback) { return Engine::current().store().get(key, fallback); }
void set(const std::string& key, std::int32_t value) { Engine::current().store().set(key, value); }
bool has(const std::string& key) { return Engine::current().store().has(key); }

}  // namespace mm::store
