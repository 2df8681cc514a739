# The gradients of the uniaxial laws, each in a bar driven past yield and back.
package require check
package require statics
source $testDirectory/gradientSweep.tcl

# The rows of the bilinear laws, Steel01, Steel01Thermal, SteelMP, Hardening and J2 plasticity, of
# one yield stress, stiffness and hardening, under the fixture's `options`.
proc bilinearLaws {fy E b Hiso Hkin {options {}}} {
    list \
        [list agrees Steel01 law "uniaxialMaterial Steel01 1 @fy=$fy @E=$E @b=$b" $options] \
        [list agrees Steel01Thermal law "uniaxialMaterial Steel01Thermal 1 @fy=$fy @E=$E @b=$b" \
             $options] \
        [list agrees SteelMP law "uniaxialMaterial SteelMP 1 @fy=$fy @E=$E @b=$b" $options] \
        [list agrees Hardening law \
             "uniaxialMaterial Hardening 1 @E=$E @sigmaY=$fy @H_iso=$Hiso @H_kin=$Hkin" $options] \
        [list agrees UniaxialJ2Plasticity law \
             "uniaxialMaterial UniaxialJ2Plasticity 1 @E=$E @sigmaY=$fy @Hkin=$Hkin @Hiso=$Hiso" \
             $options]
}

gradientSweep::table "a uniaxial law's gradients agree with differences" [list \
    {*}[bilinearLaws 400 2e5 0.02 1000 3000] {*}{
    {agrees Elastic law {uniaxialMaterial Elastic 1 @E=2e5} {elastic 1}}
    {agrees ENT law {uniaxialMaterial ENT 1 @E=2e5}}
    {agrees Steel01 law
        {uniaxialMaterial Steel01 1 @fy=400 2e5 0.02 @a1=0.02 @a2=2 @a3=0.03 @a4=3}}
    {agrees Steel01Thermal law
        {uniaxialMaterial Steel01Thermal 1 @fy=400 2e5 0.02 @a1=0.02 @a2=2 @a3=0.03 @a4=3}}
    {agrees Steel01 shakenLaw {uniaxialMaterial Steel01 1 @fy=400 @E=2e5 @b=0.02}}
    {agrees Hardening shakenLaw {uniaxialMaterial Hardening 1 @E=2e5 @sigmaY=400 0 @H_kin=3000 5}}
    {agrees Steel01 shakenLaw {uniaxialMaterial Steel01 1 @fy=400 @E=2e5 @b=0.02}
        {rayleigh {0 0 1e-4 0}}}
    {agrees Steel01 shakenLaw {uniaxialMaterial Steel01 1 @fy=400 @E=2e5 @b=0.02}
        {rayleigh {5 0 0 0}}}
    {agrees BoucWen law {uniaxialMaterial BoucWen 1 @alpha=0.05 @ko=2e5 @n=2 @gamma=0.5 @beta=0.5 \
        @Ao=1 @deltaA=0.1 @deltaNu=0.1 @deltaEta=0.1} {path {0 0.01 -0.01 0.004}}}
    {agrees Concrete01 law
        {uniaxialMaterial Concrete01 1 @fc=-30 @epsco=-0.002 @fcu=-6 @epscu=-0.006}
        {path {0 -0.0042 -0.001 -0.0082} k 3e4}}
    {agrees SmoothPSConcrete law {uniaxialMaterial SmoothPSConcrete 1 @fc=30 @fcu=6 @Ec=3e4}
        {path {0 -0.0042 -0.001 -0.0082} k 3e4}}
    {agrees InitStrain law {uniaxialMaterial Steel01 2 @fy=400 @E=2e5 @b=0.02
        uniaxialMaterial InitStrain 1 2 0.0005}}
    {agrees InitStress law {uniaxialMaterial Steel01 2 @fy=400 @E=2e5 @b=0.02
        uniaxialMaterial InitStress 1 2 100}}
}]

# The confined concrete's parameter epsco is the size of its peak strain, as the command takes
# strains: its gradient is by that size, also through the initial tangent of Rayleigh damping.
set confined {uniaxialMaterial ConfinedConcrete01 1 S1 30 30000 -epscu 0.02 -nu 0 200 10 100 400 \
    200000 0.01 10 16}
