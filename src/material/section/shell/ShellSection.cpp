/*
 * Provides the storage that plate and shell sections share: constant code lists chosen by order,
 * and static work objects zeroed at each request, which a later request may overwrite.
 */
#include "material/section/shell/ShellSection.h"

#include "core/ID.h"
#include "core/numeric/WorkArea.h"

namespace velmora {

const ID& ShellSection::getType() const {
    static const ID plateCodes(plateOrder);
    static const ID shellCodes(shellOrder);
    return getOrder() == plateOrder ? plateCodes : shellCodes;
}

Vector& ShellSection::workForce() const {
    static WorkArea<Vector> forces;
    return forces.zeroed(getOrder());
}

Matrix& ShellSection::workTangent() const {
    static WorkArea<Matrix> tangents;
    return tangents.zeroed(getOrder());
}

} // namespace velmora
