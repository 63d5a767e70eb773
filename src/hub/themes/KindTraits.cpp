/*
 * Keeps a run-time list of item kinds with their traits, filled through RecordItemKind and read by
 * flavour or as a whole.
 */
#include "hub/themes/KindTraits.h"

#include <algorithm>

#include "engine/base/Reset.h"

namespace flonk {
namespace {

std::vector<RegisteredItemKind> registeredKinds;

const OnReset forgetKinds([] { registeredKinds.clear(); });

} // namespace

// The span is a view of the live list, so recording a new kind or clearing the list can invalidate
// it.
std::span<const RegisteredItemKind> RegisteredItemKinds() {
    return registeredKinds;
}

void RecordItemKind(const std::string& flavor, const KindTraits& traits) {
    const auto known = std::ranges::find(registeredKinds, flavor, &RegisteredItemKind::flavor);
    // Recording a known flavour again replaces its traits but keeps its place in the order.
    if (known != registeredKinds.end())
        known->traits = traits;
    else
        registeredKinds.push_back({flavor, traits});
}

const KindTraits& TraitsOf(std::string_view flavor) {
    // One shared default lets an unknown flavour return a reference that outlives the call.
    static const KindTraits none;
    const auto known = std::ranges::find(registeredKinds, flavor, &RegisteredItemKind::flavor);
    return known != registeredKinds.end() ? known->traits : none;
}

std::string CombinesAs(const std::string& flavor) {
    const std::string_view standIn = TraitsOf(flavor).combinesAs;
    return standIn.empty() ? flavor : std::string(standIn);
}

std::vector<std::string> ColoredZapItems() {
    std::vector<std::string> flavors;
    for (const RegisteredItemKind& kind : registeredKinds)
        if (kind.traits.isZapItem && kind.traits.hasColor)
            flavors.push_back(kind.flavor);
    return flavors;
}

} // namespace flonk