gradientSweep::table "a confined concrete's gradient is by the size of its peak strain" [list \
    [list agrees ConfinedConcrete01 law $confined \
         {path {0 -0.004 -0.001 -0.008} k 3e4 rerun update given @epsco=0.002}] \
    [list agrees ConfinedConcrete01 shakenLaw $confined \
         {rayleigh {0 0 1e-4 0} rerun update given @epsco=0.002}] \
]

# Paths through each branch of the concretes and the bilinear laws: unloading part way from the
# envelope and reloading to it before it is reached again, crushing, and unloading into tension
# and back in one step; small cycles inside the elastic range after yield.
set inner {path {0 -0.0041 -0.0023 -0.0033 -0.0013 -0.0077 0.0015 -0.0091} steps 5 k 3e4}
set crossing {path {0 -0.0037 0.0021 -0.0051 0.0017} steps 3 k 3e4}
set cycles {path {0 0.0103 0.0085 0.0097 -0.0011 0.0013 -0.0107 0.0041} steps 5}
set byBranch {}
foreach path [list $inner $crossing] {
    lappend byBranch \
        [list agrees Concrete01 law \
             {uniaxialMaterial Concrete01 1 @fc=-30 @epsco=-0.002 @fcu=-6 @epscu=-0.006} $path] \
        [list agrees SmoothPSConcrete law \
             {uniaxialMaterial SmoothPSConcrete 1 @fc=30 @fcu=6 @Ec=3e4} $path] \
        [list agrees ConfinedConcrete01 law $confined \
             [list {*}$path rerun update given @epsco=0.002]]
}
gradientSweep::table "a law's gradients agree with differences along each of its branches" [list \
    {*}$byBranch {*}[bilinearLaws 400 2e5 0.02 1000 3000 $cycles] \
    [list agrees Steel01 law \
         {uniaxialMaterial Steel01 1 @fy=400 @E=2e5 @b=0.02 @a1=0.02 @a2=2 @a3=0.03 @a4=3} \
         $cycles] \
    [list agrees BoucWen law {uniaxialMaterial BoucWen 1 @alpha=0.05 @ko=2e5 @n=2 @gamma=0.5 \
         @beta=0.5 @Ao=1 @deltaA=0.1 @deltaNu=0.1 @deltaEta=0.1} $cycles] \
]

# Under Newmark, by the mass of the node, the load on it, the density and the length of the bar,
# and in the springs that carry the law, with Rayleigh damping by the mass and the initial
# stiffness.
set steel {uniaxialMaterial Steel01 1 @fy=400 @E=2e5 @b=0.02}
set byCoordinate {words {x {node 2 coord 1}} rerun update given @x=1}
gradientSweep::table "a shaken law's gradients by the model's quantities agree with differences" \
    [list \
    [list agrees Steel01 shakenLaw $steel {mass @m=1.0 words {m {node 2 mass 1}}}] \
    [list agrees Steel01 shakenLaw $steel \
         {mass @m=1.0 words {m {node 2 mass 1}} rayleigh {5 0 0 0}}] \
    [list agrees Steel01 shakenLaw $steel \
         {mass @m=1.0 words {m {node 2 mass 1}} rayleigh {0.5 0 1e-4 0}}] \
    [list agrees Steel01 shakenLaw $steel \
         {force @P=500 words {P {loadPattern 1 loadAtNode 2 1}}}] \
    [list agrees truss shakenLaw $steel {element {element truss 1 1 2 @A=1.0 1 -rho @rho=0.5 \
         -doRayleigh 1
         rayleigh 1 0 1e-4 0} words {rho {element 1 rho} A {element 1 A}}}] \
    [list agrees truss shakenLaw $steel [list {*}$byCoordinate element \
         {element truss 1 1 2 1.0 1 -rho 0.5}]] \
    [list agrees zeroLength shakenLaw $steel {element {element zeroLength 1 1 2 -mat 1 -dir 1}}] \
    [list agrees zeroLength shakenLaw $steel {element {element zeroLength 1 1 2 -mat 1 -dir 1 \
         -doRayleigh 1
         rayleigh 0 0 1e-4 0}}] \
    [list agrees corotTruss shakenLaw $steel {element {element corotTruss 1 1 2 1.0 1}}] \
]

