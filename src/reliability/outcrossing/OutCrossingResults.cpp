/*
 * Keeps one record of design-point results for each pair of limit-state function and fragility
 * level, prints records as table rows and saves them in a binary file. Setters reach a record
 * through a checked, 1-based index. The file holds four counts, then each scalar field as a column
 * over all points, then the four vectors point by point. Writing everything, replacing one point
 * and reading back all rely on the same two field tables and the same byte sizes, so a layout
 * change must be made in all of them together.
 */
#include "reliability/outcrossing/OutCrossingResults.h"

#include "core/Error.h"

#include <array>
#include <bit>
#include <cstdint>
#include <filesystem>
#include <iomanip>
#include <system_error>

namespace velmora {

namespace {

// Given to the result time by reset, so a point whose time has not been set since then shows a
// value far beyond an ordinary analysis time.
constexpr double unsetTime = 1.0e10;

// Shifting the value out byte by byte fixes the order in the file whatever the machine's own
// order: 258 becomes 02 01 00 00. The unsigned copy makes negative values plain bit patterns, so
// -1 is four bytes of ff.
void putInt(std::string& bytes, int value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<char>((bits >> shift) & 0xffU));
}

// Stores the exact bit pattern, so a value is read back without rounding.
void putDouble(std::string& bytes, double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    for (int shift = 0; shift < 64; shift += 8)
        bytes.push_back(static_cast<char>((bits >> shift) & 0xffU));
}

/// Reads little-endian values from a buffer that has been checked to be long enough.
struct ByteReader {
    const std::string& bytes;
    std::size_t at = 0;

    // Takes the next size bytes, at most 8, lowest first, and moves the position on. There is no
    // bounds check here. The step through unsigned char matters: a byte of 0x80 or more could
    // otherwise be sign-extended and set all the higher bits.
    std::uint64_t next(int size) {
        std::uint64_t bits = 0;
        for (int i = 0; i < size; ++i)
            bits |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[at++])) << (8 * i);
        return bits;
    }
    int integer() { return static_cast<int>(static_cast<std::uint32_t>(next(4))); }
    double real() { return std::bit_cast<double>(next(8)); }
};

} // namespace

// The order of the entries is the order of the columns in the file. Six integers take 24 bytes a
// point and the seven doubles below take 56, together the 80 used in the size and offset formulas.
// Adding, removing or moving an entry changes the format. The two initial check values are in
// neither table, so they are not saved.
const std::array<int OutCrossingResults::Point::*, 6> OutCrossingResults::intFields{
    &Point::numSteps,      &Point::Lsf,          &Point::numAna,
    &Point::numAnaIncSens, &Point::numLinSearch, &Point::iresult};
const std::array<double OutCrossingResults::Point::*, 7> OutCrossingResults::doubleFields{
    &Point::thresholdVal, &Point::betaPoints, &Point::pfPoints,  &Point::nuPoints,
    &Point::resTime,      &Point::check1Conv, &Point::check2Conv};

OutCrossingResults::OutCrossingResults(int numLsf, int numFragility, int numRV,
                                       std::optional<std::string> fileName, bool printFlag)
    : numPoints(numLsf * numFragility), numLsf(numLsf), numFragility(numFragility), numRV(numRV),
      binaryFileName(fileName ? std::move(*fileName) : std::string("designpoints.bin")),
      printFlag(printFlag) {
    // The text log is opened, and an earlier one emptied, only when printing was asked for.
    if (printFlag) {
        output.open("OutCrossingResults.txt", std::ios::trunc);
        output << "\n"
               << "OutCrossingResults::OutCrossingResults\n"
               << "\n"
               << "numPoints " << numPoints << "\n"
               << "numRV " << numRV << "\n";
        output.flush();
    }
    allocate();
}

// Replaces every record with a fresh one, so earlier results are lost. It reads numPoints and
// numRV, which must be set before the call. The vectors get their full length here because the
// setters and the file code count on numRV entries.
void OutCrossingResults::allocate() {
    points.assign(static_cast<std::size_t>(numPoints), Point{});
    for (Point& p : points)
        for (Vector* vector : {&p.xDesPoints, &p.uDesPoints, &p.alphaPoints, &p.hfuncs})
            *vector = Vector(numRV);
}

