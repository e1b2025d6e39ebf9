// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The scanner's hot loops are built twice on x86-64: for every processor of the family, and for
// those with AVX2 and the bit instructions of the same years (BMI1, BMI2, POPCNT, LZCNT), which
// turn the index walks into a few instructions each. The second is chosen when the processor has
// them; both read the same bytes the same way, and the tests run whichever the machine takes.

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define KORVID_HAS_WIDE_PATH 1
// Builds a function for the processors that have the wide instructions; `flatten` builds what it
// calls into it, so that those calls get them too.
#define KORVID_WIDE_FUNCTION __attribute__((target("avx2,bmi,bmi2,popcnt,lzcnt"), flatten))
#else
#define KORVID_HAS_WIDE_PATH 0
#define KORVID_WIDE_FUNCTION
#endif

namespace korvid {

// Whether this processor has the wide instructions; false where no wide path is built.
bool HasWideInstructions();

} // namespace korvid
