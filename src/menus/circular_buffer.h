#pragma once
// A fixed-capacity ring buffer: enqueuing into a full buffer overwrites the oldest item.
// Position 0 is the oldest item, Count - 1 the newest; position p lives in slot
// (_tail + p) mod capacity. The only code of the game that raises errors for bad arguments:
// ArgumentOutOfRangeError (a parameter name and maybe a message) and InvalidOperationError.
// A buffer of capacity 0 refuses every operation that would divide by its capacity with an
// InvalidOperationError.
#include <cstddef>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

class ArgumentOutOfRangeError : public std::out_of_range {
 public:
  explicit ArgumentOutOfRangeError(std::string paramName, std::string message = "");
  const std::string& paramName() const { return paramName_; }
  // Empty when none was given.
  const std::string& message() const { return message_; }

 private:
  std::string paramName_;
  std::string message_;
};

class InvalidOperationError : public std::logic_error {
 public:
  explicit InvalidOperationError(const std::string& message) : std::logic_error(message) {}
  std::string message() const { return what(); }
};

template <class T>
class ICircularBuffer {
 public:
  virtual ~ICircularBuffer() = default;

  virtual int Count() const = 0;
  virtual int Capacity() const = 0;
  virtual void setCapacity(int value) = 0;
  // Returns the slot's previous content: the dropped item when the buffer was full.
  virtual T Enqueue(T item) = 0;
  virtual T Dequeue() = 0;
  virtual void Clear() = 0;
  virtual const T& operator[](int index) const = 0;
  virtual void set(int index, T item) = 0;
  // -1 when no item equals it.
  virtual int IndexOf(const T& item) const = 0;
  virtual void Insert(int index, T item) = 0;
  virtual T RemoveAt(int index) = 0;
};

template <class T>
class CircularBuffer final : public ICircularBuffer<T> {
 public:
  explicit CircularBuffer(int capacity) {
    if (capacity < 0) throw ArgumentOutOfRangeError("capacity", "must be positive");
    _buffer.assign(static_cast<size_t>(capacity), T{});
    _head = capacity - 1;
  }

  int Count() const override { return count_; }
  int Capacity() const override { return static_cast<int>(_buffer.size()); }

  void setCapacity(int value) override {
    if (value < 0) throw ArgumentOutOfRangeError("value", "must be positive");
    if (value == Capacity()) return;
    std::vector<T> slots(static_cast<size_t>(value), T{});
    int copied = 0;
    // Shrinking keeps the oldest items.
    while (count_ > 0 && copied < value) slots[static_cast<size_t>(copied++)] = Dequeue();
    _buffer = std::move(slots);
    count_ = copied;
    _head = copied - 1;
    _tail = 0;
  }

  T Enqueue(T item) override {
    requireCapacity();
    _head = (_head + 1) % Capacity();
    T previous = std::exchange(slot(_head), std::move(item));
    if (count_ == Capacity())
      _tail = (_tail + 1) % Capacity();  // the oldest item was overwritten
    else
      ++count_;
    return previous;
  }

  T Dequeue() override {
    if (count_ == 0) throw InvalidOperationError("queue exhausted");
    requireCapacity();
    T item = std::exchange(slot(_tail), T{});
    _tail = (_tail + 1) % Capacity();
    --count_;
    return item;
  }

  // The slots keep their contents.
  void Clear() override {
    _head = Capacity() - 1;
    _tail = 0;
    count_ = 0;
  }

  const T& operator[](int index) const override { return slot(slotOf(index)); }
  void set(int index, T item) override { slot(slotOf(index)) = std::move(item); }

  int IndexOf(const T& item) const override {
    for (int i = 0; i < count_; ++i)
      if ((*this)[i] == item) return i;
    return -1;
  }

  void Insert(int index, T item) override {
    if (index < 0 || index > count_) throw ArgumentOutOfRangeError("index");
    if (index == count_) {
      Enqueue(std::move(item));
      return;
    }
    T newest = (*this)[count_ - 1];
    for (int i = count_ - 2; i >= index; --i) set(i + 1, (*this)[i]);
    set(index, std::move(item));
    // On a full buffer this drops the oldest item.
    Enqueue(std::move(newest));
  }

  T RemoveAt(int index) override {
    T removed = (*this)[index];
    for (int i = index; i >= 1; --i) set(i, (*this)[i - 1]);
    Dequeue();
    return removed;
  }

  // Positions 0 .. Count - 1, oldest first.
  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = const T*;
    using reference = const T&;

    const_iterator() = default;
    const_iterator(const CircularBuffer* buffer, int position) : buffer_(buffer), position_(position) {}
    reference operator*() const { return (*buffer_)[position_]; }
    pointer operator->() const { return &(*buffer_)[position_]; }
    const_iterator& operator++() {
      ++position_;
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator before = *this;
      ++position_;
      return before;
    }
    bool operator==(const const_iterator& other) const = default;

   private:
    const CircularBuffer* buffer_ = nullptr;
    int position_ = 0;
  };
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, Capacity() == 0 ? 0 : count_}; }

 private:
  void requireCapacity() const {
    if (Capacity() == 0) throw InvalidOperationError("buffer has no capacity");
  }
  int slotOf(int index) const {
    if (index < 0 || index >= count_) throw ArgumentOutOfRangeError("index");
    requireCapacity();
    return (_tail + index) % Capacity();
  }
  T& slot(int s) { return _buffer[static_cast<size_t>(s)]; }
  const T& slot(int s) const { return _buffer[static_cast<size_t>(s)]; }

  std::vector<T> _buffer;
  int _head = -1;
  int _tail = 0;
  int count_ = 0;
};
