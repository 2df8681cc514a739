#pragma once

#include "core/Matrix.h"
#include "core/Vector.h"
#include "reliability/analysis/ReliabilityAnalysis.h"
#include "reliability/responsesurface/PrincipalDirections.h"
#include "reliability/responsesurface/PrincipalGeometry.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

class GradientEvaluator;

/// Tables of the limit-state function over principal planes around a design point: each plane is
/// spanned by a principal direction of largest absolute curvature and the design-point direction.
/// A time-variant problem also gets a table of G2 per plane.
class MultiDimVisPrincPlane final : public ReliabilityAnalysis {
public:
    using ScriptRunner = std::function<int(const std::string& script)>;
    static constexpr int largestNumberOfPlanes = 20;

    /// `ndir` is the number of planes.
    struct Settings : DesignPointInputs {
        int funSurf = 1; ///< 1 tabulates the function; 0, the surface, is not implemented
        int timeVariant = 0;
        double littleDt = 0.001;
    };

    /// Ends the command without a design point.
    MultiDimVisPrincPlane(ReliabilityDomain& reliabilityDomain, Domain& domain,
                          std::shared_ptr<FunctionEvaluator> evaluator,
                          std::shared_ptr<ProbabilityTransformation> transformation,
                          std::shared_ptr<GradientEvaluator> gradientEvaluator,
                          ScriptRunner runScript, Settings settings);

    /// 0 once the tables are written; -1 when the principal directions cannot be found.
    int analyze() override;
    void setGridInfo(const std::optional<Vector>& gridInfo, int count);

    int getNumberOfPlanes() const { return numberOfPlanes; }
    PrincipalPlane& plane(int position) { return *planes[static_cast<std::size_t>(position)]; }

private:
    void createPlanes(int count);

    std::optional<Vector> columnG2;
    double littleDt;
    int timeVariant;
    std::optional<Vector> columnG;
    ScriptRunner runScript;
    Settings settings;
    std::shared_ptr<GradientEvaluator> theGradientEvaluator;
    Vector uStar;
    ReliabilityDomain& theReliabilityDomain;
    ModelAtPoint model;
    std::vector<std::unique_ptr<PrincipalPlane>> planes;
    Matrix rotation;
    int numberOfPlanes;
    int funSurf;
};

} // namespace velmora
