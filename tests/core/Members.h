// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The members of the game's records, counted and visited without naming them: the compiler
// sees each record, so a member added to one is counted and visited with no list to update.

#include <cstddef>
#include <type_traits>
#include <utility>

namespace canopia::test {

// How many members an aggregate has: the most initializers it takes in braces, each a value
// that converts to any type.
struct AnyMember {
    // Because the conversion is a template, one AnyMember fits whatever type each member has, so a
    // braced list of them is well formed exactly when the record has at least that many members.
    template <class T>
    operator T() const;   // only ever named, never called
};
// The alias ignores its index, so a pack of indices expands into as many AnyMember values as there
// are indices.
template <size_t>
using Any = AnyMember;

// True when T can be brace-initialized from one AnyMember per index; the requires expression
// checks this at compile time without building a T.
template <class T, size_t... I>
constexpr bool takesInitializers(std::index_sequence<I...>) {
    return requires { T{Any<I>{}...}; };
}
// Counts up from N. For a 3-member record, lists of 1, 2 and 3 values are accepted and the list of
// 4 fails, so 3 is returned; each step is one more instantiation.
template <class T, size_t N = 0>
constexpr size_t memberCount() {
    // The brace test counts members only for an aggregate; a class with constructors would answer
    // by its constructors instead.
    static_assert(std::is_aggregate_v<T>, "the count needs an aggregate");
    // if constexpr keeps the recursive call from being instantiated once a list fails, which ends
    // the recursion.
    if constexpr (!takesInitializers<T>(std::make_index_sequence<N + 1>{})) return N;
    else return memberCount<T, N + 1>();
}

// f is taken by reference, so any state it keeps carries from one member to the next.
template <class F, class... M>
void visitEach(F& f, M&... members) {
    // The comma fold runs left to right, so f sees the members in declaration order, and the
    // pre-increment gives them places 1, 2, 3 and so on.
    size_t place = 0;
    (f(members, ++place), ...);
}

// Calls f(member, place) for each member of a record without bases, in order, place counted
// from 1, through a structured binding of as many names as memberCount finds.
template <class T, class F>
void eachMember(T& record, F&& f) {
    // remove_const_t lets a const record be counted by its plain type; the binding below then
    // yields const references.
    constexpr size_t n = memberCount<std::remove_const_t<T>>();
    // A count of 0 or above 32 has no branch below, so it is stopped here with a message instead
    // of compiling to a call that visits nothing.
    static_assert(n >= 1 && n <= 32, "a record with more members than eachMember binds");
    // Each branch binds exactly n names, since a structured binding must name every member. Only
    // the branch matching n is instantiated, so the others never try to bind this record.
    if constexpr (n == 1) {
        // auto& binds references, so f can change the record's members in place.
        auto& [a1] = record;
        visitEach(f, a1);
    }
    else if constexpr (n == 2) {
        auto& [a1, a2] = record;
        visitEach(f, a1, a2);
    }
    else if constexpr (n == 3) {
        auto& [a1, a2, a3] = record;
        visitEach(f, a1, a2, a3);
    }
    else if constexpr (n == 4) {
        auto& [a1, a2, a3, a4] = record;
        visitEach(f, a1, a2, a3, a4);
    }
    else if constexpr (n == 5) {
        auto& [a1, a2, a3, a4, a5] = record;
        visitEach(f, a1, a2, a3, a4, a5);
    }
    else if constexpr (n == 6) {
        auto& [a1, a2, a3, a4, a5, a6] = record;
        visitEach(f, a1, a2, a3, a4, a5, a6);
    }
    else if constexpr (n == 7) {
        auto& [a1, a2, a3, a4, a5, a6, a7] = record;
        visitEach(f, a1, a2, a3, a4, a5, a6, a7);
    }
    else if constexpr (n == 8) {
        auto& [a1, a2, a3, a4, a5, a6, a7, a8] = record;
        visitEach(f, a1, a2, a3, a4, a5, a6, a7, a8);
    }
    else if constexpr (n == 9) {
        auto& [a1, a2, a3, a4, a5, a6, a7, a8, a9] = record;
        visitEach(f, a1, a2, a3, a4, a5, a6, a7, a8, a9);
    }
    else if constexpr (n == 10) {
        auto& [a1, a2, a3, a4, a5, a6, a7, a8, a9, a10] = record;
        visitEach(f, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10);
    }
    else if constexpr (n == 11) {
        auto& [a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11] = record;
        visitEach(f, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11);
    }
    else if constexpr (n == 12) {
        auto& [a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12] = record;
        visitEach(f, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12);
    }
    else if constexpr (n == 13) {
        auto& [a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13] = record;
        visitEach(f, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13);
    }
    else if constexpr (n == 14) {
        auto& [a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14] = record;
        visitEach(f, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14);
    }
    else if constexpr (n == 15) {
        auto& [a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15] = record;
        visitEach(f, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15);
    }
    else if constexpr (n == 16) {
        auto& [a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16] = record;
        visitEach(f, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16);
    }
    else if constexpr (n == 17) {
        auto& [a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17] = record;
        visitEach(f, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17);
    }
    else if constexpr (n == 18) {
        auto& [a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18] = record;
        visitEach(f, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18);
    }
    else if constexpr (n == 19) {
        auto& [a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19] = record;
        visitEach(f, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19);
    }
    else if constexpr (n == 20) {
        auto& [a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20] = record;
        visitEach(f, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20);
    }
    else if constexpr (n == 21) {
        auto& [a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20, a21] = record;
        visitEach(f, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20, a21);
    }
    else if constexpr (n == 22) {
        auto& [a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20, a21, a22] = record;
        visitEach(f, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20, a21, a22);
    }
    else if constexpr (n == 23) {
        auto& [a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20, a21, a22, a23] = record;
        visitEach(f, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20, a21, a22, a23);
    }
    else if constexpr (n == 24) {
        auto& [a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20, a21, a22, a23, a24] = record;
        visitEach(f, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20, a21, a22, a23, a24);
    }
    else if constexpr (n == 25) {
        auto& [a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20, a21, a22, a23, a24, a25] = record;
        visitEach(f, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20, a21, a22, a23, a24, a25);
    }
    else if constexpr (n == 26) {
        auto& [a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20, a21, a22, a23, a24, a25, a26] = record;
        visitEach(f, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20, a21, a22, a23, a24, a25, a26);
    }
    else if constexpr (n == 27) {
        auto& [a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20, a21, a22, a23, a24, a25, a26, a27] = record;
        visitEach(f, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20, a21, a22, a23, a24, a25, a26, a27);
    }
    else if constexpr (n == 28) {
        auto& [a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20, a21, a22, a23, a24, a25, a26, a27, a28] = record;
        visitEach(f, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20, a21, a22, a23, a24, a25, a26, a27, a28);
    }
    else if constexpr (n == 29) {
        auto& [a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20, a21, a22, a23, a24, a25, a26, a27, a28, a29] = record;
        visitEach(f, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20, a21, a22, a23, a24, a25, a26, a27, a28, a29);
    }
    else if constexpr (n == 30) {
        auto& [a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20, a21, a22, a23, a24, a25, a26, a27, a28, a29, a30] = record;
        visitEach(f, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20, a21, a22, a23, a24, a25, a26, a27, a28, a29, a30);
    }
    else if constexpr (n == 31) {
        auto& [a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20, a21, a22, a23, a24, a25, a26, a27, a28, a29, a30, a31] = record;
        visitEach(f, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20, a21, a22, a23, a24, a25, a26, a27, a28, a29, a30, a31);
    }
    else if constexpr (n == 32) {
        // The largest branch; a record with more than 32 members needs a further branch and a
        // higher limit in the static_assert above.
        auto& [a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20, a21, a22, a23, a24, a25, a26, a27, a28, a29, a30, a31, a32] = record;
        visitEach(f, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20, a21, a22, a23, a24, a25, a26, a27, a28, a29, a30, a31, a32);
    }
}

} // namespace canopia::test
