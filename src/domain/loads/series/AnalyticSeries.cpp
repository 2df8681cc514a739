/*
 * Evaluates load factors that follow a closed formula and passes their few numbers through a
 * channel. A transfer writes or reads all the numbers of a series as one record, and checked turns
 * a failure into a message that names the concrete class.
 */
#include "domain/loads/series/AnalyticSeries.h"

#include "core/channel/Transfer.h"

namespace velmora {

int AnalyticSeries::transfer(Transfer& io) {
    return checked(io, io.vector(getDbTag(), cFactor));
}

int AnalyticSeries::checked(const Transfer& io, int result, const char* receiver) const {
    if (result < 0)
        report(getClassType(), "::", io.pick("sendSelf", receiver), "() - channel failed to ",
               io.pick("send", "receive"), " data\n");
    // The channel's own negative code goes back to the caller unchanged.
    return result;
}

std::unique_ptr<TimeSeries> ConstantSeries::getCopy() const {
    return std::make_unique<ConstantSeries>(*this);
}

void ConstantSeries::Print(VLM_Stream& out, int) {
    out << "Constant Series: factor: " << cFactor << "\n";
}

std::unique_ptr<TimeSeries> LinearSeries::getCopy() const {
    return std::make_unique<LinearSeries>(*this);
}

void LinearSeries::Print(VLM_Stream& out, int) {
    out << "Linear Series: constant factor: " << cFactor << "\n";
}

double IntervalSeries::getFactor(double pseudoTime) const {
    // Both ends belong to the interval: with tStart 2, tFinish 5 and cFactor 3, a rectangular
    // series gives 3 at 2 and at 5, but 0 at 5.01.
    return pseudoTime >= tStart && pseudoTime <= tFinish ? factorInside(pseudoTime) : 0.0;
}

std::unique_ptr<TimeSeries> RectangularSeries::getCopy() const {
    return std::make_unique<RectangularSeries>(*this);
}

void RectangularSeries::Print(VLM_Stream& out, int) {
    out << "Linear Series: constant factor: " << cFactor << "  tStart: " << tStart
        << "  tFinish: " << tFinish << "\n";
}

int RectangularSeries::transfer(Transfer& io) {
    // Replaces the base record instead of adding to it, so cFactor has to be listed here again.
    return checked(io, io.vector(getDbTag(), cFactor, tStart, tFinish));
}

} // namespace velmora