void OutCrossingResults::reset(int lsfs, int levels, int rvs) {
    // Counts that differ from the stored ones are reported and then adopted, not refused. The new
    // counts are set first because allocate sizes the records from them.
    if (lsfs != numLsf || levels != numFragility || lsfs * levels != numPoints || rvs != numRV) {
        report("!!!!!Warning!!!!!\n", "Inconsistent numbers for theOutCrossingResults \n",
               "passednumLsf ", lsfs, "numLsf ", numLsf, "\n", "passednumFrag ", levels,
               "numFragility ", numFragility, "\n", "passednumPoints ", lsfs * levels, "numPoints ",
               numPoints, "\n", "passednumRV", rvs, "numRV ", numRV, "\n");
        numLsf = lsfs;
        numFragility = levels;
        numPoints = lsfs * levels;
        numRV = rvs;
        allocate();
    }
    // Clears the records in both cases, whether newly made or kept; the vectors are zeroed in
    // place and keep their length.
    for (Point& p : points) {
        p.numSteps = p.Lsf = p.numAna = p.numAnaIncSens = p.numLinSearch = p.iresult = 0;
        p.thresholdVal = p.betaPoints = p.pfPoints = p.nuPoints = 0.0;
        p.check1Conv = p.check2Conv = p.check1Init = p.check2Init = 0.0;
        p.resTime = unsetTime;
        for (Vector* vector : {&p.xDesPoints, &p.uDesPoints, &p.alphaPoints, &p.hfuncs})
            vector->Zero();
    }
}

// Indices run from 1 to numPoints, and the record sits one place lower in the array. The index
// below relies on fatalError not coming back: for k = 0 the subtraction would turn into a huge
// unsigned number.
OutCrossingResults::Point& OutCrossingResults::checked(int k, const char* what,
                                                       const char* setter) {
    if (k < 1 || k > numPoints)
        fatalError(what, "OutCrossingResults::", setter, "\n", "indicator ", k, "\n");
    return points[static_cast<std::size_t>(k - 1)];
}

// For vectors the length must also equal numRV. A shorter one would make the file writers, which
// take numRV entries from each vector, read past its end, and a longer one would be cut.
OutCrossingResults::Point& OutCrossingResults::checked(int k, const Vector& value, const char* what,
                                                       const char* setter) {
    if (k < 1 || k > numPoints || value.Size() != numRV)
        fatalError(what, "OutCrossingResults::", setter, "\n", "indicator ", k, "\n",
                   "size of vector ", value.Size(), "\n");
    return points[static_cast<std::size_t>(k - 1)];
}

// This and the setters after it pass their own message and name to checked, so a bad index is
// reported with the field concerned. They change memory only; the file follows when one of the
// write methods is called.
void OutCrossingResults::setLsf(int k, int value) {
    checked(k, "Fail to put number in Lsf\n", "setLsf").Lsf = value;
}
void OutCrossingResults::setnumAna(int k, int value) {
    checked(k, "Fail to put number in numnAna\n", "setnumAna").numAna = value;
}
void OutCrossingResults::setnumAnaIncSens(int k, int value) {
    checked(k, "Fail to put number in numAnaIncSens\n", "setnumAnaIncSens").numAnaIncSens = value;
}
void OutCrossingResults::setnumLinSearch(int k, int value) {
    checked(k, "Fail to put number in numLinSearch\n", "setnumLinSearch").numLinSearch = value;
}
void OutCrossingResults::setnumSteps(int k, int value) {
    checked(k, "Fail to put number in numSteps\n", "setnumSteps").numSteps = value;
}
void OutCrossingResults::setiresult(int k, int value) {
    checked(k, "Fail to put number in iresult\n", "setiresult").iresult = value;
}
void OutCrossingResults::setDesPoints(int k, const Vector& value) {
    checked(k, value, "Fail to put vector in DesPoints\n", "setDesPoints").xDesPoints = value;
}
void OutCrossingResults::setuDesPoints(int k, const Vector& value) {
    checked(k, value, "Fail to put vector in uDesPoints\n", "setuDesPoints").uDesPoints = value;
}
void OutCrossingResults::setDesAlpha(int k, const Vector& value) {
    checked(k, value, "Fail to put vector in DesAlpha\n", "setDesAlpha").alphaPoints = value;
}
void OutCrossingResults::setHfunc(int k, const Vector& value) {
    checked(k, value, "Fail to put vector in hfuncs\n", "setHfunc").hfuncs = value;
}
void OutCrossingResults::setThresholdVal(int k, double value) {
    checked(k, "Fail to put value in setThresholdVal\n", "setThresholdVal").thresholdVal = value;
}
void OutCrossingResults::setbeta(int k, double value) {
    checked(k, "Fail to put value in setbeta\n", "setbeta").betaPoints = value;
}
void OutCrossingResults::setpf(int k, double value) {
    checked(k, "Fail to put value in setpf\n", "setpf").pfPoints = value;
}
void OutCrossingResults::setnu(int k, double value) {
    checked(k, "Fail to put value in setnu\n", "setnu").nuPoints = value;
}
void OutCrossingResults::setTime(int k, double value) {
    checked(k, "Fail to put value in setTime\n", "setTime").resTime = value;
}
void OutCrossingResults::setCheck1Conv(int k, double value) {
    checked(k, "Fail to put value in setCheck1Conv\n", "setCheck1Conv").check1Conv = value;
}
void OutCrossingResults::setCheck2Conv(int k, double value) {
    checked(k, "Fail to put value in setCheck2Conv\n", "setCheck2Conv").check2Conv = value;
}
void OutCrossingResults::setCheck1Init(int k, double value) {
    checked(k, "Fail to put value in setCheck1Init\n", "setCheck1Init").check1Init = value;
}
void OutCrossingResults::setCheck2Init(int k, double value) {
    checked(k, "Fail to put value in setCheck2Init\n", "setCheck2Init").check2Init = value;
}

