/*
 * Holds a colour as four floats, opaque white unless set, with ready-made constants and a blend.
 */
#pragma once

namespace hb {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }

    // Compares the floats exactly, with no tolerance: yellow() is not equal to {1, 1, 0, 1}.
    friend bool operator==(const Color&, const Color&) = default;
};

Color lerp(Color a, Color b, float t); // t clamped to 0..1

} // namespace hb
