package require check

# The first eigenvalue of a mass of 2 on a spring of material 1, before any step.
proc eigenOfSpring {material} {
    model basic -ndm 1 -ndf 1
    uniaxialMaterial {*}$material
    node 1 0
    node 2 0
    fix 1 1
    mass 2 2.0
    element zeroLength 1 1 2 -mat 1 -dir 1
    eigen -fullGenLapack 1
}

scenario "a cyclic concrete spring never strained has its initial modulus" {
    near [eigenOfSpring "ConcreteCM 1 -30 -0.002 30000 4 2.3 2 0.0001 4 3"] 15000.0
}

scenario "a damage concrete spring never strained has its initial modulus" {
    near [eigenOfSpring "ConcreteD 1 -30 -0.002 2 0.0001 30000 0.5 1"] 15000.0
}

# A fiber sets its strain as a truss sets its trial: the crack closes along the line from
# (0.03, 0) to the last envelope point (-0.004, -3) once the strain comes back from beyond 0.03.
scenario "a crack closes before the strain returns, in a fiber too" {
    model test 1
    uniaxialMaterial Concrete01WithSITC 1 -5 -0.002 -1 -0.006
    uniaxialTest 1
    set stresses {}
    foreach strain {-0.004 0.04 0.01} {
        strainUniaxialTest $strain
        lappend stresses [stressUniaxialTest]
    }
    near $stresses [list -3.0 0.0 [expr {(0.01 - 0.03) * 3 / 0.034}]]
}

scenario "a refused cyclic concrete says why and leaves its tag free" {
    model basic -ndm 1
    set cm "ConcreteCM 1 -30 -0.002 30000 4 2.3 2 0.0001 4 3"
    foreach {words message} [list \
        "ConcreteCM 1 -30 -0.002 30000 4 2.3 2 0.0001 4" \
            "Incorrect # args Want: uniaxialMaterial ConcreteCM tag? fpcc? epcc? Ec? rc? xcrn? ft? et? rt? xcrp? <-GapClose gap?>\n" \
        "ConcreteCM x -30 -0.002 30000 4 2.3 2 0.0001 4 3" \
            "WARNING invalid tag for uniaxialMaterial ConcreteCM ConcreteCM\n" \
        "ConcreteCM 1 -30 -0.002 30000 x 2.3 2 0.0001 4 3" \
            "Invalid data for uniaxialMaterial ConcreteCM ConcreteCM 1\n" \
        "$cm 2" "Invalid \$mon parameter for uniaxialMaterial ConcreteCM with tag  1\n" \
        "$cm -gapclose 1" \
            "Invalid input parameter for uniaxialMaterial ConcreteCM with tag  1, want: -GapClose\n" \
        "Concrete07 1 -30 -0.002 30000 2 0.0001 3 2.3" \
            "WARNING: Insufficient arguements\nInput command: *Want: uniaxialMaterial Concrete07 tag? fpc? epsc0? Ec? fpt? epst0? xcrp? xcrn? r?\n" \
        "Concrete07 1 -30 -0.002 30000 2 0.0001 3 2.3 x" \
            "WARNING: Invalid value for r\nuniaxialMaterial Concrete07: 1\n" \
        "SmoothPSConcrete 1 30 6 30000 0.002 0.005 0.2 1" \
            "WARNING invalid number of arguments\nInput command: *Want: uniaxialMaterial SmoothPSConcrete tag? fc? fu? Ec? <eps0?> <epsu?> <eta?>\n" \
        "SmoothPSConcrete 1 30 x 30000" "WARNING invalid fu\nuniaxiaMaterial SmoothPSConcrete: 1\n" \
        "SmoothPSConcrete 1 30 6 30000 0.002 x" "WARNING invalid epsu\nuniaxialMaterial SmoothPSConcrete: 1\n" \
        "ECC01 1 3 0.0002 4 0.02 0.05 40 0.004 0.01 0.9 1 1 1.5 0.5" \
            "WARNING insufficient arguments\nInput command: *Want: uniaxialMaterial ECC01 TAG? SIGT0? EPST0? SIGT1? EPST1? EPST2? SIGC0? EPSC0? EPSC1? ALPHAT1? ALPHAT2? ALPHAC? ALPHACU? BETAT? BETAC\n" \
        "ECC01 1 x 0.0002 4 0.02 0.05 40 0.004 0.01 0.9 1 1 1.5 0.5 0.5" \
            "WARNING invalid SIGTO\nECC01 material: 1\n" \
        "ConcreteD 1 -30 -0.002 2 0.0001 30000 0.5 1 0.25" \
            "Invalid #args, want: uniaxialMaterial ConcreteD 1(fcr? epcr? ft? eptr? Ec? alphac? alphat? <cesp? etap?>)\n" \
        "ConcreteD 1 -30 -0.002 2 0.0001 30000 x 1" \
            "Invalid #args: uniaxialMaterial ConcreteD 1(fcr?" \
        "ConcreteD x" "WARNING invalid ConcreteD tag\n" \
        "Concrete01WithSITC 1 -5 -0.002 -1" \
            "WARNING insufficient arguments\nInput command: *Want: uniaxialMaterial Concrete01WithSITC tag? fpc? epsc0? fpcu? epscu? <endStrainSITC?>\n" \
        "Concrete01WithSITC 1 -5 -0.002 -1 -0.006 x" \
            "WARNING invalid endStrainSITC\nConcrete01WithSITC material: 1\n" \
        "$cm -GapClose 2" "Invalid \$gap parameter for uniaxialMaterial ConcreteCM with tag  1\n" \
    ] {
        fails [list uniaxialMaterial {*}$words] $message
    }
    silent {uniaxialMaterial Elastic 1 100}
    silent {uniaxialMaterial ConcreteCM 2 -30 -0.002 30000 4 2.3 2 0.0001 4 3 -GapClose 1}
}

