// The ring buffer under the rotating gallery: a table of operations with the contents they
// leave, and the errors bad arguments raise.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "menus/circular_buffer.h"

namespace {
using Buffer = CircularBuffer<std::string>;
using Items = std::vector<std::string>;

// Exercises the ring buffer through its public calls and compares what comes back and what is
// left, oldest item first. Single operations are rows of a table: each row fills a buffer, applies
// a closure that reports its result as text, and checks that text, the contents and the count in
// one shared test body. Separate tests cover repeated wrap-around, the errors with their parameter
// names, and a capacity of zero.
Items contents(const Buffer& b) { return Items(b.begin(), b.end()); }

// Fills through Enqueue, so a list longer than the capacity leaves only its newest items: capacity
// 3 with a, b, c, d holds b, c, d.
Buffer holding(int capacity, const Items& items) {
  Buffer b(capacity);
  for (const auto& i : items) b.Enqueue(i);
  return b;
}

using Op = std::function<std::string(Buffer&)>;

// Operations that report what they returned (or a figure worth checking) as text.
Op enqueue(std::string v) {
  return [v](Buffer& b) { return b.Enqueue(v); };
}
Op dequeue() {
  return [](Buffer& b) { return b.Dequeue(); };
}
// Reports an empty string, so a row with an insert is judged by its contents alone.
Op insert(int at, std::string v) {
  return [=](Buffer& b) {
    b.Insert(at, v);
    return std::string();
  };
}
Op removeAt(int at) {
  return [=](Buffer& b) { return b.RemoveAt(at); };
}
// Reports the capacity read back from the buffer, not the argument, so a row checks that the
// change took hold.
Op resize(int capacity) {
  return [=](Buffer& b) {
    b.setCapacity(capacity);
    return std::to_string(b.Capacity());
  };
}
// Runs both on the same buffer and drops the first result: clear then enqueue of z reports a, the
// old content of slot 0, and not the count 0 that clear returned.
Op then(Op first, Op second) {
  return [=](Buffer& b) {
    first(b);
    return second(b);
  };
}
Op clear() {
  return [](Buffer& b) {
    b.Clear();
    return std::to_string(b.Count());
  };
}
Op write(int at, std::string v) {
  return [=](Buffer& b) {
    b.set(at, v);
    return std::string();
  };
}
Op read(int at) {
  return [=](Buffer& b) { return b[at]; };
}
Op indexOf(std::string v) {
  return [v](Buffer& b) { return std::to_string(b.IndexOf(v)); };
}

// One table row. start may hold more items than capacity, in which case op already sees a buffer
// that has wrapped; expected lists the contents from oldest to newest.
struct Case {
  const char* name;
  int capacity;
  Items start;
  Op op;
  Items expected;
  std::string returned;
};

// clang-format off
const Case kCases[] = {
    {"EnqueueIntoFullDropsOldest", 3, {"a", "b", "c"}, enqueue("d"), {"b", "c", "d"}, "a"},
    {"EnqueueWithRoomReturnsEmptySlot", 3, {"a"}, enqueue("b"), {"a", "b"}, ""},
    {"DequeueTakesOldest", 3, {"a", "b", "c"}, dequeue(), {"b", "c"}, "a"},
    {"InsertAtFrontOfPartlyFull", 3, {"a", "b"}, insert(0, "x"), {"x", "a", "b"}, ""},
    {"InsertInMiddle", 3, {"a", "b"}, insert(1, "x"), {"a", "x", "b"}, ""},
    {"InsertAtCountAppends", 3, {"a", "b"}, insert(2, "x"), {"a", "b", "x"}, ""},
    // On a full buffer the closing enqueue drops the oldest item, which is the one inserted.
    {"InsertAtFrontOfFullDropsOldest", 3, {"a", "b", "c"}, insert(0, "x"), {"a", "b", "c"}, ""},
    {"InsertInMiddleOfFull", 3, {"a", "b", "c"}, insert(1, "x"), {"x", "b", "c"}, ""},
    {"RemoveNewest", 3, {"a", "b", "c"}, removeAt(2), {"a", "b"}, "c"},
    {"RemoveOldest", 3, {"a", "b", "c"}, removeAt(0), {"b", "c"}, "a"},
    {"RemoveMiddle", 4, {"a", "b", "c"}, removeAt(1), {"a", "c"}, "b"},
    {"ShrinkKeepsOldest", 4, {"a", "b", "c"}, resize(2), {"a", "b"}, "2"},
    {"GrowKeepsAll", 2, {"a", "b"}, then(resize(4), enqueue("c")), {"a", "b", "c"}, ""},
    {"SameCapacityChangesNothing", 3, {"a", "b", "c", "d"}, resize(3), {"b", "c", "d"}, "3"},
    // The slots keep their contents: the first enqueue after Clear hands back the old slot 0.
    {"ClearEmptiesButKeepsSlots", 3, {"a", "b"}, then(clear(), enqueue("z")), {"z"}, "a"},
    {"IndexedWriteReplaces", 3, {"a", "b", "c", "d"}, then(write(0, "x"), read(2)), {"x", "c", "d"}, "d"},
    {"IndexOfFindsFirst", 4, {"a", "b", "a"}, indexOf("a"), {"a", "b", "a"}, "0"},
    {"IndexOfMissing", 4, {"a", "b"}, indexOf("q"), {"a", "b"}, "-1"},
    // Two empty values are equal.
    {"IndexOfEmptyValue", 3, {"a", ""}, indexOf(""), {"a", ""}, "1"},
};
// clang-format on

class CircularBufferOperation : public ::testing::TestWithParam<Case> {};

TEST_P(CircularBufferOperation, LeavesExpectedContents) {
  const Case& c = GetParam();
  Buffer b = holding(c.capacity, c.start);
  // The operation changes b in place, so it has to run before the contents and the count are
  // compared.
  EXPECT_EQ(c.op(b), c.returned);
  EXPECT_EQ(contents(b), c.expected);
  EXPECT_EQ(b.Count(), static_cast<int>(c.expected.size()));
}

// The row's name becomes part of the test name, so it must be unique in the table and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, CircularBufferOperation, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CircularBuffer, WrapsAroundItsSlotsManyTimes) {
  CircularBuffer<int> b(3);
  for (int i = 0; i < 10; ++i) b.Enqueue(i);
  EXPECT_EQ(std::vector<int>(b.begin(), b.end()), (std::vector<int>{7, 8, 9}));
  b.RemoveAt(1);
  // Removing index 1 took out 8 and left 7 and 9, so there is a free slot and 42 stays. On a full
  // buffer an insert at 0 would lose the inserted item itself.
  b.Insert(0, 42);
  EXPECT_EQ(std::vector<int>(b.begin(), b.end()), (std::vector<int>{42, 7, 9}));
  EXPECT_EQ(b.Dequeue(), 42);
  EXPECT_EQ(b[0], 7);
  EXPECT_EQ(b[1], 9);
}

