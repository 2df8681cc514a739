/*
 * Collects, by type, the tags of elements whose parts lose the sensitivity of their history. Two
 * static variables say which record takes the notes and which element they belong to; Recording
 * and Committing set them for a scope and then put the previous value back, so scopes can nest but
 * must end in reverse order.
 */
#include "domain/parameter/HistoryOmissions.h"

namespace velmora {

void HistoryOmissions::nameType(Family family, const std::type_info& type, int classTag,
                                std::string_view word) {
    typeWords.insert_or_assign({family, std::type_index(type), classTag}, std::string(word));
}

void HistoryOmissions::note(Family family, const std::type_info& lawType, int classTag,
                            std::string_view classType) {
    if (!current)
        return;
    const auto word = typeWords.find({family, std::type_index(lawType), classTag});
    const std::string_view type = word != typeWords.end() ? word->second : classType;
    auto entry = current->types.find(type);
    if (entry == current->types.end())
        entry = current->types.emplace(std::string(type), std::set<int>{}).first;
    // A set keeps one entry per element, so four equal parts in element 5 leave a single 5.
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
