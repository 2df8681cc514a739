#pragma once

#include "material/section/fiber/FiberSection.h"

#include <array>

namespace velmora {

/// Uniaxial fibers that are strained by plane sections: ε = ε0 − y κz + z κy. The deformations
/// begin with ε0 and κz, and in space go on with κy.
class UniaxialFiberSection : public FiberSection<UniaxialMaterial> {
public:
    int setTrialSectionDeformation(const Vector& trialDeformation) override;
    const Matrix& getInitialTangent() const override { return sumInitialTangent(); }

    int getResponse(int responseID, Information& info) override;
    /// Also answers "fiber y z matTag ...".
    int setParameter(Words words, Parameter& parameter) override;

    const Vector& getStressResultantSensitivity(int gradIndex, bool conditional) override;
    const Matrix& getInitialTangentSensitivity(int gradIndex) override;
    int commitSensitivity(const Vector& deformationGradient, int gradIndex,
                          int numGradients) override;

protected:
    enum FiberResponseID { FiberDataResponse = 5, NumFailedResponse = 6 };

    using FiberSection::FiberSection;

    /// P and Mz.
    static const ID& planarCodes();

    void sumFibers() override;
    /// These fill work objects that all sections of one order share.
    Matrix& sumInitialTangent() const;
    Vector& sumForceSensitivity(int gradIndex, bool conditional);
    Matrix& sumInitialTangentSensitivity(int gradIndex);

    /// Answers "fiberData" and "numFailedFiber"; null for another word.
    std::unique_ptr<Response> setSummaryResponse(std::string_view word, VLM_Stream& output);

private:
    /// ε0, κz and κy; the last is 0 in a planar section.
    std::array<double, 3> planeOf(const Vector& sectionDeformation) const;
};

} // namespace velmora
