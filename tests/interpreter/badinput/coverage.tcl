# Holds the rows of cases/ against the tables of commands and type words.

package require check

# What cannot have a row, and why.
set exceptions {
    "they end the process" {exit quit}
}

# The type words that make nothing and fail with a message, as the README says.
set makeNothing {
    hystereticBackbone {Multilinear Capped LinearCapped Material}
    uniaxialMaterial {BiLinear Clough1 Clough2 Pinch1}
    element multipleNormalSpring
    randomVariable userdefined
    functionEvaluator Matlab
    gradientEvaluator Analyzer
    hessianEvaluator SQP_BFGS
    findDesignPoint NewStepSearch
    beamIntegration GaussQ
}

# The other spellings that make nothing and fail with a message, as the README says.
set spellingsMakeNothing {
    {element flBrick} {element inelastic2dYS04} {element inelastic2dYS05}
}

# The type words that need a laboratory or a record server to connect to. Their rows show that they
# fail with a message without one.
set needAServer {
    element {actuator corotActuator adapter genericClient}
    timeSeries {DravikMotion DravikRQVMotion}
}

# The dispatchers whose words make no object of their own: they add to or take from what other
# rows make and use.
set makeNoObject {model remove patch layer eleLoad}

# The reliability commands choose among words that no table holds.
set reliabilityTypes {
    randomVariable {
        normal lognormal gamma shiftedExponential shiftedRayleigh exponential rayleigh uniform beta
        type1LargestValue type1SmallestValue type2LargestValue type3SmallestValue chiSquare gumbel
        weibull laplace pareto userdefined
    }
    filter {
        standard standardDisplacement Koo standardVelocity standardAcceleration whitenoise
        NewStandardLinearOscillatorAcceleration
    }
    modulatingFunction {gamma constant trapezoidal Koo}
    spectrum {jonswap narrowband points}
    randomNumberGenerator CStdLib
    probabilityTransformation {Nataf AllIndependent}
    functionEvaluator {Tcl Matlab Analyzer}
    gradientEvaluator {FiniteDifference Implicit Velmora Analyzer}
    hessianEvaluator {FiniteDifference SQP_BFGS}
    rootFinding Secant
    findCurvatures {firstPrincipal bySearchAlgorithm curvatureFitting}
    searchDirection {iHLRF PolakHe GradientProjection SQP}
    meritFunctionCheck {AdkZhang PolakHe SQP}
    stepSizeRule {Fixed Armijo}
    reliabilityConvergenceCheck {Standard OptimalityCondition}
    findDesignPoint {StepSearch NewStepSearch}
}

# The reliability commands that choose how to set what the random variables hold; they make nothing
# of their own.
set reliabilitySettings {
    correlationStructure {homogeneous1 homogeneous2 homogeneous3 homogeneous4 vectorProduct}
    startPoint {Mean Origin -file}
}

# Reads the case files without running their rows.
proc readRows {} {
    set reader [interp create]
    $reader eval {
        package provide badinput 1.0
        foreach ignored {afterwards pretendWindows} {
            proc $ignored {args} {}
        }
        set ::setup {}
        proc setup {script} {
            set ::setup $script
        }
        proc valid {args} {
            while {[lindex $args 0] in {-quiet -keep}} {
                set args [lrange $args [expr {[lindex $args 0] eq "-keep" ? 2 : 1}] end]
            }
            lappend ::rows $args
            lappend ::valid $args
            lappend ::setups $::setup
        }
        proc refused {args} {
            lappend ::rows [lrange $args [expr {[lindex $args 0] eq "-quiet"}] end]
        }
    }
    foreach file [glob -directory [file join $::testDirectory cases] *.tcl] {
        $reader eval [list source $file]
    }
    # What the case files define for their setups to use.
    set helpers {}
    foreach name [$reader eval {info procs}] {
        if {$name in {valid refused setup afterwards pretendWindows} || [info procs $name] ne ""} {
            continue
        }
        set parameters [lmap parameter [$reader eval [list info args $name]] {
            if {[$reader eval [list info default $name $parameter value]]} {
                list $parameter [$reader eval {set value}]
            } else {
                set parameter
            }
        }]
        lappend helpers [list proc $name $parameters [$reader eval [list info body $name]]]
    }
    set rows [$reader eval {list $rows $valid $setups}]
    lappend rows $helpers
    interp delete $reader
    return $rows
}

# The commands that exist only while a tester, a database, a drawing window or a video does.
proc laterCommands {} {
    pretendWindows
    set film [open film w]
    puts $film "Film\n0 0 50 50"
    close $film
    set before [info commands]
    set later {}
    foreach script {
        "model test" "model sectionTest" "database File store" "recorder display view 0 0 50 50"
        "video -window film -file film" "wipeReliability; reliability"
        "catch optimization"
    } {
        uplevel #0 $script
        foreach name [info commands] {
            if {$name ni $before && $name ni $later} {
                lappend later $name
            }
        }
    }
    return $later
}

