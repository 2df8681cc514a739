/*
 * Connects the values of a load to parameters: bindValue turns a word into an id, and the other
 * two methods take that id back to reach the entry at id - 1.
 */
#include "domain/loads/elemental/ParametricLoad.h"

#include "domain/parameter/Parameter.h"

namespace velmora {

// Sized from the member, since the argument of the same name may already have been moved from.
ParametricLoad::ParametricLoad(int tag, int classTag, int eleTag, Vector data)
    : ElementalLoad(tag, classTag, eleTag, std::move(data)), sensitivity(this->data.Size()) {}

int ParametricLoad::bindValue(Words words, Parameter& parameter,
                              std::initializer_list<Spellings> names, int resultIfUnknown) {
    int id = 1;
    for (const Spellings& spellings : names) {
        for (const std::string_view spelling : spellings)
            if (wordAt(words, 0) == spelling)
                return id <= data.Size() ? parameter.addObject(id, *this, data(id - 1))
                                         : parameter.addObject(id, *this);
        ++id;
    }
    return resultIfUnknown;
}

int ParametricLoad::updateParameter(int id, Information& info) {
    if (id < 1 || id > data.Size() || !admits(id - 1, info.doubleValue))
        return -1;
    data(id - 1) = info.doubleValue;
    return 0;
}

// Id 0 clears the whole vector; another id adds its 1 without clearing the earlier ones.
int ParametricLoad::activateParameter(int id) {
    if (id == 0)
        sensitivity.Zero();
    else if (id >= 1 && id <= sensitivity.Size())
        sensitivity(id - 1) = 1.0;
    return 0;
}

} // namespace velmora
