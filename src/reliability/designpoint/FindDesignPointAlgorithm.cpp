/*
 * Gives the optional operations of a design-point search their default bodies, which report that
 * the operation belongs to another kind of search and then return a neutral value. Nothing is
 * thrown and no state changes, so a caller that reads 0 cannot tell from the value alone that the
 * operation is not supported.
 */
#include "reliability/designpoint/FindDesignPointAlgorithm.h"

#include "core/Error.h"

namespace velmora {

namespace {
void newAlgorithmOnly(const char* operation) {
    report("FindDesignPointAlgorithm::", operation, "() - ", "\n",
           " this function is for newalgorithm", "\n");
}
} // namespace

int FindDesignPointAlgorithm::getNumberOfSensAna() {
    newAlgorithmOnly("getNumberOfSensAna");
    return 0;
}
double FindDesignPointAlgorithm::get_check1_init() {
    newAlgorithmOnly("get_check1_init");
    return 0.0;
}
double FindDesignPointAlgorithm::get_check2_init() {
    newAlgorithmOnly("get_check2_init");
    return 0.0;
}
double FindDesignPointAlgorithm::get_check1_conv() {
    newAlgorithmOnly("get_check1_conv");
    return 0.0;
}
double FindDesignPointAlgorithm::get_check2_conv() {
    newAlgorithmOnly("get_check2_conv");
    return 0.0;
}
// The vector is left as it is and the search does not move.
void FindDesignPointAlgorithm::set_u(Vector&) {
    newAlgorithmOnly("set_u");
}
void FindDesignPointAlgorithm::set_x(Vector&) {
    newAlgorithmOnly("set_x");
}
double FindDesignPointAlgorithm::get_beta() {
    newAlgorithmOnly("get_beta");
    return 0.0;
}
// The result is a default-constructed matrix, not one sized to the parameters.
Matrix FindDesignPointAlgorithm::getJacobian_x_u() {
    newAlgorithmOnly("getJacobian_x_u");
    return Matrix();
}

} // namespace velmora
