#pragma once

#include <algorithm>

#include "kit/Stepper.h"

namespace flonk {

// A picture and a name between two arrows. It keeps its height whatever it shows, so that the arrows stay under the
// finger. What the steps lead through is up to its owner.
class ChoiceStepper : public Stepper {
public:
    // The arrows are named after the stem: "flavorIncButton" and "flavorDecButton".
    explicit ChoiceStepper(const std::string& stem, float height = 52);

    // Sets it off as the head of a panel, which chooses what the rows below are about.
    void MakeHeading();

    void Show(const std::string& text, Sprite picture = {}, float rotation = 0);
    void ShowColor(const std::string& color);
    void SetUsable(bool usable);

    ListenerList<int> stepped; // by 1 or -1

private:
    Ref<Image> valueImage;
};

// The index that a step leads to, round the ends of a list.
constexpr int Wrapped(int index, int step, std::size_t count) {
    const int size = static_cast<int>(count);
    return ((index + step) % size + size) % size;
}

// The entry itself if the list holds it, and otherwise the list's first.
template <class List>
std::string ListedOrFirst(const List& list, const std::string& entry) {
    return std::ranges::count(list, entry) > 0 ? entry : list.front();
}

// The entry that a step from this one leads to.
template <class List>
std::string Stepped(const List& list, const std::string& entry, int step) {
    return list[Wrapped(static_cast<int>(std::ranges::find(list, entry) - list.begin()), step, list.size())];
}

} // namespace flonk
