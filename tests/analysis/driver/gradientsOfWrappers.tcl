# Parameters and gradients through the laws that hold other laws.
package require check
package require statics
source $testDirectory/gradientSweep.tcl

# The wrappers that take no parameter of the law they hold refuse a parameter of its yield stress
# or modulus, rather than bind one that moves nothing.
set steel {uniaxialMaterial Steel01 2 @fy=400 2e5 0.02}
set elastic {uniaxialMaterial Elastic 3 4e5}
set refused "names nothing in the model"
gradientSweep::table "a wrapper that passes no parameter on refuses one of the law it holds" [list \
    [list refuses MinMax law "$steel\nuniaxialMaterial MinMax 1 2 -min -0.008 -max 0.02" $refused] \
    [list refuses Fatigue law "$steel\nuniaxialMaterial Fatigue 1 2" $refused] \
    [list refuses SimpleFracture law "$steel\nuniaxialMaterial SimpleFracture 1 2 0.05" $refused] \
    [list refuses PathIndependent law "$steel\nuniaxialMaterial PathIndependent 1 2" $refused] \
    [list refuses Series law "$steel\n$elastic\nuniaxialMaterial Series 1 2 3" $refused] \
    [list refuses Parallel law "$steel\n$elastic\nuniaxialMaterial Parallel 1 2 3" $refused] \
    [list refuses PlateFromPlaneStress plate "nDMaterial ElasticIsotropic 2 @E=2e5 0.3
        nDMaterial PlateFromPlaneStress 1 2 1e4
        section LayeredShell 1 3 1 0.05 1 0.05 1 0.05
        element ShellMITC4 1 1 2 3 4 1" $refused] \
    [list refuses PlateRebar plate "$steel
        nDMaterial PlateRebar 1 2 0
        nDMaterial ElasticIsotropic 3 2e5 0.3
        nDMaterial PlateFiber 4 3
        section LayeredShell 1 3 4 0.05 1 0.001 4 0.05
        element ShellMITC4 1 1 2 3 4 1" $refused] \
]

# A plane section of fibres holds its law through the adapter to a beam's fibre, which passes the
# law's parameters on. By a parameter elsewhere, the stiffness of the bar in series or of the bars
# that pull a square, a wrapper passes on how what it holds follows it, or names the history that
# it loses. The fluid-solid material passes the parameters of its skeleton on, and their
# gradients with them; once the fluid takes part, its pressure keeps a history of its own.
set byBar {k @k=2.1e5 words {k {element 99 E}}}
set byPull {k @k=1e4 words {k {element 103 E}}}
set clay {nDMaterial MultiYieldSurfaceClay 2 2 0.0 @G=1e4 @K=2e4 @cohesion=30 0.1 0 100 0 20}
set porous "$clay\nnDMaterial FluidSolidPorous 1 2 2 0"
gradientSweep::table "a wrapper's gradients agree with differences or name what they lose" [list \
    [list agrees BeamFiber2d sectionAlone "nDMaterial ElasticIsotropic 1 @E=2e5 @nu=0.3
        section NDFiber 1 {fiber 0 0 0.02 1; fiber 0.125 0 0.02 1; fiber -0.125 0 0.02 1}" \
         {elastic 1 load {-10 5 4.5} held {0 0 0}}] \
    [list agrees PathIndependent law \
         "[gradientSweep::script $steel]\nuniaxialMaterial PathIndependent 1 2" $byBar] \
    [list loses SimpleFracture SimpleFracture law \
         "[gradientSweep::script $steel]\nuniaxialMaterial SimpleFracture 1 2 0.05" $byBar] \
    [list agrees FluidSolidPorous planeLaw $porous] \
    [list agrees FluidSolidPorous plane "$porous
        element quadUP 1 1 2 3 4 1.0 1 2e6 1.0 1e-4 1e-4" {ndf 3}] \
    [list loses FluidSolidPorous FluidSolidPorous plane "[gradientSweep::script $clay]
        nDMaterial FluidSolidPorous 1 2 2 2e3
        element quad 1 1 2 3 4 1.0 PlaneStrain 1
        updateMaterialStage -material 1 -stage 1" $byPull] \
]

# The cap law gives no gradient: a parameter of its own is refused, and an analysis that computes
# gradients through it by a parameter elsewhere fails with its reason and leaves the interpreter
# running.
scenario "a gradient through the cap law fails the analysis that asks for it" {
    wipeReliability
    wipe
    reliability
    model basic -ndm 2 -ndf 2
    node 1 0 0; node 2 1 0; node 3 1 1; node 4 0 1
    fix 1 1 1; fix 2 1 1
    nDMaterial CapPlasticity 1 2 0 1e8 2e8
    element quad 1 1 2 3 4 1.0 PlaneStrain 1
    timeSeries Linear 1
    pattern Plain 1 1 {load 3 0 -1e3; load 4 0 -1e3}
    fails {parameter 2 element 1 G} "names nothing in the model"
    parameter 1 node 3 coord 1
    defineStatics {LoadControl 0.1}
    sensitivityAlgorithm -computeAtEachStep
    fails {analyze 1} "Fatal: DDM for Cap Model is not implemented yet!"
}