# A concrete bar pressed by 20, its parameter updated to `value` first: the tip's displacement
# and, with `gradient`, its gradient.
proc pressedConcrete {material word value {gradient 0}} {
    wipeReliability
    wipe
    reliability
    model basic -ndm 1 -ndf 1
    node 1 0
    node 2 1
    fix 1 1
    uniaxialMaterial {*}$material
    element truss 1 1 2 1.0 1
    pattern Plain 1 Linear {load 2 -20}
    parameter 1 element 1 $word
    updateParameter 1 $value
    defineStatics {LoadControl 0.25}
    if {$gradient} {
        sensitivityAlgorithm -computeAtEachStep
    }
    equal [analyze 4] 0
    return [expr {$gradient ? [sensNodeDisp 2 1 1] : [nodeDisp 2 1]}]
}

# A concrete that negates a positive strength or strain takes it as a size: the gradient is by the
# value given, whichever sign it has.
scenario "a concrete's gradient is by the value given to its parameter, a size or not" {
    set confined {ConfinedConcrete01 1 S1 30 30000 -epscu 0.02 -nu 0 200 10 100 400 200000 0.01 \
        10 16}
    foreach {material word value} [list \
        {Concrete01 1 -30 -0.002 -6 -0.006} fc 30 \
        {Concrete01 1 -30 -0.002 -6 -0.006} fc -30 \
        {Concrete01 1 -30 -0.002 -6 -0.006} epsco 0.002 \
        $confined epsco 0.002 \
        $confined epsco -0.002 \
    ] {
        set h [expr {1e-5 * abs($value)}]
        set above [pressedConcrete $material $word [expr {$value + $h}]]
        set below [pressedConcrete $material $word [expr {$value - $h}]]
        near [pressedConcrete $material $word $value 1] [expr {($above - $below) / (2 * $h)}] 1e-5
    }
}

# The wrappers that take no parameter of their own pass on how what they hold follows a parameter
# elsewhere: here the stiffness of the bar in series, of a value that ends no step at a yield.
set byBar {k @k=2.1e5 words {k {element 99 E}}}