void OutCrossingResults::printSinglePoint(std::ostream& stream, int k) const {
    const Point& p = point(k);
    // A step count of zero is taken to mean that nothing was stored. This is only reported, and
    // the row is printed all the same.
    if (p.numSteps == 0)
        report("No results found for point", k, "\n", "OutCrossingResults::printSinglePoint\n");
    // The width holds for one value only and is set each time, while the notation and precision
    // stay on the stream; the time column therefore switches to fixed and the next call switches
    // back.
    auto scientific = [&stream](double value) {
        stream << std::scientific << std::setw(15) << std::setprecision(5) << value;
    };
    stream << std::right << std::setw(5) << p.Lsf;
    scientific(p.thresholdVal);
    stream << std::setw(5) << p.numSteps << std::fixed << std::setw(10) << std::setprecision(2)
           << p.resTime;
    scientific(p.betaPoints);
    scientific(p.pfPoints);
    scientific(p.nuPoints);
    stream << std::setw(10) << p.numAna << std::setw(10) << p.numAnaIncSens << std::setw(10)
           << p.numLinSearch;
    scientific(p.check1Conv);
    scientific(p.check2Conv);
    stream << std::setw(10) << p.iresult;
    scientific(p.check1Init);
    scientific(p.check2Init);
    stream << "\n";
    stream.flush();
}

void OutCrossingResults::printPointHeader(std::ostream& stream, int lsf) const {
    stream << "\n"
           << "-------------------------------------------------------\n"
           << "----- Design Point Results for Lsf " << lsf << "\n"
           << "-------------------------------------------------------\n"
           << "\n";
    // Each label is padded to the width of its column in printSinglePoint: 5, 15, 5, 10, then 15
    // for real values and 10 for counts. A width changed in one place has to be changed in the
    // other.
    for (const char* label : {"  Lsf", "      Threshold", " step", "      time", "           beta",
                              "             pf", "             nu", "    numAna", "   IncSens",
                              "   LinSear", "         check1", "         check2", "    iresult"})
        stream << label;
    stream << "\n";
}

// 16 bytes for the counts, 80 a point for the scalars and 32 a point and random variable for four
// vectors of doubles. With 6 points and 4 random variables that is 16 + 480 + 768 = 1264.
std::size_t OutCrossingResults::fileSize() const {
    const auto P = static_cast<std::size_t>(numPoints), R = static_cast<std::size_t>(numRV);
    return 16 + 80 * P + 32 * P * R;
}

// The whole image is built in memory and written in one go, replacing the old file. The scalar
// loops run over fields outside and points inside, which gives the columns that writeBinaryPoint
// computes its offsets for.
int OutCrossingResults::writeBinaryFile() const {
    std::string bytes;
    bytes.reserve(fileSize());
    for (int count : {numPoints, numLsf, numFragility, numRV})
        putInt(bytes, count);
    for (int Point::*field : intFields)
        for (const Point& p : points)
            putInt(bytes, p.*field);
    for (double Point::*field : doubleFields)
        for (const Point& p : points)
            putDouble(bytes, p.*field);
    for (const Point& p : points)
        for (const Vector* vector : {&p.xDesPoints, &p.uDesPoints, &p.alphaPoints, &p.hfuncs})
            for (int i = 0; i < numRV; ++i)
                putDouble(bytes, (*vector)(i));
    std::ofstream file(binaryFileName, std::ios::binary | std::ios::trunc);
    if (!file.write(bytes.data(), static_cast<std::streamsize>(bytes.size())))
        return fail(-1, "OutCrossingResults::writeBinaryFile - could not write ", binaryFileName,
                    "\n");
    return 0;
}

