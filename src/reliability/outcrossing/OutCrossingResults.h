#pragma once

#include "core/Vector.h"

#include <array>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace velmora {

/// The design-point results of the time-variant analyses, one point per pair of limit-state
/// function and threshold level, numbered from 1 limit-state function by limit-state function.
/// The whole store is written to and read back from a binary file, the only way results pass
/// from one run to a later one.
///
/// The file holds four int32 counts (points, limit-state functions, levels, random variables),
/// six int32 arrays and seven double arrays of one entry per point, then for each point its x,
/// u, alpha and h-function; all little-endian, 16 + 80 P + 32 P R bytes. The start checks are
/// not in it.
class OutCrossingResults {
public:
    /// Without a name the file is "designpoints.bin".
    OutCrossingResults(int numLsf, int numFragility, int numRV,
                       std::optional<std::string> binaryFileName, bool printFlag);

    /// Zeroes every point, times at 1.0e10; other counts than the stored ones warn and
    /// re-allocate.
    void reset(int numLsf, int numFragility, int numRV);

    // Setters fail the running command for a point outside 1 .. numPoints or a vector that is
    // not numRV long.
    void setLsf(int k, int value);
    void setnumAna(int k, int value);
    void setnumAnaIncSens(int k, int value);
    void setnumLinSearch(int k, int value);
    void setnumSteps(int k, int value);
    void setiresult(int k, int value);
    void setDesPoints(int k, const Vector& value);
    void setuDesPoints(int k, const Vector& value);
    void setDesAlpha(int k, const Vector& value);
    void setHfunc(int k, const Vector& value);
    void setThresholdVal(int k, double value);
    void setbeta(int k, double value);
    void setpf(int k, double value);
    void setnu(int k, double value);
    void setTime(int k, double value);
    void setCheck1Conv(int k, double value);
    void setCheck2Conv(int k, double value);
    void setCheck1Init(int k, double value);
    void setCheck2Init(int k, double value);

    int getLsf(int k) const { return point(k).Lsf; }
    int getnumAna(int k) const { return point(k).numAna; }
    int getnumAnaIncSens(int k) const { return point(k).numAnaIncSens; }
    int getnumLinSearch(int k) const { return point(k).numLinSearch; }
    int getnumSteps(int k) const { return point(k).numSteps; }
    int getiresult(int k) const { return point(k).iresult; }
    const Vector& getDesPoints(int k) const { return point(k).xDesPoints; }
    const Vector& getuDesPoints(int k) const { return point(k).uDesPoints; }
    const Vector& getDesAlpha(int k) const { return point(k).alphaPoints; }
    const Vector& getHfunc(int k) const { return point(k).hfuncs; }
    double getThresholdVal(int k) const { return point(k).thresholdVal; }
    double getbeta(int k) const { return point(k).betaPoints; }
    double getpf(int k) const { return point(k).pfPoints; }
    double getnu(int k) const { return point(k).nuPoints; }
    double getTime(int k) const { return point(k).resTime; }
    double getCheck1Conv(int k) const { return point(k).check1Conv; }
    double getCheck2Conv(int k) const { return point(k).check2Conv; }
    double getCheck1Init(int k) const { return point(k).check1Init; }
    double getCheck2Init(int k) const { return point(k).check2Init; }

    int getNumPoints() const { return numPoints; }
    int getNumLsf() const { return numLsf; }
    int getNumFragility() const { return numFragility; }
    int getNumRV() const { return numRV; }
    const std::string& getBinaryFileName() const { return binaryFileName; }

    void printSinglePoint(std::ostream& stream, int k) const;
    void printPointHeader(std::ostream& stream, int lsf) const;

    /// Writes the whole file; 0, or -1 after a message when it cannot be written.
    int writeBinaryFile() const;
    /// Rewrites the records of point k in the file that `writeBinaryFile` made, or the whole
    /// file when it is not there at its size.
    int writeBinaryPoint(int k) const;
    /// Reads the file back; 0, or -1 after a message when it is missing, short or inconsistent.
    /// The store keeps its contents on failure.
    int readBinaryFile();

private:
    struct Point {
        int numSteps = 0, Lsf = 0, numAna = 0, numAnaIncSens = 0, numLinSearch = 0, iresult = 0;
        double thresholdVal = 0, betaPoints = 0, pfPoints = 0, nuPoints = 0, resTime = 0,
               check1Conv = 0, check2Conv = 0, check1Init = 0, check2Init = 0;
        Vector xDesPoints, uDesPoints, alphaPoints, hfuncs;
    };

    // The per-point fields in the order of the file.
    static const std::array<int Point::*, 6> intFields;
    static const std::array<double Point::*, 7> doubleFields;

    void allocate();
    const Point& point(int k) const { return points[static_cast<std::size_t>(k - 1)]; }
    Point& checked(int k, const char* what, const char* setter);
    Point& checked(int k, const Vector& value, const char* what, const char* setter);
    std::size_t fileSize() const;

    int numPoints = 0, numLsf = 0, numFragility = 0, numRV = 0;
    std::vector<Point> points;
    std::string binaryFileName;
    bool printFlag;
    std::ofstream output;
};

} // namespace velmora
