#pragma once
// Hands out distinct ids at random: the opponents' car templates.
#include <vector>

class ID_Pool {
 public:
  static constexpr int EMPTY = -1;

  // Holds 0 .. size - 1.
  explicit ID_Pool(int size);

  // A uniformly random free id, removed from the pool; EMPTY when none is left.
  int allocateID();
  // Appends id unless already held.
  void addID(int id);
  // Removes the first occurrence of id, if any.
  void removeID(int id);

  const std::vector<int>& ids() const { return idList; }

 private:
  std::vector<int> idList;
};
