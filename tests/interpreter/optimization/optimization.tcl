# The optimization commands. Their set lives as long as the program, so the tags and names of
# the scenarios differ.
package require check

optimization

scenario "a second optimization fails, and says why" {
    fails optimization "WARNING optimization - the optimization commands exist already\n"
}

scenario "design variables set their global variable" {
    designVariable 1 -name x -startPt 2.5
    equal $::x 2.5
    designVariable 2 -lowerBound 0 -startPt 1.25e1 -name y -upperBound 20
    equal $::y 1.25e1
    fails {designVariable 3 -name x -startPt 1} \
        "Fatal::the variable with name: x is already in system, please use another name!"
    fails {designVariable 3 -name z} "Fatal::can not set varuable with name: zin tcl command!"
    fails {designVariable 3 -startPt 1} "Fatal::can not set varuable with name: in tcl command!"
    holds {![info exists ::z]}
    # A name is a name, never a script.
    designVariable 4 -name {a b; set hacked 1} -startPt {3}
    holds {![info exists ::hacked]}
    equal [set {::a b; set hacked 1}] 3
    fails {designVariable 5 -name w -startPt x} "ERROR: invalid input: startPt"
    fails {designVariable 1 -name v -startPt 1} \
        "ERROR: failed to add theDesignVariable variable to the domain (wrong number of arguments?)\ntheDesignVariable variable: 1"
    fails {designVariable 5} "ERROR: invalid number of arguments to designVariable command"
    prints {designVariable 6 -name u -startPt 1 -colour red} "warning: unknown command: -colour"
}

scenario "positioners bind a design variable to the model" {
    node 1 0
    node 2 1
    uniaxialMaterial Elastic 1 100
    element truss 1 1 2 2.0 1
    parameter 7 element 1 A
    designVariablePositioner 1 -dvNum 1 -element 1 A
    designVariablePositioner 2 -dvNum 1 -parameter 7
    fails {designVariablePositioner 3 -dvNum 9 -element 1 A} \
        "ERROR:: A non-existing design variable number 9 is being positioned in the model"
    fails {designVariablePositioner 3 -dvNum 1 -element 5 A} "no element with tag 5"
    fails {designVariablePositioner 3 -dvNum 1 -element 1 Q} "recognises the words"
    fails {designVariablePositioner 3 -dvNum 1 -parameter 8} \
        "ERROR: parameter with tag 8 not found in structural domain"
    fails {designVariablePositioner 3 -dvNum 1 -region 1 A} \
        "ERROR: Unknown parameter in designVariablePositioner"
    fails {designVariablePositioner 3 -dv 1 -element 1 A} "ERROR: Illegal design variable specification in"
    fails {designVariablePositioner 1 -dvNum 1 -element 1 A} \
        "ERROR: failed to add random variable positioner number 1 to the domain."
}

scenario "objective functions" {
    fails {objectiveFunction 1 -name F -tclFile f.tcl} \
        "command: objectiveFunction 1  -name F  -GradientName G  -tclFile objective.tcl"
    array set ::A {1 0.5 2 1.5 3 0 4 0}
    objectiveFunction 1 -name F -GradientName G -tclFile objective.tcl -linearAdd A
    prints {objectiveFunction 2 -name F2 -tclFile o.tcl -linearAdd B} \
        "warning: the linearAdd with name B does not exit"
    fails {objectiveFunction 3 -name x -tclFile objective.tcl -state 0} \
        "Fatal: objectiveFunction Name x is already been used, please change another name"
    fails {objectiveFunction 3 -name F3 -tclFile o.tcl -upperBound q} "ERROR: invalid input: upperBound"
    fails {objectiveFunction 1 -name F4 -tclFile objective.tcl -state 0} \
        "ERROR: failed to add theObjectiveFunction  to the domain"
    # A term that is no number fails, named, where it was read as its leading digits or 0.
    foreach term {1.5x abc} {
        array set ::A [list 2 $term]
        fails {objectiveFunction 3 -name F3 -tclFile o.tcl -linearAdd A} \
            "ERROR: objectiveFunction - A(2) holds $term, which is not a number\n"
    }
}

scenario "constraint functions" {
    array set ::L {1 0 2 -1 3 -2}
    constraintFunction 1 -name C -tclFile c.tcl -lowerBound L
    array set ::U {1 5 2 6}
    fails {constraintFunction 2 -name C2 -lowerBound L -upperBound U} \
        "its arrays hold different numbers of constraints"
    fails {constraintFunction 2 -name C2 -tclFile c.tcl} "no array gives the number of constraints"
    fails {constraintFunction 2 -name C2 -lowerBound M} "Fatal: lowerBound error!"
    array set ::M {1 0 2 1e}
    fails {constraintFunction 2 -name C2 -lowerBound M} "M(2) holds 1e, which is not a number"
    array set ::K {1,1 1 2,1 2}
    fails {constraintFunction 2 -name C2 -linearAdd K} "K(1,2) does not exist"
    array set ::K {1,2 3 2,2 4 1,3 0 2,3 0 1,4 0 2,4 0 1,5 0 2,5 0}
    constraintFunction 2 -name C2 -linearAdd K -upperBound U
    fails {constraintFunction 3 -name L -lowerBound U} "Fatal: ConstraintFunction Name L is already been used"
    fails {constraintFunction 3 -name C3} "command: constraintFunction 1  -name F1"
}

scenario "no optimizer is linked" {
    fails {runSNOPTAnalysis -maxNumIter x} "ERROR: invalid input: maxNumberOfIterations"
    fails {runSNOPTAnalysis -maxNumIter 50 -printOptPointX OptX.out -tclFileToRun run.tcl} \
        "FATAL ERROR: SNOPT NOT LINKED"
    fails {runSNOPTAnalysis} "command: runSNOPTAnalysis -maxNumIter 100"
    equal [expr {1 + 1}] 2
}

scenario "a design variable with many positioners" {
    node 1 0 -mass 1
    set messages [captureMessages {
        for {set tag 100} {$tag < 357} {incr tag} {
            designVariablePositioner $tag -dvNum 2 -node 1 mass 1
        }
    }]
    equal $messages "enlarge maxNumOfMyDVPositioners by 512\n"
}

scenario "a refused command gives its reason as its result" {
    designVariable 41 -name x41 -startPt 1
    foreach {command cause} {
        {runSNOPTAnalysis} "invalid number of arguments to runSNOPTAnalysis"
        {designVariable 42 -name x41 -startPt 1} "x41"
        {constraintFunction 43 -name C43} "constraintFunction"
    } {
        captureMessages {holds {[catch $command result] == 1}}
        contains $result $cause
    }
}
