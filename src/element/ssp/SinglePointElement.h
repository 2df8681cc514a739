#pragma once

#include "core/channel/Transfer.h"
#include "domain/parameter/Parameter.h"
#include "element/QuadratureRule.h"
#include "element/RecordFailure.h"
#include "material/Members.h"
#include "material/nd/NDMaterial.h"

#include <memory>
#include <string_view>

namespace velmora {

/// An element whose one material point, at its centre, answers its responses, and whose initial
/// stiffness is its current one. In a parameter, the numbers of the points of a fully integrated
/// quadrilateral, 1 to 4, all name that material. Its stabilization against the hourglass modes
/// comes from the material's initial tangent, and so its force sensitivity from that tangent's.
template <class Base>
class SinglePointElement : public Base {
public:
    const Matrix& getInitialStiff() const override { return this->getTangentStiff(); }
    /// That of the kinematics and of the stabilization, where both form theirs again.
    bool multiplyStiffnessExactly(std::span<const long double> displacements,
                                  std::span<long double> forces) const override {
        return this->followNodes() &&
               this->kinematics->multiplyStiffness(this->laws, &NDMaterial::getTangent,
                                                   this->getThickness(), this->getNumDOF(),
                                                   displacements, forces) &&
               addStabilizationProduct(displacements, forces);
    }
    /// The stabilisation is not differentiated.
    bool formsInitialStiffSensitivity() const override { return false; }

    bool formsForceSensitivity() const override {
        return Base::formsForceSensitivity() && this->laws[0] &&
               this->laws[0]->givesInitialTangentSensitivity();
    }

    /// A parameter of the material also registers the element, which is told of each new value
    /// after the material, since it may change the initial tangent and so the stabilization. A
    /// change of the material's stage keeps the stabilization of its first stage.
    int setParameter(Words words, Parameter& parameter) override {
        const int numBefore = parameter.getNumObjects();
        const int result = Base::setParameter(words, parameter);
        const bool changesStage = isOneOf(wordAt(words, 0), "materialState", "updateMaterialStage");
        if (result >= 0 && parameter.getNumObjects() > numBefore && !changesStage)
            parameter.addObject(materialChanged, *this);
        return result;
    }
    int updateParameter(int parameterID, Information& info) override {
        if (parameterID != materialChanged)
            return Base::updateParameter(parameterID, info);
        if (this->getDomain())
            formStabilization();
        return 0;
    }
    /// The change of the stabilization is differentiated with the material's initial tangent.
    bool givesSensitivity(int parameterID) const override {
        return parameterID == materialChanged || Base::givesSensitivity(parameterID);
    }

    std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output) override {
        return this->laws[0]->setResponse(words, output);
    }
    int getResponse(int responseID, Information& info) override {
        return this->laws[0]->getResponse(responseID, info);
    }

protected:
    using Base::Base;

    /// The id under which the element hears of a new value of its material's parameter; apart
    /// from those of the element's own quantities.
    static constexpr int materialChanged = 100;

    /// Forms the stabilization from the material's initial tangent, on the geometry at hand.
    virtual void formStabilization() = 0;
    /// The stabilization adds to the kinematics' stiffness.
    bool stiffnessIsKinematic() const override { return false; }
    /// Adds S·u of the stabilization S for sets u of the element's DOFs, one after another, its
    /// amplitudes formed again in extended precision from the nodes' coordinates; false where the
    /// element cannot form them so.
    virtual bool addStabilizationProduct(std::span<const long double> /*u*/,
                                         std::span<long double> /*f*/) const {
        return false;
    }

    /// Forms the stabilization as the element is connected to its nodes, unless a record has just
    /// brought the one it had: a material past its first stage no longer gives the initial tangent
    /// that it was formed from.
    void connectStabilization() {
        if (!stabilizationReceived)
            formStabilization();
        stabilizationReceived = false;
    }
    /// After a record: the connection that follows keeps the stabilization received, and an element
    /// that stays connected to nodes where they were has it already.
    int connectAfterReceipt(const Transfer& io, bool nodesWentBack) {
        if (!io.receiving())
            return 0;
        stabilizationReceived = true;
        const int result = nodesWentBack ? this->connect() : 0;
        if (this->getDomain())
            stabilizationReceived = false;
        return result;
    }

    int materialIndex(std::string_view word) const override {
        return memberIndex(quadrature::gauss2x2, word) < 0 ? -1 : 0;
    }

    /// Set by a received record until the next connection.
    bool stabilizationReceived = false;

    /// The element's tag and its nodes' under the class name.
    void printNodes(VLM_Stream& stream) const {
        stream << this->getClassType() << ", element id:  " << this->getTag()
               << "\n   Connected external nodes:  ";
        for (const int nodeTag : this->externalNodes)
            stream << nodeTag << " ";
    }

    /// Gives the point a copy of the material in the form `type`, or ends the command.
    void copyTheMaterial(const NDMaterial& material, std::string_view type) {
        const char* name = this->getClassType();
        if (!this->copyMaterial(material, type))
            fatalError(name, "::", name, " - failed to get copy of material model\n", name,
                       "::", name, " - failed to allocate material model pointer\n");
    }

    /// The record of the node tags, then the material of the key that an earlier record carried.
    int transferNodesAndMaterial(Transfer& io, const MemberKey& key) {
        constexpr int materialFailure = -3;
        if (const int result = io.id(this->getDbTag(), this->externalNodes); result < 0)
            return this->failure(io).of("ID", result);
        if (!io.recreate(this->laws[0], key))
            return fail(materialFailure, "WARNING ", this->getClassType(), "::recvSelf() - ",
                        this->getTag(), " failed to get a blank Material of type ", key.classTag,
                        "\n");
        if (this->laws[0]->transfer(io) < 0 || !this->suits(this->laws[0].get()))
            return this->failure(io).of("its Material", materialFailure);
        return 0;
    }

    /// Ends the command unless the fluid's bulk modulus is positive and the void ratio above -1.
    void requireStorage(double fluidBulk, double voidRatio) const {
        if (!(fluidBulk > 0) || !(voidRatio > -1))
            fatalError(this->getClassType(), "::", this->getClassType(),
                       " - the fluid bulk modulus must be positive and the void ratio above -1\n");
    }
};

} // namespace velmora
