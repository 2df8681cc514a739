# The reliability of a portal frame against a drift limit: FORM on the finite-element model.
# Units: kN and m.
#
#     3=============4      a beam stiff enough to hold the column tops parallel
#     |             |      4 m columns, 6 m span
#     |             |      a random lateral load H at node 3, a random drift limit
#     1             2
#
# The top moves by H / k with k = 24 E I / L^3, so g = limit - H / k is linear in two normal
# variables and beta = (mean limit - mean H / k) / sqrt(stdv limit^2 + (stdv H / k)^2).

wipe
wipeReliability
reliability
model basic -ndm 2 -ndf 3

set E 2e8
set I 1e-4
set L 4.0
foreach {tag x y} [list 1 0 0  2 6 0  3 0 $L  4 6 $L] {node $tag $x $y}
fix 1 1 1 1
fix 2 1 1 1
geomTransf Linear 1
element elasticBeamColumn 1 1 3 1.0 $E $I 1
element elasticBeamColumn 2 2 4 1.0 $E $I 1
element elasticBeamColumn 3 3 4 100.0 $E 100.0 1
pattern Plain 1 Linear {load 3 1.0 0 0}

# The load's value is the random variable H; the drift limit is seen only by the limit state.
randomVariable 1 normal -mean 50 -stdv 10
randomVariable 2 normal -mean 0.01 -stdv 0.001
parameter 1 randomVariable 1 loadPattern 1 loadAtNode 3 1
parameter 2 randomVariable 2
parameter 3 node 3 disp 1

constraints Plain
numberer RCM
system BandGeneral
test NormDispIncr 1e-12 10
algorithm Newton
integrator LoadControl 1
analysis Static

# Each evaluation of g runs the analysis at the trial values of the variables.
performanceFunction 1 {$par(2) - $par(3)}
startPoint Mean
functionEvaluator Tcl -command {reset; analyze 1}
gradientEvaluator FiniteDifference
probabilityTransformation AllIndependent
searchDirection iHLRF
stepSizeRule Fixed
reliabilityConvergenceCheck Standard -print 0 -e1 1e-6 -e2 1e-6
findDesignPoint StepSearch
runFORMAnalysis formFrame.out

set k [expr {24 * $E * $I / $L ** 3}]
set beta [expr {(0.01 - 50 / $k) / sqrt(0.001 ** 2 + (10 / $k) ** 2)}]
puts [format "Reliability index: %.5f (known: %.5f)" [betaFORM 1] $beta]
puts [format "Failure probability: %.6f (known: %.6f)" $pfFORM(1) [getStdNormalCDF [expr {-$beta}]]]

# View > Renderer shows the frame at the design point, its drift enlarged 100 times.
if {[info commands draw] ne ""} {
    draw -eleMat -displayFact 100 -showNode -showNodeTag
    resetDraw
}
