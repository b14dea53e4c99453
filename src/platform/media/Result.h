#pragma once
// What a media loader gives back: the loaded object, or the reason it could not be loaded.
// Loaders never hand out an empty object in place of a failure.

#include <memory>
#include <string>
#include <utility>

namespace engine {

template <typename T>
class Result {
 public:
  Result(std::shared_ptr<T> value) : value_(std::move(value)) {}
  static Result failure(std::string error) {
    Result r(nullptr);
    r.error_ = std::move(error);
    return r;
  }

  explicit operator bool() const { return value_ != nullptr; }
  const std::shared_ptr<T>& value() const { return value_; }
  T* operator->() const { return value_.get(); }
  // Empty on success.
  const std::string& error() const { return error_; }

 private:
  std::shared_ptr<T> value_;
  std::string error_;
};

}  // namespace engine
