#pragma once
// Timed routines: C++20 coroutines that wait seconds of scaled game time, a condition, or the
// next frame. They are resumed by the scene once per frame after the update hooks.
//
//   Routine Countdown::run() {
//     co_await wait(1.0f);
//     co_await until([this] { return ready; });
//   }
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

// Every awaited value is trivially destructible: gcc 12 destroys the temporaries of a co_await
// expression twice, so a condition that owns something (a captured shared_ptr or string) would
// be freed twice. The condition itself moves to the heap and the routine adopts it.
struct WaitSeconds { float seconds; };
struct WaitUntil { std::function<bool()>* condition; };
struct WaitFrame {};

inline WaitSeconds wait(float seconds) { return {seconds}; }
// The condition may capture only pointers, references and plain values (e.g. [this]).
template <class Condition>
WaitUntil until(Condition condition) {
  static_assert(std::is_trivially_destructible_v<Condition>,
                "a routine's condition may capture only pointers, references and plain values");
  return {new std::function<bool()>(condition)};
}
inline WaitFrame nextFrame() { return {}; }

class Routine {
 public:
  struct promise_type {
    enum class Waiting { Frame, Seconds, Condition };
    Waiting waiting = Waiting::Frame;
    float secondsLeft = 0;
    std::unique_ptr<std::function<bool()>> condition;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
    std::suspend_always await_transform(WaitSeconds w) {
      waiting = Waiting::Seconds;
      secondsLeft = w.seconds;
      return {};
    }
    std::suspend_always await_transform(WaitUntil w) {
      waiting = Waiting::Condition;
      condition.reset(w.condition);
      return {};
    }
    std::suspend_always await_transform(WaitFrame) {
      waiting = Waiting::Frame;
      return {};
    }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { reset(); }

  bool valid() const { return static_cast<bool>(handle_); }
  bool done() const { return !handle_ || handle_.done(); }
  // Advances the routine by one frame of deltaSeconds; resumes it when its wait is over.
  void tick(float deltaSeconds);
  // Runs it up to its first wait.
  void begin() {
    if (handle_ && !handle_.done()) handle_.resume();
  }

 private:
  void reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// Identifies a started routine, for stopping it.
struct RoutineHandle {
  int id = 0;
};
