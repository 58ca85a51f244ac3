#pragma once
// The function values the widgets keep: look and state callbacks, per-frame callbacks and
// press or click handlers. A copy shares the target, so copying one to call it costs no
// allocation, the holder may replace it while it runs, and two copies of one callback can be
// recognised as the same callback.
#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

template <class Signature>
class SharedFunction;

template <class Result, class... Args>
class SharedFunction<Result(Args...)> {
public:
    SharedFunction() = default;
    SharedFunction(std::nullptr_t) {}
    template <class F>
    requires(!std::same_as<std::decay_t<F>, SharedFunction> && !std::same_as<std::decay_t<F>, std::nullptr_t> &&
             std::is_invocable_r_v<Result, F&, Args...>) SharedFunction(F&& f)
        : target_(std::make_shared<const std::function<Result(Args...)>>(std::forward<F>(f))) {}

    explicit operator bool() const { return target_ && *target_; }
    Result operator()(Args... args) const { return (*target_)(std::forward<Args>(args)...); }
    bool sameAs(const SharedFunction& other) const { return target_ == other.target_; }

private:
    std::shared_ptr<const std::function<Result(Args...)>> target_;
};

class cControl;

// Runs on a state change of a widget: true when finished, false to run again on the next drain.
using UiCallback = SharedFunction<bool(cControl&)>;
// Runs once a frame at the start of a widget's update.
using FrameCallback = SharedFunction<void()>;
// A button's press or click handler.
using Handler = SharedFunction<void()>;
