package require badinput

proc startModel {ndm} {
    model basic -ndm $ndm -ndf $ndm
    node 1 {*}[lrange {0 0 0} 0 $ndm-1]
    node 2 {*}[lrange {3 4 0} 0 $ndm-1]
    uniaxialMaterial Steel01 1 2 1000 0.1
    nDMaterial ElasticIsotropic 1 1000 0.25
    section Uniaxial 2 1 P
}

proc useSection {} {
    element trussSection 1 1 2 1
    useModel
    eleResponse 1 section 1 force
}

# A subcommand of a fiber block, as a command of its own.
proc inBlock {args} {
    section Fiber 1 $args
}

setup {startModel 2}
afterwards useSection

valid section Elastic 1 200 3 5 80 0.5
valid section ElasticWarpingShear 1 200 3 5 80 0.5 7 0.25 2
valid section Uniaxial 1 1 P
valid section Aggregator 1 1 Mz 1 Vy -section 2
valid section Parallel 1 2 2
valid section WFSection2d 1 1 4 0.5 2 1 2 1
valid section WFSection2d 1 1 4 0.5 2 1 2 1 -ndWarping 0.5
valid section RCSection2d 1 1 1 1 4 4 1 0.25 0.25 0.1 2 1 3
valid section RCTBeamSection2d 1 1 1 1 4 2 4 2 0.5 1 1 1 1 1 1 1 1 1
valid section RCTBeamSectionUniMat2d 1 1 1 1 4 2 4 2 0.5 1 1 1 1 1 1 1 1 1
valid section Bidirectional 1 1000 2 30 70 P Mz
valid section Iso2spring 1 1e-9 100 1 10 5000 0.5 400 15
valid section NDFiberWarping 1 {fiber 1 0 1 1}
# No element built so far can drive a thermal section.
afterwards {element trussSection 1 1 2 1; print ele}
valid section FiberThermal 1 {fiber 1 0 1 1}
valid section FiberInt 1 -NStrip 1 0.1 0 0 0 0 {fiber 1 0 1 1; fiber 1 0 1 1; Hfiber 0 0 1 1}

setup {
    startModel 2
    writeFile fibers.txt "#FIBERS 1 2 3 0 a 1"
}
afterwards useSection

valid section VZKFiber 1 fibers.txt

setup {startModel 3}
afterwards useSection

valid section Elastic 1 200 3 5 7 80 11 0.5 0.25
valid section ElasticTube 1 200 4 1 80
valid section Fiber 1 -GJ 100 {fiber 1 0 1 1}
valid section NDFiber 1 {fiber 1 0 1 1}
valid inBlock patch quad 1 2 2 0 0 1 0 1 1 0 1
valid inBlock patch rect 1 2 2 0 0 1 1
valid inBlock patch circ 1 4 2 0 0 1 2 0 360
valid inBlock layer straight 1 3 0.5 0 0 1 1
valid inBlock layer circ 1 3 0.5 0 0 1 0 90
valid inBlock fiber 1 2 0.5 1
valid inBlock Hfiber 1 2 0.5 1

setup {
    model basic -ndm 3 -ndf 6
    nDMaterial ElasticIsotropic 1 1000 0.25
    foreach {tag x y} {1 0 0  2 2 0  3 2 1  4 0 1} {node $tag $x $y 0}
}

valid section ElasticPlateSection 1 1000 0.25 2
afterwards {element ShellMITC4 1 1 2 3 4 1; useModel}
valid section ElasticMembranePlateSection 1 1000 0.25 2 3
valid section PlateFiber 1 1 2
valid section LayeredShell 1 3 1 0.5 1 1 1 0.5
