#include "domain/parameter/HistoryOmissions.h"

namespace velmora {

void HistoryOmissions::note(std::string_view type) {
    if (!current)
        return;
    auto entry = current->types.find(type);
    if (entry == current->types.end())
        entry = current->types.emplace(std::string(type), std::set<int>{}).first;
    entry->second.insert(currentElement);
}

HistoryOmissions::Recording::Recording(HistoryOmissions& record) : previous(current) {
    current = &record;
}

HistoryOmissions::Recording::~Recording() {
    current = previous;
}

HistoryOmissions::Committing::Committing(int elementTag) : previous(currentElement) {
    currentElement = elementTag;
}

HistoryOmissions::Committing::~Committing() {
    currentElement = previous;
}

} // namespace velmora
