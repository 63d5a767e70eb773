/*
 * Stores templates in a map whose entries never move, so pointers from Find survive later
 * registrations.
 */
#include "engine/scene/Templates.h"

#include <map>

#include "engine/base/Reset.h"

namespace flonk::Templates {
namespace {

std::map<std::string, ObjectTemplate, std::less<>> templates;

const OnReset forgetTemplates([] { templates.clear(); });

} // namespace

void Register(ObjectTemplate objectTemplate) {
    // Registering a name again overwrites its entry in place, so earlier pointers see the new
    // template.
    ObjectTemplate& slot = templates[objectTemplate.name];
    slot = std::move(objectTemplate);
}

const ObjectTemplate* Find(std::string_view name) {
    const auto found = templates.find(name);
    return found == templates.end() ? nullptr : &found->second;
}

} // namespace flonk::Templates
