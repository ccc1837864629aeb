/*
 * Draws all numbers from one shared engine, so the order of calls shapes the results.
 */
#include "platform/core/Random.hpp"

#include <random>

namespace hb {
namespace {
std::mt19937& engine() {
    // The fixed seed makes unseeded runs repeat too.
    static std::mt19937 e(12345u);
    return e;
}
} // namespace

void Random::seed(std::uint32_t seed) {
    engine().seed(seed);
}

float Random::value() {
    return std::uniform_real_distribution<float>(0.0f, 1.0f)(engine());
}

float Random::range(float min, float max) {
    return min + (max - min) * value();
}

int Random::range(int min, int max) {
    // An empty range returns min without advancing the engine.
    if (max <= min) {
        return min;
    }
    return std::uniform_int_distribution<int>(min, max - 1)(engine());
}

} // namespace hb
