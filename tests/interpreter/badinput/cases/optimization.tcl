package require badinput

# The optimization commands last as long as the program, and so do their global variables: each
# row has a tag and names of its own.
setup {
    catch optimization
    catch {designVariable 100 -name base -startPt 1}
    foreach name {x1 x2 F1 C1} {
        unset -nocomplain ::$name
    }
    array set ::L {1 0 2 1}
    node 1 0 -mass 1
    node 2 1
    uniaxialMaterial Elastic 1 100
    element truss 1 1 2 1.0 1
    parameter 1 element 1 A
}
refused -quiet optimization
valid -keep {3 5} designVariable 1 -name x1 -startPt 2 -lowerBound 0 -upperBound 4
valid designVariablePositioner 1 -dvNum 100 -element 1 A
valid designVariablePositioner 2 -dvNum 100 -parameter 1
valid designVariablePositioner 3 -dvNum 100 -node 1 mass 1
valid -keep {3 5} objectiveFunction 1 -name F1 -tclFile objective.tcl -upperBound 10
valid -keep {3 5} constraintFunction 1 -name C1 -tclFile constraint.tcl -lowerBound L
refused runSNOPTAnalysis -maxNumIter 10
