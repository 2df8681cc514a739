/*
 * Decides at each check whether a column still carries its axial force, and what the check reports
 * once it does not. The base class calls beforeCheck, findLimit and updateState in that order;
 * updateState compares force with limit and moves stateFlag from 0 to 1 at failure, then to 2, 3
 * or 4 at later checks. The last intact check is kept so that the failure drift can be
 * interpolated and written out.
 */
#include "material/uniaxial/limitcurve/AxialCurve.h"

#include "core/Error.h"
#include "domain/Domain.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <string>

namespace velmora {

// With tan 65° about 2.1445, a shifted drift of 0.02 gives a capacity of about 19.4 Fsw. Beyond
// about 0.104 the bracket turns negative, so with positive Fsw and Fres the residual force
// governs.
double AxialCurve::findLimit(double drift) {
    double x = drift - parameters.delta;
    if (x <= 0)
        x = 1e-9;
    const double t = std::tan(65 * std::numbers::pi / 180);
    const double capacity = parameters.Fsw * t * ((1 + t * t) / (25 * x) - t);
    return Fres > capacity ? Fres : capacity;
}

std::optional<int> AxialCurve::beforeCheck() {
    ++checks;
    if (parameters.eleRemove == removed)
        return stateFlag;
    unbalance = 0;
    return std::nullopt;
}

void AxialCurve::tell(int failed) {
    if (failed == told)
        return;
    told = failed;
    if (listener)
        listener(measures.eleTag, failed);
}

int AxialCurve::updateState(const Reading& reading, double limit) {
    const double force = reading.force;
    const double deformation = reading.deformation;
    if (stateFlag != 0) {
        if (force < limit)
            return stateFlag = 3;
        unbalance = std::abs(force) - std::abs(limit);
        // Exact equality works here because findLimit returns Fres itself once the capacity has
        // dropped to it.
        return stateFlag = limit == Fres ? 4 : 2;
    }
    tell(0);
    if (force < limit) {
        prevDiff = std::abs(force) - std::abs(limit);
        prevDeform = deformation;
        return 0;
    }
    if (parameters.eleRemove == removeElement) {
        domain->discardElement(measures.eleTag);
        parameters.eleRemove = removed;
        return 0;
    }
    stateFlag = 1;
    unbalance = std::abs(force) - std::abs(limit);
    report("AxialCurve - failure detected at deform = ", deformation, ", force = ", force,
           ",element: ", measures.eleTag, "\n");
    // Where the force excess crosses zero between the last intact check and this one.
    const double span = unbalance - prevDiff;
    // With an excess of -10 at drift 0.02 and 30 at 0.03, this gives (30 * 0.02 + 10 * 0.03) / 40
    // = 0.0225.
    failDeform = span == 0 ? deformation : (unbalance * prevDeform - prevDiff * deformation) / span;
    writeReport(deformation);
    tell(1);
    return stateFlag;
}

void AxialCurve::writeReport(double deformation) const {
    const std::string file = "AxialFailureOfElement" + std::to_string(measures.eleTag) + ".txt";
    char line[128];
    std::snprintf(line, sizeof line, "%d %20.8e  %20.8e  %20.8e\n", checks, prevDeform, failDeform,
                  deformation);
    std::ofstream out(file, std::ios::trunc);
    out << line;
    // Closing flushes the buffer, so a failed write shows up in the test below.
    out.close();
    if (!out)
        report("AxialCurve - could not write ", file.c_str(), "\n");
}

int AxialCurve::revertToStart() {
    stateFlag = 0;
    checks = 0;
    prevDiff = prevDeform = failDeform = 0;
    return 0;
}

void AxialCurve::Print(VLM_Stream& stream, int) {
    stream << "Axial Limit Curve, tag: " << getTag() << "\n";
    stream << "Fsw: " << parameters.Fsw << "\n";
    printWatch(stream);
}

int AxialCurve::setParameter(Words words, Parameter&) {
    if (!words.empty())
        report("WARNING: Could not set parameter in Axial Curve. \n");
    return -1;
}

} // namespace velmora
