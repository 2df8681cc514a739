// The commands that make random variables and set their start values.

#include "interpreter/reliability/ReliabilityCommands.h"
#include "reliability/Distributions.h"
#include "reliability/transformation/ProbabilityTransformation.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <vector>

namespace velmora {

namespace {

/// The numbers of a text file, or none when it cannot be opened.
std::optional<std::vector<double>> readNumbers(const std::string& name) {
    std::ifstream file(name);
    if (!file)
        return std::nullopt;
    std::vector<double> numbers;
    for (double number; file >> number;)
        numbers.push_back(number);
    return numbers;
}

/// Reads the points of a user-defined distribution, which no class can take yet, and fails.
[[noreturn]] void readUserDefined(Arguments& args, int tag) {
    args.seek(3);
    const std::string_view form = args.word();
    std::vector<double> x, density;
    if (form == "-list") {
        const int pairs = args.remaining() / 2;
        for (int i = 0; i < pairs; ++i) {
            x.push_back(args.real("ERROR: Invalid x point to user-defined random variable.\n"));
            density.push_back(
                args.real("ERROR: Invalid PDF value point to user-defined random variable.\n"));
            args.check(i == 0 || x[i] > x[i - 1],
                       "ERROR: x-points to user-defined random variable must be consequtive!\n");
        }
    } else if (form == "-file") {
        const std::string name(args.word());
        const auto numbers = readNumbers(name);
        args.check(numbers.has_value(), "File ", name, " could not be opened. \n");
        args.check(!numbers->empty(), "ERROR: No entries in the direction file read by ", "\n",
                   "user-defined random variable, number ", tag, "\n");
    } else {
        args.fail("ERROR: Invalid argument to user-defined random variable, number ", tag, "\n");
    }
    args.fail("ERROR: could not create random variable number ", tag, "\n");
}

/// How far the moments of a fitted distribution may lie from those it was fitted to: relative to
/// the standard deviation, and for the mean to the larger of it and the mean's size.
constexpr double fitTolerance = 1e-4;

/// Refuses a variable that the analyses cannot use: one whose mean or standard deviation is not
/// finite, or whose density and distribution function at its mean are no probability, where a
/// parameter overflowed or vanished; and one fitted to a mean and a standard deviation that its
/// parameters do not give back.
void checkMoments(const Arguments& args, const DistributionType& distribution,
                  RandomVariable& variable, bool fitted, double mean, double stdv) {
    const int tag = variable.getTag();
    if (distribution.powerTailShape >= 0) {
        const double k = variable.getParameters()(distribution.powerTailShape);
        for (const auto& [least, moment] : {std::pair{1.0, "mean"}, {2.0, "standard deviation"}})
            args.check(k > least, "ERROR: random variable ", tag, " of type ", distribution.word,
                       " has no ", moment, ": it does not exist for a shape at or below ", least,
                       ", and the shape k is ", k, "\n");
    }
    const double m = variable.getMean(), s = variable.getStdv();
    args.check(std::isfinite(m) && std::isfinite(s) && s > 0, "ERROR: random variable ", tag,
               " of type ", distribution.word, " has a mean of ", m,
               " and a standard deviation of ", s, ", where both must be finite and the deviation ",
               "above 0", "\n");
    if (fitted) {
        const bool meanGiven = std::fabs(m - mean) <= fitTolerance * std::max(std::fabs(mean), s);
        // A distribution that its mean alone fits may go without a standard deviation, but one
        // given must be the one that its parameter gives.
        const bool stdvGiven =
            (!distribution.fitsStdv && stdv == 0.0) || std::fabs(s - stdv) <= fitTolerance * stdv;
        args.check(meanGiven && stdvGiven, "ERROR: random variable ", tag, " of type ",
                   distribution.word, " cannot be fitted to a mean of ", mean,
                   " and a standard deviation of ", stdv, ": its parameters give ", m, " and ", s,
                   "\n");
    }
    // Some probability lies on either side of the mean, and some density at it.
    const double density = variable.getPDFvalue(m), below = variable.getCDFvalue(m),
                 above = variable.getComplementaryCDFvalue(m);
    args.check(std::isfinite(density) && density > 0 && below > 0 && below <= 1 && above > 0 &&
                   above <= 1,
               "ERROR: random variable ", tag, " of type ", distribution.word, " has a density of ",
               density, " and a distribution function of ", below, " at its mean ", m,
               ": its parameters lie beyond what can be computed", "\n");
}

/// Fails where x cannot start a search or a sampling run of the variable: a point outside the
/// values that its distribution takes, where no probability lies below it or none above it, has
/// no image in the standard normal space.
void checkStartValue(const Arguments& args, RandomVariable& variable, double x) {
    const double below = variable.getCDFvalue(x), above = variable.getComplementaryCDFvalue(x);
    args.check(below > 0.0 && above > 0.0, "ERROR: ", args[0], " - random variable ",
               variable.getTag(), " (", variable.getType(), ") cannot start at ", x,
               ", which lies outside the values that it takes: ",
               below > 0.0 ? "none lies above it" : "none lies below it",
               ", so that it has no image in the standard normal space\n");
}

void randomVariableCommand(Arguments& args) {
    args.check(args.size() >= 5, "ERROR: invalid number of arguments to randomVariable command \n");
    const int tag = args.integer("ERROR: invalid input: tag \n");
    const std::string_view type = args.word();

    double mean = 0, stdv = 0;
    std::optional<double> start;
    std::vector<double> parameters;
    // One line names the variable and, where there is one, the word that is no number.
    const auto value = [&](const char* missing, const char* invalid) {
        args.check(args.more(), missing, " for random variable: ", tag, "\n");
        const std::string_view word = args.peek();
        return args.real(invalid, " ", word, " for random variable: ", tag, "\n");
    };
    while (args.more()) {
        const std::string_view option = args.word();
        if (option == "-mean") {
            mean = value("WARNING not enough args, need -mean mean??", "WARNING invalid mean");
        } else if (option == "-stdv") {
            stdv = value("WARNING not enough args, need -stdv stdv??",
                         "WARNING invalid standard deviation");
        } else if (option == "-startPoint") {
            start = value("WARNING not enough args, need -startPoint startPt??",
                          "WARNING invalid starting point");
        } else if (option == "-parameters") {
            args.check(args.more(), "WARNING not enough args, need -parameters param1 ...??",
                       " for random variable: ", tag, "\n");
            while (const std::optional<double> parameter = args.tryReal())
                parameters.push_back(*parameter);
        } else if (type != "userdefined") {
            // The words of a user-defined distribution are read after the options.
            args.skip(-1);
            args.skipUnknown();
        }
    }

    if (type == "userdefined")
        readUserDefined(args, tag);
    const DistributionType* distribution = findDistribution(type);
    args.check(distribution != nullptr, "ERROR: unknown random variable type: ", type,
               " provided. Must be one of \n");
    std::unique_ptr<RandomVariable> variable;
    if (!parameters.empty()) {
        variable = distribution->fromParameters(tag, Vector(std::span<const double>(parameters)));
    } else {
        args.check(distribution->fromMoments != nullptr, distribution->name,
                   " random variable with tag ", tag, " cannot be created with only mean/stdv.\n");
        // Outside its domain a distribution answers not-a-number densities or none at all, which
        // the analyses would take for a point of zero gradient.
        const char* fault = momentsFault(*distribution, mean, stdv);
        args.check(fault == nullptr, "ERROR: random variable ", tag, " of type ", type, " needs ",
                   fault, ", not a mean of ", mean, " and a standard deviation of ", stdv, "\n");
        variable = distribution->fromMoments(tag, mean, stdv);
    }
    if (!parametersInDomain(*distribution, *variable)) {
        std::ostringstream given;
        for (double parameter : variable->getParameters())
            given << " " << parameter;
        args.fail("ERROR: random variable ", tag, " of type ", type, " needs ",
                  distribution->domain, ", and its parameters are", given.str(), "\n");
    }
    checkMoments(args, *distribution, *variable, parameters.empty(), mean, stdv);
    const double startValue = start.value_or(variable->getMean());
    if (start)
        checkStartValue(args, *variable, startValue);
    variable->setStartValue(startValue);
    variable->setCurrentValue(startValue);
    args.check(theReliabilityDomain(args).addRandomVariable(std::move(variable)),
               "ERROR: failed to add random variable to the domain (wrong number of arguments?)\n",
               "random variable: ", tag, "\n");
}

void startPointCommand(Arguments& args) {
    args.require(1, "ERROR: Not enough arguments to theStartPoint. \n");
    ReliabilityDomain& domain = theReliabilityDomain(args);
    const std::string_view kind = args.word();
    if (kind == "Mean") {
        for (RandomVariable& variable : domain.getRandomVariables())
            variable.setStartValue(variable.getMean());
    } else if (kind == "Origin") {
        for (RandomVariable& variable : domain.getRandomVariables())
            checkStartValue(args, variable, 0.0);
        for (RandomVariable& variable : domain.getRandomVariables())
            variable.setStartValue(0.0);
    } else if (kind == "-file") {
        const std::string name(args.peek());
        const auto numbers = readNumbers(name);
        args.check(numbers.has_value(), "File ", name, " could not be opened for startPoint. \n");
        args.check(!numbers->empty(), "ERROR: No entries in the file read by startPoint!\n");
        args.check(static_cast<int>(numbers->size()) == domain.getNumberOfRandomVariables(),
                   "ERROR: Wrong number of entries in the file read by startPoint.\n");
        for (int k = 0; k < domain.getNumberOfRandomVariables(); ++k)
            checkStartValue(args, *domain.getRandomVariablePtrFromIndex(k), (*numbers)[k]);
        for (int k = 0; k < domain.getNumberOfRandomVariables(); ++k)
            domain.getRandomVariablePtrFromIndex(k)->setStartValue((*numbers)[k]);
    } else {
        args.fail("ERROR: Invalid type of start point is given. \n");
    }
    for (args.seek(kind == "-file" ? 3 : 2); args.more();)
        args.skipUnknown(args[0]);
}

/// A realisation of every random variable, from the space of the variables to the standard
/// normal one (toU) or back, as a list or between two files. A failure fails the command.
template <bool toU>
void transformCommand(Arguments& args) {
    const char* from = toU ? "X" : "U";
    const std::string_view name = args[0];
    ReliabilityCommandSet& commands = theCommandSet(args);
    ProbabilityTransformation* transformation = commands.slots().theProbabilityTransformation.get();
    args.check(transformation != nullptr, "Fatal: theProbabilityTransformation does not exist!\n");
    ReliabilityDomain& domain = commands.getReliabilityDomain();
    const int n = domain.getNumberOfRandomVariables();

    // x to u reads the random variables' current values, which the realisation becomes.
    auto transform = [&](const Vector& given) {
        Vector result(n);
        int status = 0;
        if (toU) {
            for (int k = 0; k < n; ++k)
                domain.getRandomVariablePtrFromIndex(k)->setCurrentValue(given(k));
            status = transformation->transform_x_to_u(result);
        } else {
            status = transformation->transform_u_to_x(given, result);
        }
        args.check(status >= 0, name, " -- the realization could not be transformed\n");
        return result;
    };

    if (args.size() == 2) {
        const WordList list =
            args.list(name, " -- error splitting input list of ", from, " realizations\n");
        Arguments items(args.interpreter(), list.words(), 0);
        args.check(items.size() == n, name, " -- num ", from, " realizations not equal to nrv\n");
        Vector given(n);
        for (int k = 0; k < n; ++k)
            given(k) =
                items.real("WARNING problem reading ", from, " realization ", items.peek(), "\n");
        const Vector result = transform(given);
        for (int k = 0; k < n; ++k)
            args.appendResult(tclNumber(result(k)) + " ");
        return;
    }
    std::string fileX = "pointx.out", fileU = "pointu.out";
    for (args.seek(1); args.more();) {
        if (args.accept("-fileX"))
            fileX = std::string(args.word("WARNING ", name, " -- -fileX needs a file name\n"));
        else if (args.accept("-fileU"))
            fileU = std::string(args.word("WARNING ", name, " -- -fileU needs a file name\n"));
        else {
            report("WARNING ", name, " -- unknown option ", args.peek(), " is skipped\n");
            args.skip();
        }
    }
    const std::string& input = toU ? fileX : fileU;
    const auto numbers = readNumbers(input);
    args.check(numbers.has_value(), "warning: no data in file: ", input, "\n");
    args.check(static_cast<int>(numbers->size()) >= n, "file", input,
               " has different size than numRV\n");
    Vector given(n);
    for (int k = 0; k < n; ++k)
        given(k) = (*numbers)[static_cast<std::size_t>(k)];
    const Vector result = transform(given);
    std::ofstream output(toU ? fileU : fileX, std::ios::trunc);
    output.precision(17);
    for (int k = 0; k < n; ++k)
        output << result(k) << "\n";
    args.check(static_cast<bool>(output), name, " -- could not write ", toU ? fileU : fileX, "\n");
}

} // namespace

Commands randomVariableCommands() {
    static const Command commands[] = {
        {"randomVariable", randomVariableCommand},
        {"startPoint", startPointCommand},
        {"transformXtoU", transformCommand<true>},
        {"transformUtoX", transformCommand<false>},
    };
    return commands;
}

} // namespace velmora
