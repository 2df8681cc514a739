/*
 * Open collections form a stack: the constructor puts itself on top and the destructor brings back
 * the one below, so they must end in reverse order of their making. The static calls reach only
 * the top one.
 */
#include "domain/StartRefusals.h"

namespace velmora {

StartRefusals::StartRefusals() : outer(open) {
    open = this;
}

StartRefusals::~StartRefusals() {
    open = outer;
}

void StartRefusals::note(std::string_view type, int tag) {
    if (!open)
        return;
    // Indexing makes the entry even when no element is set; repeated refusals add nothing.
    std::set<int>& elements = open->refusals[{std::string(type), tag}];
    if (open->element)
        elements.insert(*open->element);
}

void StartRefusals::setElement(std::optional<int> tag) {
    if (open)
        open->element = tag;
}

std::string StartRefusals::describe(std::string_view prefix) const {
    std::string text;
    for (const auto& [object, elements] : refusals) {
        text.append(prefix).append(object.first).append(" ").append(std::to_string(object.second));
        if (!elements.empty()) {
            text.append(elements.size() > 1 ? " (elements" : " (element");
            for (int tag : elements)
                text.append(" ").append(std::to_string(tag));
            text.append(")");
        }
        text.append(" cannot go back to its start and stays where it is\n");
    }
    return text;
}

} // namespace velmora
