# run.tcl [GROUP...]: runs the models and prints their figures beside the targets. A missed target
# is marked, but is no error. docs/performance.md says how the figures are obtained.

set models [file dirname [info script]]/models
set meter [file dirname [info nameofexecutable]]/libvelmora-meter.so

# Runs a model once, and gives its figures: the last line that it writes, as a solver may write
# lines of its own before them. The environment keeps the linear algebra to one thread, unless
# `environment` says otherwise.
proc runOnce {model arguments {environment OPENBLAS_NUM_THREADS=1}} {
    set output [exec env LD_PRELOAD=$::meter {*}$environment \
        [info nameofexecutable] $::models/$model.tcl {*}$arguments 2> /dev/null]
    set figures [lindex [split [string trimright $output \n] \n] end]
    dict set figures overSolver [ratio [dict get $figures total] [dict get $figures solver]]
}

# The least value of each figure of the runs, except for allocations, of which it gives the most.
proc bestOf {runs} {
    foreach figures $runs {
        dict for {name value} $figures {
            dict lappend values $name $value
        }
    }
    dict map {name values} $values {
        tcl::mathfunc::[expr {$name eq "allocations" ? "max" : "min"}] {*}$values
    }
}

# Runs a model three times, and gives the best of its figures.
proc measure {model args} {
    bestOf [lmap run {1 2 3} {runOnce $model $args}]
}

# Runs two forms of a model in turn, three times each or `count` times, so that both meet the same
# load. Gives the best figures of each, and the middle of the ratios of their times, or of another
# figure.
proc measureInTurn {model first second {figure total} {count 3}} {
    for {set run 0} {$run < $count} {incr run} {
        lappend firstRuns [set a [runOnce $model $first]]
        lappend secondRuns [set b [runOnce $model $second]]
        lappend ratios [ratio [dict get $b $figure] [dict get $a $figure]]
    }
    list [bestOf $firstRuns] [bestOf $secondRuns] [lindex [lsort -real $ratios] [expr {$count / 2}]]
}

proc ratio {a b} {
    expr {double($a) / $b}
}

# Prints a figure, and its target if it has one: a comparison and a limit.
proc show {label value {comparison {}} {limit {}}} {
    set line [format "  %-52s %9.4g" $label $value]
    if {$comparison ne {}} {
        set verdict [expr {[tcl::mathop::$comparison $value $limit] ? "ok" : "MISSED"}]
        append line [format "   %2s %-5s %s" $comparison $limit $verdict]
    }
    puts $line
}

proc block {} {
    puts "Elastic block of 16 x 18 x 28 bricks"
    lassign [measureInTurn block {static UmfPack} {modes UmfPack}] staticRun modesRun overStatic
    array set static $staticRun
    array set modes $modesRun
    show "UmfPack, one step, s" $static(total)
    show "  over the time inside the library" $static(overSolver) <= 1.15
    show "  peak memory, MB" [ratio $static(bytes) 1e6] < 500
    show "  share of nodes, elements, fix and loads" [ratio $static(building) $static(total)] <= 0.2
    show "UmfPack, ten modes, s" $modes(total)
    show "  over the static run just before" $overStatic <= 2
    show "  factorisations" $modes(factorisations) == 1
    lassign [measureInTurn block {static UmfPack} {static SparseSYM}] umfpackRun sparseRun overUmfpack
    array set sparse $sparseRun
    show "SparseSYM, one step, s" $sparse(total)
    show "  over UmfPack just before" $overUmfpack <= 1
}

proc fiberFrame {} {
    puts "Fiber frame of 5 bays and 20 storeys, 1,000 steps"
    array set frame [measure fiberFrame ProfileSPD]
    show "whole run, s" $frame(total)
    show "bar strain at a girder's end, in yield strains" $frame(ductility) > 1
    show "allocations in the first step" $frame(firstStepAllocations) > 0
    show "allocations in all steps after the first" $frame(allocations) == 0
    show "share of fibers and linear solver" $frame(usefulShare) >= 0.5
}

proc recovery {} {
    puts "Column of two force beams in N and mm, pushed 120 mm, made and pushed 50 times"
    lassign [measureInTurn recoveringColumn small large push] smallRun largeRun overSmall
    array set small $smallRun
    array set large $largeRun
    show "in 20 steps of 6 mm, s" $small(push)
    show "in 2 of 60 mm, the first failing and taken in ten, s" $large(push)
    show "  over the small steps, just before" $overSmall <= 2
    show "  its shear less the small steps', kN" [expr {$large(shear) - $small(shear)}]
}