gradientSweep::table "a wrapper's gradients by a parameter elsewhere agree with differences" [list \
    [list agrees Parallel law "uniaxialMaterial Steel01 2 400 2e5 0.02
                               uniaxialMaterial Hardening 3 1e5 200 0 1000
                               uniaxialMaterial Parallel 1 2 3" \
         [list {*}$byBar algorithm NewtonLineSearch]] \
    [list agrees Series law "uniaxialMaterial Steel01 2 400 2e5 0.02
                             uniaxialMaterial Elastic 3 4e5
                             uniaxialMaterial Series 1 2 3" $byBar] \
    [list agrees MinMax law "uniaxialMaterial Steel01 2 400 2e5 0.02
                             uniaxialMaterial MinMax 1 2 -min -0.008 -max 0.02" $byBar] \
    [list agrees Fatigue law "uniaxialMaterial Steel01 2 400 2e5 0.02
                              uniaxialMaterial Fatigue 1 2" $byBar] \
]

# Gradients by command after each step are those computed at each step, and asked once more at the
# same committed state they are the same again: on the laws' own paths, and under a load on springs
# of unit stiffness, where the laws come back to the committed strain with another tangent.
foreach mode {byCommand again} {
    set by [list gradients $mode]
    set concrete [list path {0 -0.0042 -0.001 -0.0082} k 3e4 gradients $mode]
    gradientSweep::table "a uniaxial law's gradients $mode agree with differences" [list \
        {*}[bilinearLaws 400 2e5 0.02 1000 3000 $by] \
        [list agrees Steel01 law \
             {uniaxialMaterial Steel01 1 @fy=400 2e5 0.02 @a1=0.02 @a2=2 @a3=0.03 @a4=3} $by] \
        [list agrees BoucWen law {uniaxialMaterial BoucWen 1 @alpha=0.05 @ko=2e5 @n=2 @gamma=0.5 \
             @beta=0.5 @Ao=1 @deltaA=0.1 @deltaNu=0.1 @deltaEta=0.1} \
             [list path {0 0.01 -0.01 0.004} gradients $mode]] \
        [list agrees Concrete01 law \
             {uniaxialMaterial Concrete01 1 @fc=-30 @epsco=-0.002 @fcu=-6 @epscu=-0.006} $concrete] \
        [list agrees SmoothPSConcrete law {uniaxialMaterial SmoothPSConcrete 1 @fc=30 @fcu=6 @Ec=3e4} \
             $concrete] \
        [list agrees Series law {uniaxialMaterial Steel01 2 400 2e5 0.02
            uniaxialMaterial Elastic 3 4e5
            uniaxialMaterial Series 1 2 3} [list {*}$byBar gradients $mode]] \
        [list agrees Parallel law {uniaxialMaterial Steel01 2 400 2e5 0.02
            uniaxialMaterial Hardening 3 1e5 200 0 1000
            uniaxialMaterial Parallel 1 2 3} \
             [list {*}$byBar algorithm NewtonLineSearch gradients $mode]] \
        [list agrees UniaxialJ2Plasticity law \
             {uniaxialMaterial UniaxialJ2Plasticity 1 @E=2 @sigmaY=2 @Hkin=0.1 @Hiso=0.1} \
             [list path {0 3.6} steps 12 load 1 k 0.2 gradients $mode]] \
        [list agrees BoucWen law {uniaxialMaterial BoucWen 1 @alpha=0.1 @ko=2 @n=2 @gamma=0.5 \
             @beta=0.5 @Ao=1 @deltaA=0.01 @deltaNu=0.01 @deltaEta=0.01} \
             [list path {0 1} steps 2 load 1 k 0.2 gradients $mode]] \
        [list agrees InitStrain law {uniaxialMaterial Steel01 2 @fy=400 @E=2e5 @b=0.02
            uniaxialMaterial InitStrain 1 2 0.0005} $by] \
        [list agrees InitStress law {uniaxialMaterial Steel01 2 @fy=400 @E=2e5 @b=0.02
            uniaxialMaterial InitStress 1 2 100} $by] \
        [list agrees InitStress law {uniaxialMaterial Concrete01 2 @fc=-30 @epsco=-0.002 @fcu=-6 \
            @epscu=-0.006
            uniaxialMaterial InitStress 1 2 -10} $concrete] \
    ]
}

# Steps that hold the strain, where a law judges the unmoved strain by its own rule, plastic or
# of the loop at the sign of no increment: the gradients at each step, by command after each, and
# asked once more after those of each step, are those of the held steps and of the steps after.
foreach mode {atEachStep byCommand again} {
    set held [list path {0 0.01 0.01 -0.007 -0.007 0.003} gradients $mode]
    gradientSweep::table "a uniaxial law's gradients $mode over held strains agree with differences" \
        [list \
        {*}[bilinearLaws 400 2e5 0.02 1000 3000 $held] \
        [list agrees BoucWen law {uniaxialMaterial BoucWen 1 @alpha=0.05 @ko=2e5 @n=2 \
             @gamma=1.25e5 @beta=1.25e5 @Ao=1 0 0 0} \
             [list path {0 0.003 0.006 0.006 0.004} steps 1 k 6e5 gradients $mode]] \
        [list agrees BoucWen law {uniaxialMaterial BoucWen 1 @alpha=0.05 @ko=2e5 @n=2 @gamma=0.3 \
             @beta=0.5 @Ao=1 @deltaA=0.1 @deltaNu=0.1 @deltaEta=0.1} \
             [list path {0 0.01 0.01 -0.01 -0.01 0.004} gradients $mode]] \
        [list agrees Concrete01 law \
             {uniaxialMaterial Concrete01 1 @fc=-30 @epsco=-0.002 @fcu=-6 @epscu=-0.006} \
             [list path {0 -0.0042 -0.0042 -0.001 -0.001 -0.0082} k 3e4 gradients $mode]] \
        [list agrees Series law {uniaxialMaterial BoucWen 2 0.05 2e5 2 1.25e5 1.25e5 1 0 0 0
            uniaxialMaterial Elastic 3 4e5
            uniaxialMaterial Series 1 2 3} [list {*}$byBar {*}$held]] \
    ]
}

gradientSweep::table "a uniaxial law's gradients however asked agree with differences" [lmap mode {
    atEachStep byCommand again
} {
    list agrees SteelBRB law \
        {uniaxialMaterial SteelBRB 1 2e5 300 400 0.5 0.02 0.01 450 0.5 0.02 1.0} \
        [list {*}$byBar gradients $mode]
}]

# At 450 degrees the strength and the modulus are those at ambient scaled by their factors, and so
# are their gradients.
set heated {uniaxialMaterial Steel01Thermal 1 @fy=300 @E=2e5 @b=0.02
            section FiberThermal 1 {fiber -0.25 0 0.5 1; fiber 0.25 0 0.5 1}}
gradientSweep::table "a heated law's gradients agree with differences" [lmap mode {
    atEachStep byCommand again
} {list agrees Steel01Thermal heatedBar $heated [list gradients $mode]}]

# A bar under Rayleigh damping by its current or committed tangent names that term.
gradientSweep::table "a uniaxial law that gives no sensitivity says so" {
    {warns Elastic2 Elastic2Material law {uniaxialMaterial Elastic2 1 @E=2e5}}
    {warns HookGap HookGap law {uniaxialMaterial HookGap 1 @E=2e5 -0.001 0.001}}
    {warns Viscous ViscousMaterial law {uniaxialMaterial Viscous 1 @C=100 1}}
    {warns ConfinedConcrete01 ConfinedConcrete01 law {uniaxialMaterial ConfinedConcrete01 1 S1 \
        @fc=30 30000 -epscu 0.02 -nu 0 200 10 100 400 200000 0.01 10 16}
        {path {0 -0.004 -0.001 -0.008} k 3e4}}
    {warns FRPConfinedConcrete FRPConfinedConcrete law {uniaxialMaterial FRPConfinedConcrete 1 \
        @fc1=35 30 -0.002 300 25 230000 0 0.5 0.015 100 400 16 8 200000 0.2 0.6}
        {path {0 -0.004 -0.001 -0.008} k 3e4}}
    {warns Steel01 Truss shakenLaw {uniaxialMaterial Steel01 1 @fy=400 @E=2e5 @b=0.02}
        {rayleigh {0 1e-4 0 0}}}
    {warns Steel01 Truss shakenLaw {uniaxialMaterial Steel01 1 @fy=400 @E=2e5 @b=0.02}
        {rayleigh {0 0 0 1e-4}}}
    {warns Bilinear Bilinear law {uniaxialMaterial Bilinear 1 @elstk=2e5 400 -400 0.02 -0.1 0.05 \
        -0.05 0 0.2 0 0 0}}
}

# A load held past yield: from step to step of the hold the strains move by round-off, which on
# strains of the order of one exceeds the machine epsilon, and the gradient keeps to the branch of
# the tangent. In the beam some fibres come back to their minimum strain exactly.
set held {path {0 3 3} steps 10 load 1 k 0.2}
set crushed {path {0 -3.2 -3.2} steps 10 load 1 k 0.2}
gradientSweep::table "a law under a load held past yield keeps its gradient" [list \
    {*}[bilinearLaws 2 2 0.05 0.1 0.1 $held] \
    [list agrees BoucWen law {uniaxialMaterial BoucWen 1 @alpha=0.1 @ko=2 @n=2 @gamma=0.5 \
         @beta=0.5 @Ao=1 @deltaA=0.01 @deltaNu=0.01 @deltaEta=0.01} $held] \
    [list agrees Concrete01 law {uniaxialMaterial Concrete01 1 @fc=-3 @epsco=-2 -2 -6} $crushed] \
    [list agrees SmoothPSConcrete law {uniaxialMaterial SmoothPSConcrete 1 @fc=3 0.6 @Ec=3 2 5} \
         $crushed] \
    [list agrees Concrete01 frame {
        uniaxialMaterial Concrete01 1 @fc=-3 -2 -2 -6
        uniaxialMaterial Elastic 2 2
        section Fiber 1 {
            foreach y {0.2 0.1 0 -0.1 -0.2} {fiber $y 0 0.02 1}
            foreach y {0.2 -0.2} {fiber $y 0 0.01 2}
        }
        element dispBeamColumn 1 1 2 4 1 1
    } {path {0 1 1} steps 10 load {-0.05 0.01 0} algorithm NewtonLineSearch}] \
]
