#pragma once
// A held key's repeats, as a desktop keyboard gives them: nothing for a short delay after the
// press, then one every interval while it stays held. The press itself is the caller's (it
// counts from the events); this only adds the repeats.
class KeyRepeat {
 public:
  static constexpr float kDelaySeconds = 0.4f;
  static constexpr float kIntervalSeconds = 0.08f;

  // How many repeats are due by nowSeconds (real time) with the key held or not.
  int update(bool held, float nowSeconds);

 private:
  bool held_ = false;
  float nextAt_ = 0;
};
