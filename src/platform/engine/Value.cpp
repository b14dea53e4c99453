#include "platform/engine/Value.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/engine/Trace.h"

namespace engine {
namespace {

nlohmann::json toNative(const Value& value) {
  return std::visit(
      [](const auto& v) -> nlohmann::json {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::monostate>) {
          return nullptr;
        } else if constexpr (std::is_same_v<V, ValueList>) {
          nlohmann::json array = nlohmann::json::array();
          for (const auto& item : v) array.push_back(toNative(item));
          return array;
        } else {
          return v;
        }
      },
      value.data);
}

Value fromNative(const nlohmann::json& j) {
  if (j.is_boolean()) return j.get<bool>();
  if (j.is_number_integer()) return j.get<std::int64_t>();
  if (j.is_number()) return j.get<double>();
  if (j.is_string()) return j.get<std::string>();
  if (j.is_array()) {
    ValueList list;
    for (const auto& item : j) list.push_back(fromNative(item));
    return list;
  }
  return {};
}

// JSON writes floats in its own way; use the trace log's shortest round-trip form instead, so
// 0.1 prints as 0.1 and 60.0 as 60.0 (still a float to a JSON reader).
std::string floatText(double d) {
  std::string s = textOf(d);
  if (s.find_first_of(".eEn") == std::string::npos) s += ".0";
  return s;
}

void write(const Value& value, std::string& out) {
  if (auto d = value.get<double>(); d && !std::isfinite(*d)) {
    out += "null";  // JSON has no infinities or NaNs
  } else if (d) {
    out += floatText(*d);
  } else if (auto list = value.get<ValueList>()) {
    out += '[';
    for (std::size_t i = 0; i < list->size(); ++i) {
      if (i) out += ',';
      write((*list)[i], out);
    }
    out += ']';
  } else {
    out += toNative(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }
}

}  // namespace

std::string toJson(const Value& value) {
  std::string out;
  write(value, out);
  return out;
}

std::optional<Value> parseJson(const std::string& text) {
  // Values are converted recursively, so nesting beyond any field's need is refused; what lies
  // deeper is dropped as it is read, so the refusal costs no more than the text.
  bool tooDeep = false;
  auto limitDepth = [&](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
    if (depth >= MaxJsonDepth) tooDeep = true;  // the outermost list is at depth 0
    return !tooDeep;
  };
  auto j = nlohmann::json::parse(text, limitDepth, false);
  if (tooDeep || j.is_discarded() || j.is_object()) return std::nullopt;
  return fromNative(j);
}

}  // namespace engine