int OutCrossingResults::writeBinaryPoint(int k) const {
    std::error_code error;
    // One point can be replaced only in a file of the expected size. For a missing file file_size
    // sets the error code and returns the largest unsigned value, which does not match, so the
    // full file is written; an index out of range takes the same path.
    if (k < 1 || k > numPoints || std::filesystem::file_size(binaryFileName, error) != fileSize())
        return writeBinaryFile();
    // Opening for both input and output keeps the existing contents; output alone would empty the
    // file.
    std::fstream file(binaryFileName, std::ios::binary | std::ios::in | std::ios::out);
    const Point& p = point(k);
    const auto P = static_cast<std::streamoff>(numPoints);
    const auto index = static_cast<std::streamoff>(k - 1);
    auto put = [&file](std::streamoff offset, const std::string& bytes) {
        file.seekp(offset);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    };
    for (std::size_t a = 0; a < intFields.size(); ++a) {
        std::string bytes;
        putInt(bytes, p.*intFields[a]);
        // Skips the counts, then a full columns of 4 bytes a point, then the points before this
        // one. With 6 points and k = 3, the first integer is at 16 + 8 = 24 and the sixth at 16 +
        // 120 + 8 = 144.
        put(16 + 4 * P * static_cast<std::streamoff>(a) + 4 * index, bytes);
    }
    for (std::size_t a = 0; a < doubleFields.size(); ++a) {
        std::string bytes;
        putDouble(bytes, p.*doubleFields[a]);
        // The doubles start after the six integer columns, 24 bytes a point. In the same example
        // that is byte 160, and the second double column has point 3 at 160 + 48 + 16 = 224.
        put(16 + 24 * P + 8 * P * static_cast<std::streamoff>(a) + 8 * index, bytes);
    }
    std::string bytes;
    for (const Vector* vector : {&p.xDesPoints, &p.uDesPoints, &p.alphaPoints, &p.hfuncs})
        for (int i = 0; i < numRV; ++i)
            putDouble(bytes, (*vector)(i));
    // The four vectors of a point lie together, so one write covers them. With 4 random variables,
    // point 3 starts at 16 + 480 + 256 = 752 and takes 128 bytes.
    put(16 + 80 * P + 32 * index * numRV, bytes);
    // One test at the end is enough, because a failed open, seek or write leaves the stream in its
    // failed state.
    if (!file)
        return fail(-1, "OutCrossingResults::writeBinaryFile - could not write ", binaryFileName,
                    "\n");
    return 0;
}

// Replaces the counts and all records with those of the file. Everything is checked against a
// local copy first, so a failed read returns -1 and leaves the present results as they were.
int OutCrossingResults::readBinaryFile() {
    std::ifstream file(binaryFileName, std::ios::binary);
    if (!file)
        return fail(-1, "No file ", binaryFileName, " exists\n");
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    auto damaged = [this] {
        return fail(-1, "OutCrossingResults::readBinaryFile - the file ", binaryFileName,
                    " is shorter or longer than its counts say\n");
    };
    // The four counts need 16 bytes, and the reader does not check for itself.
    if (bytes.size() < 16)
        return damaged();
    ByteReader reader{bytes};
    // The initialisers run from left to right, so the counts are read in the order in which they
    // were written.
    const int P = reader.integer(), lsfs = reader.integer(), levels = reader.integer(),
              R = reader.integer();
    // The product is formed in long long because two large counts from a damaged file could
    // overflow an int.
    if (P < 0 || lsfs < 0 || levels < 0 || R < 0 || static_cast<long long>(lsfs) * levels != P)
        return damaged();
    const auto size = 16 + 80 * static_cast<unsigned long long>(P) +
                      32 * static_cast<unsigned long long>(P) * static_cast<unsigned long long>(R);
    if (bytes.size() != size)
        return damaged();
    numPoints = P;
    numLsf = lsfs;
    numFragility = levels;
    numRV = R;
    // Must follow the new counts and come before the loops, which fill records and vectors that
    // already have their size. The initial check values, which the file lacks, are left as a new
    // record has them.
    allocate();
    // These loops mirror writeBinaryFile step for step; the reader only moves forward, so a
    // different order would put values into the wrong fields without any error.
    for (int Point::*field : intFields)
        for (Point& p : points)
            p.*field = reader.integer();
    for (double Point::*field : doubleFields)
        for (Point& p : points)
            p.*field = reader.real();
    for (Point& p : points)
        for (Vector* vector : {&p.xDesPoints, &p.uDesPoints, &p.alphaPoints, &p.hfuncs})
            for (int i = 0; i < numRV; ++i)
                (*vector)(i) = reader.real();
    return 0;
}

} // namespace velmora
