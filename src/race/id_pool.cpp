/*
 * Keeps the free ids in a vector that allocateID draws from and addID refills.
 */
#include "race/id_pool.h"

#include <algorithm>

#include "platform/core/random.h"

ID_Pool::ID_Pool(int size) {
  // A negative size would become a huge size_t, so it is clamped and yields an empty pool.
  idList.reserve(static_cast<size_t>(std::max(size, 0)));
  for (int i = 0; i < size; ++i) idList.push_back(i);
}

int ID_Pool::allocateID() {
  if (idList.empty()) return EMPTY;
  // Relies on range excluding its upper bound.
  const int at = Random::range(0, static_cast<int>(idList.size()));
  const int id = idList[static_cast<size_t>(at)];
  idList.erase(idList.begin() + at);
  return id;
}

void ID_Pool::addID(int id) {
  if (std::find(idList.begin(), idList.end(), id) == idList.end()) idList.push_back(id);
}

void ID_Pool::removeID(int id) {
  auto it = std::find(idList.begin(), idList.end(), id);
  if (it != idList.end()) idList.erase(it);
}