proc shakenFrames {} {
    puts "Fiber frames of 3 bays under 1,000 steps of a ground motion, as users run them"
    foreach storeys {5 20 40} {
        foreach beam {forceBeamColumn dispBeamColumn} {
            foreach recorders {none all} {
                set runs [lmap run {1 2 3} {runOnce shakenFrame [list $storeys $beam $recorders] {}}]
                set times [lsort -real -index 1 [lmap figures $runs {
                    list [dict get $figures wall] [dict get $figures total]
                }]]
                lassign [lindex $times 1] wall processor
                set label "$storeys storeys, $beam, recorders $recorders"
                show "$label: wall, s" $wall
                show "  processor, s" $processor
            }
        }
    }
}

# The instructions that valgrind's `tool`, run with `options`, counts in a run of a model.
proc countedBy {tool options model arguments} {
    close [file tempfile counts]
    exec env OPENBLAS_NUM_THREADS=1 valgrind --tool=$tool {*}$options --$tool-out-file=$counts \
        [info nameofexecutable] $::models/$model.tcl {*}$arguments > /dev/null 2> /dev/null
    set file [open $counts]
    set text [read $file]
    close $file
    file delete $counts
    if {![regexp -line {^summary: (\d+)$} $text -> count]} {
        error "$tool counted nothing for $model $arguments"
    }
    return $count
}

# The instructions that a model runs, as valgrind's cachegrind counts them without a cache: the
# same count for the same build and model, whatever else the machine runs and however much of the
# model its cache holds.
proc instructionsOf {model arguments} {
    countedBy cachegrind --cache-sim=no $model $arguments
}

# The share of the instructions inside the eigen command that the check of the modes takes: the
# counts of its four functions, collected by callgrind in one run, over the command's in another.
proc checkShareOf {model arguments} {
    set check {
        {velmora::ModeCheck::check(int, char const*)}
        {velmora::ArpackSolver::findMissedModes()}
        {velmora::IncrementalAnalysis::checkStiffnessKept(int, bool, bool)}
        {velmora::IncrementalAnalysis::checkMassTaken() const}
    }
    set eigen {{velmora::(anonymous namespace)::eigenCommand(velmora::Arguments&)}}
    ratio [collectedIn $model $arguments $check] [collectedIn $model $arguments $eigen]
}

# The instructions that callgrind counts inside the functions named, and what they call.
proc collectedIn {model arguments functions} {
    set toggles [lmap function $functions {string cat --toggle-collect= $function}]
    set count [countedBy callgrind $toggles $model $arguments]
    if {$count == 0} {
        error "callgrind counted nothing inside $functions for $model $arguments"
    }
    return $count
}

proc chain {} {
    puts "Chain of supported and tied bars"
    # The work is counted in instructions: the larger chain's time waits on memory as well, which
    # other jobs share, and which the smaller one fits in the cache of a larger machine.
    foreach handler {Plain {Penalty 1e6 1e6} Transformation} {
        lassign [measureInTurn chain [list 20000 $handler] [list 200000 $handler]] \
            smallRun largeRun overSmall
        array set large $largeRun
        set work [ratio [instructionsOf chain [list 200000 $handler]] \
            [instructionsOf chain [list 20000 $handler]]]
        show "[lindex $handler 0], 200,000 bars, s" $large(total)
        show "  over 20,000 bars just before" $overSmall
        show "  instructions over those of 20,000 bars" $work <= 10.5
        show "  peak memory, MiB" [ratio $large(bytes) [expr {2 ** 20}]] < 1024
    }
}

