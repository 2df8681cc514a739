#pragma once

#include "core/ActiveParameters.h"
#include "core/ID.h"
#include "material/section/SectionForceDeformation.h"

#include <vector>

namespace velmora {

/// The constants of the elastic frame sections; each class uses those that it names.
struct ElasticSectionProperties {
    double E = 0;
    double A = 0;
    double Iz = 0;
    double Iy = 0;
    double G = 0;
    double J = 0;      ///< torsion constant; in a warping section, the warping constant
    double alphaY = 0; ///< shear area over A
    double alphaZ = 0;
    double B = 0;  ///< couples shear and warping shear
    double C = 0;  ///< warping shear area
    double d = 0;  ///< outer diameter of a tube
    double tw = 0; ///< its wall thickness
};

/// A linear-elastic beam section with one rigidity for each of its codes: EA, EI, αGA, GJ. A class
/// of this family is little more than its `Description`.
class ElasticFrameSection : public SectionForceDeformation {
public:
    using Properties = ElasticSectionProperties;

    const char* getClassType() const override { return description.classType; }
    const ID& getType() const override { return description.codes; }
    int getOrder() const override { return description.codes.Size(); }

    int setTrialSectionDeformation(const Vector& trialDeformation) override;
    const Vector& getSectionDeformation() const override { return deformation; }
    const Vector& getStressResultant() const override;
    const Matrix& getSectionTangent() const override;
    const Matrix& getInitialTangent() const override { return getSectionTangent(); }
    const Matrix& getSectionFlexibility() const override;
    const Matrix& getInitialFlexibility() const override { return getSectionFlexibility(); }

    int commitState() override { return 0; }
    int revertToLastCommit() override { return 0; }
    int revertToStart() override { return 0; }

    int setParameter(Words words, Parameter& parameter) override;
    int updateParameter(int parameterID, Information& info) override;
    int activateParameter(int parameterID) override;
    bool activatesSeveral() const override { return true; }
    bool givesSensitivity(int) const override { return true; }
    bool differentiatesInitialTangent(int) const override { return true; }
    const Vector& getStressResultantSensitivity(int gradIndex, bool conditional) override;
    const Matrix& getSectionTangentSensitivity(int gradIndex) override;
    const Matrix& getInitialTangentSensitivity(int gradIndex) override;
    int commitSensitivity(const Vector&, int, int) override { return 0; }

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

protected:
    struct Property {
        const char* name;
        double Properties::*field;
        int parameterID;
    };

    struct Description {
        const char* classType;
        ID codes;
        std::vector<Property> properties; ///< in the order of the record and of `Print`
        bool printsAligned = false;       ///< and prints nothing with flag 2
        bool hasTangentSensitivity = false;
    };

    ElasticFrameSection(int tag, int classTag, const Description& description,
                        const Properties& properties);

    /// The diagonal entry of the tangent for a section code.
    virtual double rigidity(int code) const { return rigidityOf(properties, code); }
    /// Its derivative with respect to the active parameter.
    virtual double rigiditySensitivity(int code) const;
    static double rigidityOf(const Properties& properties, int code);
    /// The derivative of the whole tangent with respect to the active parameter.
    virtual Matrix& tangentSensitivity() const;
    /// The derivative of a property with respect to the active parameter: 1 or 0.
    double rateOf(double Properties::*field) const {
        for (const int id : activeParameter)
            if (const Property* active = findProperty(id); active && active->field == field)
                return 1;
        return 0;
    }

    Matrix& diagonalTangent() const;
    Matrix& diagonalFlexibility() const;

    /// Warns of each property that is not positive; the section is used all the same.
    void warnOfNonPositive(const char* lineEnd) const;
    void warnIfNonPositive(const char* name, double value, const char* lineEnd) const;
    /// The record: the tag, the properties, then `state`.
    int transferWith(Transfer& io, std::span<double> state);

    Properties properties;
    Vector deformation;
    ActiveParameters activeParameter;

private:
    const Property* findProperty(int parameterID) const;

    const Description& description;
};

} // namespace velmora
