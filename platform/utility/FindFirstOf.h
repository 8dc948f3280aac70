#pragma once

#include <algorithm>
#include <bit>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

/// The first unit from `from` on that equals one of `wanted`, or `end` when there is none; for the bytes or
/// the UTF-16 units of a large text. It looks at 16 bytes at a time: a search for each character apart would
/// stop at every one of the others, and one character at a time takes several times as long.
template <class Unit, class... Wanted>
const Unit* FindFirstOf(const Unit* from, const Unit* end, Wanted... wanted) {
    static_assert(sizeof(Unit) == 1 || sizeof(Unit) == 2);
#ifdef __SSE2__
    constexpr std::ptrdiff_t Step = sizeof(__m128i) / sizeof(Unit);
    const auto same = [](__m128i units, __m128i unit) {
        if constexpr (sizeof(Unit) == 1)
            return _mm_cmpeq_epi8(units, unit);
        else
            return _mm_cmpeq_epi16(units, unit);
    };
    const auto spread = [](Unit unit) {
        if constexpr (sizeof(Unit) == 1)
            return _mm_set1_epi8(static_cast<char>(unit));
        else
            return _mm_set1_epi16(static_cast<short>(unit));
    };
    const __m128i patterns[] = {spread(static_cast<Unit>(wanted))...};
    for (; end - from >= Step; from += Step) {
        const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
        __m128i found = _mm_setzero_si128();
        for (const __m128i pattern : patterns)
            found = _mm_or_si128(found, same(units, pattern));
        if (const auto mask = static_cast<unsigned>(_mm_movemask_epi8(found)))
            return from + std::countr_zero(mask) / sizeof(Unit);
    }
#endif
    return std::find_if(from, end, [&](Unit unit) { return ((unit == static_cast<Unit>(wanted)) || ...); });
}
