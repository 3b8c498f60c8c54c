// SPDX-License-Identifier: MIT

#pragma once

#include "construction/number_formats.h"

#include <cfenv>
#include <cstdint>

#if TRIANGLE_EXTENDED_MPFR
#include "construction/mpfr_library.h"
#endif

// The caller's floating-point environment as far as the arithmetic could disturb it: the C
// environment's rounding and flags, and the state of the path it computes on.
struct TEnvironmentSnapshot {
    int Rounding;
    int Flags;
#if TRIANGLE_EXTENDED_MPFR
    mpfr_exp_t MinExponent;
    mpfr_exp_t MaxExponent;
    mpfr_flags_t MpfrFlags;
#else
    uint16_t ControlWord;
    uint16_t StatusWord;
    uint16_t TagWord;
    uint32_t Mxcsr;
#endif

    static TEnvironmentSnapshot Take() {
        TEnvironmentSnapshot Snapshot{};
        Snapshot.Rounding = std::fegetround();
        Snapshot.Flags = std::fetestexcept(FE_ALL_EXCEPT);
#if TRIANGLE_EXTENDED_MPFR
        Snapshot.MinExponent = mpfr_get_emin();
        Snapshot.MaxExponent = mpfr_get_emax();
        Snapshot.MpfrFlags = mpfr_flags_save();
#else
        // FNSTENV's image (number_formats.h); storing it masks every exception, which FLDENV
        // undoes.
        uint16_t Environment[construction::formats::X87EnvironmentSize / 2];
        asm volatile("fnstenv %0\n\tfldenv %0" : "=m"(Environment));
        Snapshot.ControlWord = Environment[0];
        // The condition codes C0 to C3 are left out: any floating-point instruction may rewrite
        // them.
        Snapshot.StatusWord =
            static_cast<uint16_t>(Environment[2] & ~construction::formats::X87ConditionCodes);
        Snapshot.TagWord = Environment[4];
        asm volatile("stmxcsr %0" : "=m"(Snapshot.Mxcsr));
#endif
        return Snapshot;
    }
    bool operator==(const TEnvironmentSnapshot&) const = default;
};
