#include "engine/core/lifetime.h"

#include <vector>

namespace engine {
namespace {

// Scene objects are created and destroyed on the main thread only, so the table takes no lock.
struct LifeTable {
  std::vector<uint32_t> generations{0};  // slot 0 is never used
  std::vector<uint32_t> freeSlots;
};

// Never destroyed: a scene kept for the whole program (a tool's, a fuzzer's) is destroyed by the exit
// handlers, and its lifetimes must still find the table then.
LifeTable& Table() {
  static LifeTable* table = new LifeTable;
  return *table;
}

LifeHandle Acquire() {
  LifeTable& table = Table();
  uint32_t index;
  if (!table.freeSlots.empty()) {
    index = table.freeSlots.back();
    table.freeSlots.pop_back();
  } else {
    index = static_cast<uint32_t>(table.generations.size());
    table.generations.push_back(0);
  }
  uint32_t& generation = table.generations[index];
  generation = generation + 1 == 0 ? 1 : generation + 1;
  return {index, generation};
}

void Release(LifeHandle handle) {
  LifeTable& table = Table();
  if (handle.index == 0 || handle.index >= table.generations.size()) return;
  uint32_t& generation = table.generations[handle.index];
  if (generation != handle.generation) return;
  ++generation;  // every Ref to the old life now reads null
  if (generation == 0) generation = 1;
  table.freeSlots.push_back(handle.index);
}

}  // namespace

bool LifeHandle::Alive() const {
  const LifeTable& table = Table();
  return generation != 0 && index < table.generations.size() && table.generations[index] == generation;
}

Lifetime::Lifetime() : handle_(Acquire()) {}
Lifetime::Lifetime(const Lifetime&) : handle_(Acquire()) {}
Lifetime::~Lifetime() { Release(handle_); }

}  // namespace engine
