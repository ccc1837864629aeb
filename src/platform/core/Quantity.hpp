#pragma once

#include <compare>

namespace hb {

// A number in a unit, so that a value in one unit never stands in for one in another: converting is
// a named function, and a ratio of two different units is spelt out where it is meant.
//
//   struct MilesPerHourUnit { static constexpr const char* symbol = "mph"; };
//   using MilesPerHour = Quantity<MilesPerHourUnit>;
//
// A field of a quantity type is a number in data files, shown with its unit's symbol.
template <class UnitTag>
struct Quantity {
    using Unit = UnitTag;

    float value = 0;

    constexpr Quantity() = default;
    constexpr explicit Quantity(float number)
        : value(number) {}

    friend constexpr auto operator<=>(Quantity a, Quantity b) = default;
    friend constexpr Quantity operator+(Quantity a, Quantity b) { return Quantity{a.value + b.value}; }
    friend constexpr Quantity operator-(Quantity a, Quantity b) { return Quantity{a.value - b.value}; }
    friend constexpr Quantity operator*(Quantity a, float factor) { return Quantity{a.value * factor}; }
    friend constexpr Quantity operator*(float factor, Quantity a) { return Quantity{a.value * factor}; }
    // Two quantities of one unit make a plain ratio.
    friend constexpr float operator/(Quantity a, Quantity b) { return a.value / b.value; }
};

} // namespace hb