# Every command, with the type words of those that have them.
proc allCommands {} {
    set commands [commandTypes]
    foreach name [laterCommands] {
        if {![dict exists $commands $name]} {
            dict set commands $name {}
        }
    }
    return $commands
}

# Where the row's type word stands, or -1.
proc typePlace {row} {
    if {[string is integer -strict [lindex $row 1]]} {
        return 2
    }
    if {[set option [lsearch -exact $row -type]] > 0} {
        return [expr {$option + 1}]
    }
    return 1
}

# A type word follows the command's name, the tag that follows the name, or `-type`. The form of a
# beam's integration follows the element's nodes.
proc hasRow {rows command {type ""}} {
    if {$command eq "beamIntegration"} {
        foreach row $rows {
            if {[lindex $row 0] eq "element" && ($type eq "" || $type in [lrange $row 3 end])} {
                return 1
            }
        }
        return 0
    }
    foreach row $rows {
        if {[lindex $row 0] eq "inBlock"} {
            set row [lrange $row 1 end]
        }
        lassign $row name first second
        set words [list [expr {[string is integer -strict $first] ? $second : $first}]]
        if {[set option [lsearch -exact $row -type]] > 0} {
            lappend words [lindex $row $option+1]
        }
        # The two share one table of type words.
        if {$name eq "algorithmRecorder" && $command eq "recorder" && $type ne ""} {
            set name recorder
        }
        if {$name eq $command && ($type eq "" || $type in $words)} {
            return 1
        }
    }
    return 0
}

scenario "every command and type word has a row, or a reason to have none" {
    lassign [readRows] rows
    set commands [allCommands]
    # The tables are read, and so are the commands that come later.
    foreach {command type} {
        element truss uniaxialMaterial Steel01 analysis Static eleLoad -beamPoint
    } {
        holds {$type in [dict get $commands $command]}
    }
    foreach command {save play sectionTest vrp beamIntegration} {
        holds {[dict exists $commands $command]}
    }
    holds {![hasRow $rows noSuchCommand] && ![hasRow $rows element noSuchType]}
    set missing {}
    dict for {command types} $commands {
        if {![hasRow $rows $command]} {
            lappend missing $command
        }
        foreach type $types {
            if {![hasRow $rows $command $type]} {
                lappend missing [list $command $type]
            }
        }
    }
    set excepted [concat {*}[dict values $exceptions]]
    equal [lmap entry $missing {if {$entry in $excepted} continue; set entry}] {}
    equal [lmap entry $excepted {if {$entry in $missing} continue; set entry}] {}
}

scenario "every type word makes its object from a valid command, or fails as the README says" {
    lassign [readRows] rows valid
    set makers [concat [madeBy] recorder beamIntegration]
    set madeNothing {}
    dict for {command types} [dict merge [commandTypes] $reliabilityTypes $reliabilitySettings] {
        if {$types eq {} || $command in $makeNoObject} {
            continue
        }
        if {![dict exists $reliabilitySettings $command]} {
            holds {$command in $makers}
        }
        foreach type $types {
            if {![hasRow $valid $command $type]} {
                dict lappend madeNothing $command $type
            }
        }
    }
    set expected [dict merge $makeNothing $needAServer]
    dict for {command types} $needAServer {
        if {[dict exists $makeNothing $command]} {
            dict set expected $command [concat [dict get $makeNothing $command] $types]
        }
    }
    equal [lsort -stride 2 $madeNothing] [lsort -stride 2 $expected]
}

# A word's other spellings make what the word makes from the same command, unless they have rows
# of their own.
scenario "every other spelling of a type word makes its object" {
    package require badinput
    lassign [readRows] rows valid setups helpers
    foreach helper $helpers {
        uplevel #0 $helper
    }
    set failing {}
    dict for {command types} [commandTypes -spellings] {
        if {$command ni [madeBy]} {
            continue
        }
        foreach spellings $types {
            set others [lmap word [lrange $spellings 1 end] {
                if {[hasRow $valid $command $word]} continue
                set word
            }]
            set first [lindex $spellings 0]
            foreach row $valid setup $setups {
                set place [typePlace $row]
                if {[lindex $row 0] ne $command || [lindex $row $place] ne $first} {
                    continue
                }
                foreach word $others {
                    set badinput::setup $setup
                    set spelt [lreplace $row $place $place $word]
                    captureMessages badinput::prepare
                    set before [badinput::made $spelt]
                    if {[catch {
                        captureMessages {set result [uplevel #0 $spelt]}
                        badinput::checkMade $spelt $before $result
                    } message]} {
                        lappend failing [list $command $word]
                    }
                }
                break
            }
        }
    }
    equal [lsort $failing] [lsort $spellingsMakeNothing]
}