// Hands back a copy of the caught error so its fields can be checked after the throw. An error of
// another type is not caught here and passes on to the caller. If nothing is thrown, the failure
// is recorded and a placeholder returned, so E must be constructible from a string.
template <class E, class F>
E raised(F f) {
  try {
    f();
  } catch (const E& e) {
    return e;
  }
  ADD_FAILURE() << "nothing raised";
  return E("none");
}

TEST(CircularBuffer, BadArgumentsRaiseOutOfRangeWithParameterName) {
  auto negative = raised<ArgumentOutOfRangeError>([] { Buffer b(-1); });
  EXPECT_EQ(negative.paramName(), "capacity");
  EXPECT_EQ(negative.message(), "must be positive");

  Buffer b = holding(3, {"a", "b"});
  auto shrink = raised<ArgumentOutOfRangeError>([&] { b.setCapacity(-2); });
  // The constructor reports its parameter as capacity and the setter as value, with the same
  // message.
  EXPECT_EQ(shrink.paramName(), "value");
  EXPECT_EQ(shrink.message(), "must be positive");

  // The limit is the count of 2, not the capacity of 3. Reading, writing and removing accept 0 and
  // 1, so 2 already fails; Insert also accepts 2, as an append, so it fails from 3.
  const std::vector<std::function<void()>> badIndexes = {
      [&] { (void)b[-1]; },      [&] { (void)b[2]; },    [&] { b.set(2, "x"); },  [&] { b.Insert(-1, "x"); },
      [&] { b.Insert(3, "x"); }, [&] { b.RemoveAt(2); }, [&] { b.RemoveAt(-1); },
  };
  for (const auto& bad : badIndexes) EXPECT_EQ(raised<ArgumentOutOfRangeError>(bad).paramName(), "index");
  // None of the refused calls may have changed the buffer on its way to the error.
  EXPECT_EQ(contents(b), (Items{"a", "b"}));
}

TEST(CircularBuffer, DequeueOnEmptyRaisesQueueExhausted) {
  Buffer b = holding(2, {"a"});
  b.Dequeue();
  EXPECT_EQ(raised<InvalidOperationError>([&] { b.Dequeue(); }).message(), "queue exhausted");
}

TEST(CircularBuffer, CapacityZeroRefusesInsteadOfDividingByZero) {
  Buffer b(0);
  EXPECT_EQ(b.Capacity(), 0);
  EXPECT_TRUE(contents(b).empty());
  b.Clear();
  EXPECT_THROW(b.Enqueue("a"), InvalidOperationError);
  // Index 0 equals the count and is a valid place to insert, so the error is about the missing
  // room. Reading index 0 below is out of range instead, because there is no item.
  EXPECT_THROW(b.Insert(0, "a"), InvalidOperationError);
  EXPECT_EQ(raised<InvalidOperationError>([&] { b.Dequeue(); }).message(), "queue exhausted");
  EXPECT_THROW((void)b[0], ArgumentOutOfRangeError);
  EXPECT_EQ(b.IndexOf(""), -1);
  // Growing it makes it usable.
  b.setCapacity(2);
  b.Enqueue("a");
  EXPECT_EQ(contents(b), (Items{"a"}));
}

}  // namespace
