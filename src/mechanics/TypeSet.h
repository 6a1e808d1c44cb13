#pragma once
// A set of kind numbers of one enum (SpecialBlockType, CollectableType or ElementType): what a
// mechanic claims, which of its pieces are complex obstacles, which blocks cover several cells.

#include <bitset>
#include <initializer_list>
#include <type_traits>

class TypeSet {
 public:
  static constexpr int kCapacity = 128;  // above every member number of the game's kind enums

  TypeSet() = default;
  template <class E>
  requires std::is_enum_v<E> TypeSet(std::initializer_list<E> members) {
    for (E e : members) Add(static_cast<int>(e));
  }

  // Every member from `first` to `last`, both included.
  template <class E>
  requires std::is_enum_v<E>
  static TypeSet Span(E first, E last) {
    TypeSet s;
    for (int i = static_cast<int>(first); i <= static_cast<int>(last); ++i) s.Add(i);
    return s;
  }

  TypeSet operator|(const TypeSet& o) const {
    TypeSet s = *this;
    s.bits_ |= o.bits_;
    return s;
  }

  bool Has(int value) const { return value >= 0 && value < kCapacity && bits_.test(static_cast<size_t>(value)); }
  template <class E>
  requires std::is_enum_v<E>
  bool Has(E member) const { return Has(static_cast<int>(member)); }
  bool empty() const { return bits_.none(); }
  bool operator==(const TypeSet&) const = default;

 private:
  void Add(int value) {
    if (value >= 0 && value < kCapacity) bits_.set(static_cast<size_t>(value));
  }
  std::bitset<kCapacity> bits_;
};