# Below the secant to the peak the curves of Popovics' kind give tension under compression or no
# number, a second point short of the peak none, and transitions wider than half the unloading
# range overlap: such constants are refused, also by an update, which leaves the law as it was.
scenario "a concrete whose curve cannot rise to its peak is refused by its command and updates" {
    model test 1
    foreach {words message} {
        {SmoothPSConcrete 1 30 6 10000} "the initial modulus must be above fc/eps0"
        {SmoothPSConcrete 1 30 6 15000} "the initial modulus must be above fc/eps0"
        {SmoothPSConcrete 1 30 6 0} "the initial modulus must be above 0"
        {SmoothPSConcrete 1 -30 6 30000} "the compressive strength must be above 0"
        {SmoothPSConcrete 1 30 0 30000} "the stress of the second point must be above 0"
        {SmoothPSConcrete 1 30 6 30000 0.002 0.002} "the strain of the second point must be above eps0"
        {SmoothPSConcrete 1 30 6 30000 0.002 0.005 -0.2} "the width ratio of the transitions must be within \[0, 0.5\]"
        {SmoothPSConcrete 1 30 6 30000 0.002 0.005 0.6} "the width ratio of the transitions must be within \[0, 0.5\]"
        {ConcreteD 1 -30 -0.002 2 0.0001 10000 0.5 1} "Ec for uniaxialMaterial ConcreteD material with tag: 1 - the initial modulus must be above fcr/epcr"
        {ConcreteD 1 -30 0.002 2 0.0001 30000 0.5 1} "must be above fcr/epcr, which have one sign"
        {ConcreteD 1 -30 -0.002 2 0.0001 18000 0.5 1} "must be above ft/eptr, which have one sign, unless ft is 0"
        {ConcreteD 1 -30 -0.002 -2 0.0001 30000 0.5 1} "must be above ft/eptr"
        {ConcreteD 1 -30 -0.002 2 0.0001 30000 -0.1 1} "alphac for uniaxialMaterial ConcreteD material with tag: 1 - the parameter of the descending branch in compression must be at least 0"
        {ConcreteD 1 -30 -0.002 2 0.0001 30000 0.5 -1} "the parameter of the descending branch in tension must be at least 0"
        {ConcreteSakaiKawashima 1 10000 -30 -0.002} "E0 for uniaxialMaterial ConcreteSakaiKawashima material with tag: 1 - the initial modulus must be above sigCC/epsCC"
        {ConcreteSakaiKawashima 1 15000 -30 -0.002} "the initial modulus must be above sigCC/epsCC"
    } {
        fails [list uniaxialMaterial {*}$words] "WARNING invalid *$message"
    }
    foreach words {
        {SmoothPSConcrete 1 30 6 20000 0.002 0.005 0.5}
        {ConcreteD 2 -30 -0.002 0 0.0001 30000 0.5 1}
        {ConcreteD 4 -30 -0.002 2 0.0001 30000 0 0}
        {ConcreteSakaiKawashima 3 20000 -30 -0.002}
    } {
        silent [list uniaxialMaterial {*}$words]
    }

    model basic -ndm 1 -ndf 1
    node 1 0
    node 2 1
    uniaxialMaterial SmoothPSConcrete 1 30 6 30000
    element truss 1 1 2 1.0 1
    foreach {name value rule} {
        fc 70 "the initial modulus Ec = 30000 must be above fc/eps0"
        Ec 10000 "the initial modulus Ec must be above fc/eps0, not 10000; it stays 30000"
        eta 0.7 "the width ratio of the transitions eta must be within \[0, 0.5\], not 0.7; it stays 0.2"
    } {
        parameter 1 element 1 $name
        fails {updateParameter 1 $value} "WARNING UnknownMovableObject 1: $rule"
        remove parameter 1
    }
    # Strained to the peak strain, it is at its peak stress.
    fix 1 1
    pattern Plain 1 Linear {sp 2 1 -0.002}
    constraints Transformation
    numberer Plain
    system FullGeneral
    test NormDispIncr 1e-12 20
    algorithm Newton
    integrator LoadControl 1
    analysis Static
    equal [analyze 1] 0
    near [eleResponse 1 material stress] -30.0
}
