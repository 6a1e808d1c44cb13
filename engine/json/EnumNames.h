#pragma once
// Name tables of enums, declared next to each enum without the JSON library. An enum joins in by
// declaring, in its own namespace, a function found by argument-dependent look-up:
//
//   constexpr eng::EnumTable<CandyColor> DescribeEnum(CandyColor) { return {"CandyColor", kMembers}; }
//
// The record reader then reads and writes the enum by member name (or by a declared number).

#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <optional>
#include <type_traits>

namespace eng {

template <class E>
struct EnumMember {
  E value;
  std::string_view name;
};

template <class E>
struct EnumTable {
  std::string_view typeName;
  std::span<const EnumMember<E>> members;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
  { DescribeEnum(e) } -> std::same_as<EnumTable<E>>;
};

template <NamedEnum E>
constexpr EnumTable<E> EnumTableOf() {
  return DescribeEnum(E{});
}

template <NamedEnum E>
constexpr const EnumMember<E>* FindEnumMember(E e) {
  for (const auto& m : EnumTableOf<E>().members)
    if (m.value == e) return &m;
  return nullptr;
}

template <NamedEnum E>
constexpr bool IsDeclared(E e) {
  return FindEnumMember(e) != nullptr;
}

template <NamedEnum E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
  for (const auto& m : EnumTableOf<E>().members)
    if (m.name == name) return m.value;
  return std::nullopt;
}

// The member's name; the number for a value that no member declares (for logs and analytics).
template <NamedEnum E>
std::string NameOf(E e) {
  if (const auto* m = FindEnumMember(e)) return std::string(m->name);
  return std::to_string(static_cast<long long>(e));
}

}  // namespace eng
