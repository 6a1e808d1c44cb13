// The reader's scalar overloads; the templates are in Record.h.
#include <cmath>
#include <limits>

#include "engine/json/Record.h"

namespace eng::json {

namespace {
std::int64_t ReadInteger(const Value& v, Context& ctx, std::int64_t min, std::int64_t max, const char* what) {
  if (!v.IsNumber()) ctx.Fail("expected an integer, got " + v.Describe());
  const auto n = v.AsInt64();
  if (!n) {
    const double d = v.AsDouble();
    if (std::isfinite(d) && d != std::trunc(d)) ctx.Fail("expected an integer, got " + v.Describe());
  }
  if (!n || *n < min || *n > max) ctx.Fail(v.Describe() + " is out of range for " + what);
  return *n;
}
}  // namespace

void Read(const Value& v, int& out, Context& ctx) {
  out = static_cast<int>(ReadInteger(v, ctx, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
                                     "a 32-bit integer"));
}

void Read(const Value& v, std::int64_t& out, Context& ctx) {
  out = ReadInteger(v, ctx, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max(),
                    "a 64-bit integer");
}

void Read(const Value& v, float& out, Context& ctx) {
  if (!v.IsNumber()) ctx.Fail("expected a number, got " + v.Describe());
  const double d = v.AsDouble();
  // Everything that rounds to a finite float is one: the shortest text of the largest float
  // ("3.4028235e+38") reads as a double a little above FLT_MAX. Half a unit in the last place past
  // FLT_MAX rounds to infinity.
  constexpr double kFirstPastFloat = 0x1.ffffffp+127;
  if (!std::isfinite(d) || std::fabs(d) >= kFirstPastFloat) ctx.Fail(v.Describe() + " is out of range for a float");
  out = static_cast<float>(d);
}

void Read(const Value& v, double& out, Context& ctx) {
  if (!v.IsNumber()) ctx.Fail("expected a number, got " + v.Describe());
  out = v.AsDouble();
}

void Read(const Value& v, bool& out, Context& ctx) {
  if (!v.IsBool()) ctx.Fail("expected true or false, got " + v.Describe());
  out = v.AsBool();
}

void Read(const Value& v, std::string& out, Context& ctx) {
  if (!v.IsString()) ctx.Fail("expected a text, got " + v.Describe());
  out = std::string(v.AsString());
}

}  // namespace eng::json
