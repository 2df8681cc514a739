#pragma once

#include "domain/loads/ElementalLoad.h"

namespace velmora {

/// An elemental load whose values can be parameters. The id of a value is its position from 1.
class ParametricLoad : public ElementalLoad {
public:
    int updateParameter(int id, Information& info) override;
    int activateParameter(int id) override;
    bool activatesSeveral() const override { return true; }
    const Vector& getSensitivityData(int) const override { return sensitivity; }

protected:
    using Spellings = std::initializer_list<std::string_view>;

    ParametricLoad(int tag, int classTag, int eleTag, Vector data);

    /// Registers the value that the first word names; the names are in the order of the values.
    int bindValue(Words words, Parameter& parameter, std::initializer_list<Spellings> names,
                  int resultIfUnknown = -1);
    /// Whether the load's command would take `value` for the value at `index`; where not, an
    /// update to it is refused by name.
    virtual bool admits(int /*index*/, double /*value*/) const { return true; }

private:
    Vector sensitivity;
};

} // namespace velmora
