#include "domain/loads/series/DiscretizedRandomProcessSeries.h"
#include "interpreter/loads/SeriesArguments.h"

namespace velmora {
namespace {

std::unique_ptr<TimeSeries> readDiscretizedRandomProcess(Arguments& args) {
    DiscretizedRandomProcessSeries::Parameters parameters;
    parameters.mean = args.real("WARNING invalid input: random process mean \n");
    parameters.maxStdv = args.real("WARNING invalid input: random process max stdv \n");
    // Without a reliability domain no tag names a modulating function.
    if (args.more()) {
        args.integer("WARNING invalid modulating function tag. \n");
        args.fail("WARNING modulating function number ", args.previous(), "does not exist...\n");
    }
    return std::make_unique<DiscretizedRandomProcessSeries>(0, parameters);
}

} // namespace

std::span<const SeriesType> randomProcessSeriesTypes() {
    static const SeriesType types[] = {
        {{"DiscretizedRandomProcess"}, readDiscretizedRandomProcess},
    };
    return types;
}

} // namespace velmora
