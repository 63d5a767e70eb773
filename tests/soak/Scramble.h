#pragma once

#include <algorithm>
#include <iterator>
#include <random>
#include <string>

namespace flonk::soak {

// Damage of its own, which a restart of the game, reseeding the game's numbers, does not repeat.
class Scrambler {
public:
    explicit Scrambler(int seed) : numbers(seed) {}

    // A text damaged in a few places, the way a torn write, a bad disk or a hostile peer would: bytes flipped, cut or
    // repeated, and values swapped for the ones that readers forget.
    std::string operator()(std::string text);

    bool Chance(float odds) { return std::uniform_real_distribution<float>(0, 1)(numbers) < odds; }

private:
    int Int(int min, int max) { return std::uniform_int_distribution<int>(min, max - 1)(numbers); }

    template <class List>
    auto Pick(const List& list) {
        return *std::next(std::begin(list), Int(0, static_cast<int>(std::size(list))));
    }

    std::mt19937 numbers;
};

inline std::string Scrambler::operator()(std::string text) {
    static const char* const tokens[] = {"-1",   "0",       "4294967296", "-2147483649", "1e309", "nan", "null", "true",
                                         "\"\"", "[]",      "{}",         "[",           "}",     ",",   ":",    "\"",
                                         "\\",   "\\u0000", "\\ud800",    "\xff\xfe",    "é",     "\n"};
    for (int change = Int(1, 5); change > 0; --change) {
        const int size = static_cast<int>(text.size());
        const int at = Int(0, size + 1);
        const int length = std::min(Int(1, 16), size - at);
        switch (Int(0, 5)) {
        case 0:
            if (at < size)
                text[at] = static_cast<char>(text[at] ^ (1 << Int(0, 8)));
            break;
        case 1: text.erase(at, std::max(length, 0)); break;
        case 2: text.insert(at, text.substr(at, std::max(length, 0))); break;
        case 3: text.insert(at, Pick(tokens)); break;
        default:
            // A number in the record, swapped for an awkward one.
            if (const std::size_t digit = text.find_first_of("0123456789", at); digit != std::string::npos)
                text.replace(digit, text.find_first_not_of("0123456789.", digit) - digit, Pick(tokens));
        }
    }
    return text;
}

} // namespace flonk::soak