proc modes {} {
    puts "Twelve storeys of rigid floors, whose first two modes are 0.13 % apart, UmfPack"
    # In instructions, which the load of a busy machine does not move: 1.4e8, of which the check
    # takes some 2.3e7. Its factor of K, which weighs the modes' residuals, took 6e8 in quadruple
    # precision, and 9.8e8 where it multiplied the zeros of its profile too; 1.63e8 in all where
    # the check formed the elements' stiffnesses again, 1.52e8 where it summed the strain of every
    # element to find that no rigid-body motion is left free, 1.43e8 where it ordered and factored
    # K again beside the solver's factors of it; 1.33e8 where the modes' residuals, which leave
    # them within their digits, still sent them to that factor, 1.17e8 where they do not.
    set two [instructionsOf tiedFloors {Transformation 2}]
    show "two modes under Transformation, instructions" $two <= 1.25e8
    # The check's share of them: 27.6 % where each unit displacement of the columns of an
    # element's K in extended precision walked every entry of its floor's transformation both
    # ways, the basic forces every entry of the basic stiffness, and the library converted each
    # column's entries to quadruple precision; 26.2 % where a displacement takes the entries of
    # its own unknown, the forces those of the stiffness other than 0, and the bits are moved;
    # 25.0 % where a solution some ε·‖K‖ off that might have moved the modes' digits, by 1.6 times
    # what they allow, sent them to the factor of K that weighs their residuals, where the
    # residual of the elements' K·φ, by each DOF's mass, leaves them 1e-4 of it; 8.37 % where
    # the residual in the rows without mass is bounded by the discs of their K, not weighed by
    # each row's own stiffness. 4.86 % where the residual of the assembled K·φ in double
    # precision, each entry widened by the round-off of its row's terms, proves the digits that
    # the worst case left in doubt, 0.3 of them, and the elements' K·φ is not formed again.
    # 5.58 % where the iteration stops at machine precision and the search for a missed copy
    # starts outside the modes found alone: the floors' third and fourth modes, a close pair at
    # 1.9 times the search's threshold, keep its third step, 1.15e6 -> 1.62e6 instructions.
    # 5.54 % where the check of the stiffness kept sums no modal mass of a model without penalties
    # whose stiffness round-off ate nowhere, for no bound that it reads; 5.51 % where the sums of
    # each shape's sizes and residual run four shapes side by side; 4.72 % where K·Φ takes the
    # columns of A, its own transpose to the bit, as its rows, in place of scattering them.
    show "  the check's share of them" [checkShareOf tiedFloors {Transformation 2}] <= 0.0474
    set first [instructionsOf tiedFloors {Transformation 1}]
    set tied [instructionsOf tiedFloors {Lagrange 2}]
    show "  the first mode alone over them" [ratio $first $two] <= 1.5
    show "  two modes under Lagrange over them" [ratio $tied $two] <= 8
    # The check's share of the instructions inside eigen, where the goal is 5 %: 9.7 % where the
    # forces of each floor's 75 ties, the same matrix for all twelve, were decomposed twelve times
    # (2.7e7 of 4.96e8), 4.8 % where once; 4.98 % beside the later checks, and 4.83 % where a copy
    # into new memory, as of the first floor's basis to the others, fills it once, and a basis of
    # full rank is kept as it is; 6.20 % where no modal mass is summed for the stiffness kept, and
    # 6.196 % where the shapes' sizes are summed four side by side; 4.91 % where the forces come out
    # of the modes' products four side by side, the floors share one basis, K·Φ takes A by rows,
    # and the upper factor's short runs, which the search's three solutions substitute, are taken
    # in vectors.
    show "  the check's share of two modes under Lagrange" \
        [checkShareOf tiedFloors {Lagrange 2}] <= 0.0493
    # Under penalties of 1e12 the check's own factor of K in double precision and its count above
    # the second mode in double words, both in a minimum degree order, and the ten solutions by
    # that factor, each refined by K's residuals in double words, take most of it. 58.1 % where
    # those residuals were summed in long double, which valgrind takes as a double: there the
    # first solution stopped short, and a second factor of K, in double words, was formed, which
    # the processor itself, of extended precision, never forms; 58.5 % where each solution was
    # refined in four steps, 56.9 % where the eight that weigh a residual, which take the last
    # correction as their error, and the two steps of inverse iteration stop after three, the
    # next correction some 1e-28 of the energy; 56.96 % beside the later checks of the lowest
    # modes, and the two modes 2.1915 times those under Transformation.
    set held [instructionsOf tiedFloors {{Penalty 1e12 1e12} 2}]
    show "  two modes under penalties of 1e12 over them" [ratio $held $two] <= 2.1917
    show "  the check's share of them" \
        [checkShareOf tiedFloors {{Penalty 1e12 1e12} 2}] <= 0.5698
    # With beams between the columns' heads, the count above the second mode, in double words,
    # takes some half of the check and the factor of K in double precision a third, their columns
    # eliminated four rows at a time. The ratio rose from 5.13 to 5.155 where the two modes under
    # Transformation, its denominator, came 1 % cheaper, its own count the same; 5.095 where the
    # solutions that weigh the residuals stop a step sooner.
    set beamed [instructionsOf tiedFloors {{Penalty 1e12 1e12} 2 1}]
    show "  with beams, under penalties of 1e12, over them" [ratio $beamed $two] <= 5.0951

    puts "A free beam of 400 elements whose every DOF has mass"
    # K held along its three motions that strain nothing bounds the residuals there: its factor
    # takes some 7.7e6 instructions, and the ten solutions in double words, four side by side,
    # some 4.7e6.
    show "ten modes, instructions" [instructionsOf freeBeam 10] <= 1.125e8

    puts "A Warren truss of 200 panels, 400 long and 2 deep, whose every DOF has mass"
    # Its lowest modes lie some 1e-9 of ‖K‖/m up, where a solution some ε·‖K‖ off may move their
    # digits: 6.8e7 instructions where the check weighed their residuals by K⁻¹, of a factor of
    # its own and the solutions by it, and where M⁻¹, diagonal, bounds them as well, 5.9e7.
    show "three modes, instructions" [instructionsOf slenderTruss 3] <= 6.2e7
    # Of 21, the higher keep their digits: 1.12e8 where the check formed every mode's K·φ in
    # extended precision, 9.4e7 where only those of the lowest, which may not.
    show "21 modes, instructions" [instructionsOf slenderTruss 21] <= 1e8

    puts "A plane frame of 6 bays and 200 storeys whose rotations have a hundredth of the mass"
    # The round-off of its assembled K over its lightest mass reaches its first mode, 0.009, and
    # the check counted the modes below it in quadruple precision: 5.7e8 instructions; weighed
    # by the masses of each row's DOFs it reaches none, and the solution's own count stands: 2.4e8.
    show "first mode, instructions" [instructionsOf tallFrame 1] <= 3e8

    puts "A plane frame of 20 bays and 61 storeys, 3,843 equations, whose rotations have no mass"
    # The check's share of the instructions inside eigen, where the goal is 5 %: between 1.64 % and
    # 5.29 %, and of 6 bays and 30 storeys between 2.23 % and 5.96 %, where K·Φ took eight columns
    # a pass and moved its operands and sums a value at a time; in passes of up to 24 columns, the
    # values moved four rows by four columns in vectors, and Φᵀ·M·Φ summed four shapes at a
    # time, between 1.54 % and 4.47 %, and between 2.09 % and 5.32 %; of 6 bays, 4.32 % to 4.82 %
    # from 13 modes where Φᵀ·M·Φ of two dozen shapes beside a thousand equations is summed too.
    # Of 6 bays, 5 modes took 5.30 % and 11 took 4.97 % where the search for a missed copy solved
    # the Gram matrices of its two or three iterates by the QR algorithm, whose reduction and
    # queries outweighed their arithmetic, and summed and scaled its iterates an entry at a time:
    # 4.995 % and 4.744 % where they are solved by Jacobi rotations, and the iterates summed in
    # eight partial sums and scaled in vectors. Each limit stands some 2e-4 above its figure.
    foreach {numModes limit} {
        1 0.0156 2 0.0389 3 0.0387 4 0.037 5 0.0456 6 0.0415 11 0.0437 12 0.0435 13 0.0446
        14 0.045 15 0.0444 16 0.0443 17 0.0441 18 0.0441 19 0.0389 20 0.0436 21 0.0434
    } {
        show "the check's share of $numModes modes" \
            [checkShareOf tallFrame [list $numModes 20 61 0]] <= $limit
    }
    foreach {numModes limit} {
        1 0.0212 2 0.045 3 0.0434 4 0.0433 5 0.0502 6 0.0494 11 0.0477 12 0.0475 13 0.0484
        14 0.0458 15 0.046 16 0.0456 17 0.0463 18 0.0439 19 0.0457 20 0.0434 21 0.0438
    } {
        show "  of $numModes modes of 6 bays and 30 storeys" \
            [checkShareOf tallFrame [list $numModes 6 30 0]] <= $limit
    }

    puts "Four storeys of rigid floors on 3 x 3 columns, 120 DOFs, by the dense solver"
    # 9.24e7 instructions in all where the check formed K·Φ and M·Φ element by element, a column
    # after another, and the masses of elements that have none for each product: 9.7e6 of the
    # 5.9e7 inside eigen; side by side, of the entries other than 0, the masses gathered once,
    # 8.46e7 in all and 1.8e6 in the check.
    show "twenty-one modes, instructions" [instructionsOf denseFloors 21] <= 8.8e7
    # Under penalties of 1e12, by the default solver, the count above the mode in double words
    # takes some 60 % of the check, as the one in double precision leaves too much round-off there.
    show "the first mode under penalties of 1e12, instructions" \
        [instructionsOf denseFloors {1 {Penalty 1e12 1e12} {}}] <= 7.61e7
    # Of the three highest by the dense solver, the count that proves the gap below them was
    # formed in double words, 1.547e8 instructions in all under penalties of 1e6 and 6.95e7 under
    # Transformation, as M, which has no term on the rotations, is not definite; in double
    # precision, its round-off bounded beside the rotations' own K, 1.467e8 and 6.67e7.
    show "the three highest under penalties of 1e6, instructions" \
        [instructionsOf denseFloors {3 {Penalty 1e6 1e6} {-fullGenLapack -findLargest}}] <= 1.5e8
    show "the three highest under Transformation, instructions" \
        [instructionsOf denseFloors {3 Transformation {-fullGenLapack -findLargest}}] <= 6.8e7
    # Under Lagrange multipliers, by the default solver, the count of the modes below a shift within
    # the constraints of its 174 multipliers takes the inertia of a matrix of 174 rows: 2.47e8
    # instructions in all where that elimination formed every entry, 2.38e8 where those below the
    # diagonal, while its steps leave it symmetric; 2.21e8 where the substitutions and products of
    # the constraints' forces pass over the entries of their solutions that are 0, and each step
    # of the elimination writes the rows left into a matrix of their own size. The count was
    # taken as for a model in parts: the DOFs of each floor's centre node that its support holds
    # still, which have no mass, were parts of their own beside their multipliers. Of parts with
    # mass the model has one, as under Transformation, and no count is taken: 8.2e7, of which the
    # check took 6 % of eigen 1 where it took 82 %; 3.185 % where the constraints' forces come
    # out of the modes' products four side by side, and 3.179 % where the search for a missed
    # copy solves the Gram matrices of its iterates by Jacobi rotations. The limit stands some
    # 2e-4 above it.
    show "twenty-one modes under Lagrange, instructions" \
        [instructionsOf denseFloors {21 Lagrange {}}] <= 9e7
    show "  the check's share of the first mode" \
        [checkShareOf denseFloors {1 Lagrange {}}] <= 0.032

    puts "A plate of 20 x 20 shells clamped along one edge, whose rotations have no mass"
    # The check factors its K of the elements' exact products: 6.64e8 instructions in all where
    # each product of a unit displacement summed every term of the points' strains and forces,
    # 5.53e8 where it leaves out those of a factor 0, 5.3e8 where it finds the DOFs that a
    # displacement moves once for all the points, takes the entries of the sections' tangents
    # other than 0 in place of the strains other than 0, and the points' strains by the columns
    # of the DOFs, as they are formed. Each product formed the strains of the points again, and
    # found the entries of their rows other than 0: 5.28e8; where an element forms them once while
    # its nodes stand, and a stress sums the tangent's terms of the strains other than 0, 5.09e8;
    # 3.93e8 where the mode's residual settles it, and K is not factored.
    show "first mode, instructions" [instructionsOf shellModes {20 1}] <= 4.3e8
    # The check's share of it, 35.3 % where the library converted each entry of the elements'
    # columns to quadruple precision, 35.0 % where the bits are moved, 32.2 % where each element's
    # strains are formed once, 31.0 % where the mode went to the factor of K because a solution
    # some ε·‖K‖ off might have moved it by 1.03 times the digits, its residual leaving it 1e-4 of
    # that; 8.93 % where each rotation's residual was weighed by its own stiffness, no bound of
    # what condensing them moves the mode by, and 9.88 % where each shell's own block of them,
    # factored, bounds it. The strains of 260 elements in extended precision took 1.68e7
    # instructions, 7.9e6 of them to gather their entries other than 0 DOF by DOF and again row by
    # row: 8.57 % where they are told from 0 by their bits and gathered row by row alone, the
    # DOFs' index formed only for a product of a column that moves few. Each point's strains took
    # 7.9e3 instructions where every node was tied to the plane and every column turned to the
    # global axes by products: 7.69 % where a node on the plane is not tied, an axis along a global
    # one turns by no products, and the tangent's products that the element's are held to sum its
    # rows side by side; 7.48 % where a point's tangent is gathered again only where its bits differ
    # from the last point's. Valgrind takes extended precision at double's: under it 480 of the
    # 1,040 points' axes come out some 1e-16 off the global ones, which they are exactly on the
    # processor. 2.63 % where the solver's mode is proved by its assembled residual, its rounding
    # bounded, and is not refined.
    show "  the check's share of it" [checkShareOf shellModes {20 1}] <= 0.03
}

