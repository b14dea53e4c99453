#pragma once
// What an operation that can fail gives back: its value, or a message that says why it failed.
// Files, decoders, the network, the registry and scripts report failures this way and never
// with an empty object, a flag or an empty error text:
//
//   Result<std::string> readName(const std::filesystem::path& file);
//   Result<void> check(const Header& header) {
//     if (header.version != 2) return Failure("unsupported version " + textOf(header.version));
//     return {};
//   }
//   Result<Document> load(const std::filesystem::path& file) {
//     std::string name = TRY(readName(file));  // a failure returns from load() at once
//     TRY(check(header));
//     ...
//   }
//
// TRY is a statement expression (a GNU extension that g++ and clang both speak), since
// std::expected and its monadic operations are not in g++ 12.

#include <cassert>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

namespace engine {

// The failure side of any result; converts to a Result<T> of every T.
struct Failure {
  explicit Failure(std::string message) : message(std::move(message)) {}
  std::string message;
};

namespace detail {
template <typename T>
concept PointerLike = std::is_pointer_v<T> || requires(const T& p) {
  p.operator->();
};
inline const std::string& noError() {
  static const std::string empty;
  return empty;
}
}  // namespace detail

template <typename T>
class [[nodiscard]] Result {
 public:
  using ResultTag = void;
  template <typename U = T>
  requires(std::is_constructible_v<T, U&&> && !std::is_same_v<std::remove_cvref_t<U>, Result> &&
           !std::is_same_v<std::remove_cvref_t<U>, Failure>) Result(U&& value)
      : value_(std::forward<U>(value)) {}
  Result(Failure failure) : error_(std::move(failure.message)) {}

  bool ok() const { return value_.has_value(); }
  explicit operator bool() const { return ok(); }

  // The value; only of a result that is ok.
  T& value() & { return checked(); }
  const T& value() const& { return const_cast<Result*>(this)->checked(); }
  T take() && { return std::move(checked()); }
  T& operator*() & { return checked(); }
  const T& operator*() const& { return value(); }
  // A result that holds a pointer reaches through it: `clip->frameCount()`.
  auto operator->() const {
    if constexpr (detail::PointerLike<T>)
      return std::to_address(value());
    else
      return &value();
  }

  // Why it failed; empty when it did not.
  const std::string& error() const { return ok() ? detail::noError() : error_; }

 private:
  T& checked() {
    assert(value_ && "the value of a failed Result was asked for; test it first");
    return *value_;
  }

  std::optional<T> value_;
  std::string error_;
};

template <>
class [[nodiscard]] Result<void> {
 public:
  Result() = default;
  Result(Failure failure) : failed_(true), error_(std::move(failure.message)) {}

  bool ok() const { return !failed_; }
  explicit operator bool() const { return ok(); }
  void value() const {}
  void take() && {}
  const std::string& error() const { return error_; }

 private:
  bool failed_ = false;
  std::string error_;
};

// Like std::expected: equal when it holds a value equal to `value`.
template <typename T, typename U>
requires(!requires { typename U::ResultTag; }) bool operator==(const Result<T>& result,
                                                               const U& value) {
  return result.ok() && result.value() == value;
}

}  // namespace engine

// Evaluates a Result; on failure returns the failure from the enclosing function (which returns
// a Result of any type), else gives the value.
#define TRY(...)                                                                  \
  ({                                                                              \
    auto try_result_ = (__VA_ARGS__);                                             \
    if (!try_result_) return ::engine::Failure(std::string(try_result_.error())); \
    std::move(try_result_).take();                                                \
  })
