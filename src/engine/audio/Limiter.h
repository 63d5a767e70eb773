#pragma once

#include <algorithm>
#include <cmath>
#include <span>

namespace flonk {

// Turns the mix down for a moment when many sounds fall together, where it would otherwise crackle.
class Limiter {
public:
    void Apply(std::span<float> samples) {
        for (float& sample : samples) {
            loudest = std::max({std::abs(sample), loudest * recovery, ceiling});
            sample *= ceiling / loudest;
        }
    }

private:
    static constexpr float ceiling = 0.95f;
    static constexpr float recovery = 0.99997f; // a sample: a mix that was halved is back within a third of a second

    float loudest = ceiling;
};

} // namespace flonk
