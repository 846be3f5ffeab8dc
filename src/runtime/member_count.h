#pragma once
// The number of members of an aggregate, found at compile time by how many
// initialisers its braces take. Lets a list of a record's members be checked
// against the record, so that a member added to the record and not to the
// list breaks the build.
#include <cstddef>
#include <utility>

namespace tess {
namespace member_count_detail {

// Converts to any member type; only ever named in unevaluated checks.
struct AnyMember {
  template <class T>
  operator T() const;  // NOLINT: implicit on purpose
};

template <std::size_t>
using AnyMemberAt = AnyMember;

template <class T, std::size_t... I>
constexpr bool takes(std::index_sequence<I...>) {
  return requires { T{AnyMemberAt<I>{}...}; };
}

}  // namespace member_count_detail

template <class T, std::size_t N = 0>
constexpr std::size_t member_count() {
  if constexpr (member_count_detail::takes<T>(std::make_index_sequence<N + 1>{}))
    return member_count<T, N + 1>();
  else
    return N;
}

}  // namespace tess