proc saveRestore {} {
    puts "Saving and restoring a chain"
    array set small [measure saveRestore 20000]
    array set large [measure saveRestore 200000]
    foreach step {save restore} {
        show "$step, 200,000 nodes, s" $large($step)
        show "  over 20,000 nodes" [ratio $large($step) $small($step)] <= 13
    }
}

proc families {} {
    puts "Soil column of 400 u-p quads of the pressure-dependent sand, 500 steps of a shake"
    array set soil [measure soilColumn 500]
    show "one step, s" $soil(stepSeconds)
    show "allocations in the first step" $soil(firstStepAllocations) > 0
    show "allocations in all steps after the first" $soil(allocations) == 0
    show "share of the sand and linear solver" $soil(usefulShare) >= 0.5

    puts "Four storeys on eight lead-rubber bearings, 1,000 steps of a ground motion"
    array set isolated [measure isolatedFrame 1000]
    show "whole run, s" $isolated(total)
    show "the heating of a bearing's core at the end, degrees" $isolated(coreHeating)
    show "allocations in the first step" $isolated(firstStepAllocations) > 0
    show "allocations in all steps after the first" $isolated(allocations) == 0

    # Its analyses take a tenth of a second or less, which the load of a busy machine moves by a
    # third: the middle of seven ratios.
    puts "FORM of a fiber frame with ten random variables"
    lassign [measureInTurn formFrame FiniteDifference Implicit form 7] \
        differenceRun implicitRun overDifference
    array set difference $differenceRun
    array set implicit $implicitRun
    show "finite differences, s" $difference(form)
    show "direct differentiation, s" $implicit(form)
    show "  finite differences over it, just before" [expr {1 / $overDifference}] >= 3
    show "  its beta less the other's" [expr {$implicit(beta) - $difference(beta)}]

    puts "Shell roof of 60 x 60 elements, three steps of Newton iterations"
    lassign [measureInTurn shellRoof {ShellMITC4 60} {ShellDKGQ 60} elementMicroseconds] \
        mitcRun dkgqRun perElement
    array set mitc $mitcRun
    array set dkgq $dkgqRun
    show "ShellMITC4, an element's iteration, us" $mitc(elementMicroseconds)
    show "ShellDKGQ, an element's iteration, us" $dkgq(elementMicroseconds)
    show "  the slower over the faster, just before" [expr {max($perElement, 1 / $perElement)}] <= 2
}

proc others {} {
    puts "Other models, s"
    foreach {label figure model} {
        "the block, SparseSYM"                           total   {block static SparseSYM}
        "the block, SparseSYM 2 (separator ordering)"    total   {block static {SparseSYM 2}}
        "the block, SuperLU"                             total   {block static SuperLU}
        "the block, ProfileSPD"                          total   {block static ProfileSPD}
        "building with rigid floors, SparseSYM"          total   {building SparseSYM}
        "building with rigid floors, ProfileSPD"         total   {building ProfileSPD}
        "100 x 100 J2 quads"                             total   {plate quad 100}
        "60 x 60 shells"                                 total   {plate shell 60}
        "70 x 70 quads, everything recorded"             total   {plate record 70}
        "removing 200 x 200 loaded quads and their nodes" removal {plate remove 200}
    } {
        show $label [dict get [measure {*}$model] $figure]
    }
}

foreach group [expr {$argc > 0 ? $argv
                     : {block fiberFrame recovery shakenFrames chain modes saveRestore families others}}] {
    $group
}
