#pragma once

#include "core/Vector.h"
#include "domain/ComponentPtr.h"
#include "domain/loads/Load.h"

namespace velmora {

class Element;

/// A load that an element turns into nodal forces itself. Applying it hands it to the element's
/// `addLoad`, which asks for its type and values with `getData`.
class ElementalLoad : public Load {
public:
    static constexpr ClassFamily family = ClassFamily::ElementalLoad;

    /// The type codes, which are also the class tags, each with the order of its values. Positions
    /// along a beam are fractions of its length.
    struct Type {
        enum : int {
            Beam2dUniform = 3,         ///< wTrans, wAxial
            Beam2dPoint = 4,           ///< Pt, Pa, x
            Beam3dUniform = 5,         ///< wy, wz, wx
            Beam3dPoint = 6,           ///< Py, Pz, N, x
            BrickSelfWeight = 7,       ///< a single 0
            Beam2dTemp = 8,            ///< Ttop1, Tbot1, Ttop2, Tbot2
            Surface = 9,               ///< a single 0
            SelfWeight = 10,           ///< xFactor, yFactor, zFactor
            Beam2dThermalAction = 11,  ///< T1, Y1, ..., T9, Y9
            Beam2dPartialUniform = 12, ///< wTrans, wAxial, aOverL, bOverL
        };
    };

    int getElementTag() const { return eleTag; }

    /// A missing element only warns; the load then does nothing.
    int setDomain(Domain* domain) override;
    int applyLoad(double loadFactor) override;
    virtual int applyLoad(const Vector& loadFactors);

    /// The reference values: the element applies the factor itself.
    virtual const Vector& getData(int& type, double loadFactor) const;
    /// The derivative of the values with respect to the active parameter.
    virtual const Vector& getSensitivityData(int gradNumber) const;

    /// By default a load cannot be sent: -1, with a message that names it and its element.
    int transfer(Transfer& io) override;

protected:
    ElementalLoad(int tag, int classTag, int eleTag, Vector data);

    /// Turns the result of a record into that of `transfer`, with the class's message.
    int checked(const Transfer& io, int result) const;

    int eleTag;
    Vector data;

private:
    ComponentPtr<Element> theElement;
};

} // namespace velmora
