// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <initializer_list>
#include <utility>

namespace forms {

// The base of every object that can send an event.
class TObject {
public:
    virtual ~TObject() = default;
};

enum class TMouseButton : uint8_t { mbLeft, mbRight, mbMiddle };

enum class TShiftStateElement : uint8_t {
    ssShift,
    ssAlt,
    ssCtrl,
    ssLeft,
    ssRight,
    ssMiddle,
    ssDouble
};

// What a window system says is held during a press, and whether it is the second of a double
// click.
struct THeldKeys {
    bool Shift = false;
    bool Alt = false;
    bool Ctrl = false;
    bool Left = false;
    bool Right = false;
    bool Middle = false;
    bool Double = false;
};

// The keys and buttons held during an event, and whether it is the second press of a double click.
class TShiftState {
public:
    constexpr TShiftState() = default;
    constexpr TShiftState(std::initializer_list<TShiftStateElement> Elements) {
        for (const auto Element : Elements)
            *this = With(Element);
    }
    constexpr bool Contains(TShiftStateElement Element) const { return (Bits & Bit(Element)) != 0; }
    constexpr TShiftState With(TShiftStateElement Element) const {
        TShiftState Result = *this;
        Result.Bits = static_cast<uint8_t>(Bits | Bit(Element));
        return Result;
    }
    constexpr bool operator==(const TShiftState&) const = default;

    static constexpr TShiftState Held(const THeldKeys& Keys) {
        using enum TShiftStateElement;
        TShiftState Shift;
        for (const auto& [IsHeld, Element] : {std::pair{Keys.Shift, ssShift},
                                              {Keys.Alt, ssAlt},
                                              {Keys.Ctrl, ssCtrl},
                                              {Keys.Left, ssLeft},
                                              {Keys.Right, ssRight},
                                              {Keys.Middle, ssMiddle},
                                              {Keys.Double, ssDouble}})
            if (IsHeld)
                Shift = Shift.With(Element);
        return Shift;
    }

private:
    static constexpr uint8_t Bit(TShiftStateElement Element) {
        return static_cast<uint8_t>(1u << static_cast<unsigned>(Element));
    }
    uint8_t Bits = 0;
};

} // namespace forms
