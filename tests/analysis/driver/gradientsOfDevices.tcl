# The gradients of the contact elements, the bearings, the rocking spring and the elements beside
# them that the other tables leave out: each gives them, names itself, or refuses the parameter.
package require check
source $testDirectory/gradientSweep.tcl

# A model that the definition builds whole, with its loads held from the start: the options say
# which `node` is watched and which loads the path scales, its `pattern`.
proc gradientSweep::fixture::whole {definition options} {
    uplevel #0 $definition
    return [dict filter $options key node pattern]
}

# A contact in space starts open, and closes at the commit of a step without load.
proc closeContacts {} {
    constraints Transformation
    numberer Plain
    system FullGeneral
    test NormDispIncr 1e-13 10
    algorithm Newton
    integrator LoadControl 0
    analysis Static
    analyze 1
    wipeAnalysis
}

# The slave node 5 pressed by 100 on a fixed floor, of friction 0.3 and a cohesion that makes 6,
# in the plane or in space, and pushed along it by a force under the limit. The word friction of
# a contact element is the stage of its law, a whole number.
set floor2 {model basic -ndm 2 -ndf 2
            nDMaterial ContactMaterial2D 1 0.3 1e3 1.5 0
            node 1 0 0; node 2 4 0; fix 1 1 1; fix 2 1 1
            node 5 1 0; node 6 0 0
            element SimpleContact2D 1 1 2 5 6 1 1e-10 1e-10
            node 7 1 0; fix 7 1 1
            uniaxialMaterial Elastic 1 10
            element zeroLength 2 7 5 -mat 1 -dir 2
            pattern Plain 2 Constant {load 5 0 -100}}
set floor3 {model basic -ndm 3 -ndf 3
            nDMaterial ContactMaterial3D 1 0.3 1e3 1.5 0
            node 1 0 0 0; node 2 4 0 0; node 3 4.5 1 0; node 4 0.5 1 0
            fix 1 1 1 1; fix 2 1 1 1; fix 3 1 1 1; fix 4 1 1 1
            node 5 1 0.5 0; node 6 0 0 0; fix 5 0 1 0
            element SimpleContact3D 1 1 2 3 4 5 6 1 1e-10 1e-10
            node 7 1 0.5 0; fix 7 1 1 1
            uniaxialMaterial Elastic 1 10
            element zeroLength 2 7 5 -mat 1 -dir 3
            element zeroLength 3 7 5 -mat 1 -dir 1
            closeContacts
            pattern Plain 2 Constant {load 5 0 0 -100}}
# A segment of length 2 fixed at both ends, a slave on it pressed by 10 and pushed along it.
set segment {model basic -ndm 2 -ndf 3
             node 1 0 0; node 2 2 0; fix 1 1 1 1; fix 2 1 1 1
             node 3 1 0.05 -ndf 2
             nDMaterial ContactMaterial2D 1 0.3 100 0 0
             pattern Plain 2 Constant {load 3 0 -10}}
# A simply supported beam in space, a slave on its surface pressed by 1 and pushed along it.
set beam3 {model basic -ndm 3 -ndf 6
           node 1 0 0 0; node 2 2 0 0; fix 1 1 1 1 1 0 0; fix 2 0 1 1 0 0 0
           geomTransf Linear 1 0 0 1
           element elasticBeamColumn 1 1 2 1 1000 400 1 1 0.01 1
           node 3 1 0.05 0 -ndf 3; fix 3 0 0 1
           nDMaterial ContactMaterial3D 1 0.3 1000 0 0
           pattern Plain 2 Constant {load 3 0 -1 0}}
set friction {stage @friction=1 refused {friction "the friction stage is 1 (friction on)"}}

gradientSweep::table "a contact element names itself, and refuses a stage that is not whole" [list \
    [list warns SimpleContact2D SimpleContact2D whole $floor2 \
         [list path {0 1 -1 0.5} node 5 pattern {load 5 20 0} {*}$friction]] \
    [list warns SimpleContact3D SimpleContact3D whole $floor3 \
         [list path {0 1 -1 0.5} node 5 pattern {load 5 20 0 0} {*}$friction]] \
    [list warns BeamContact2D BeamContact2D whole \
         "$segment\nnode 4 0 0 -ndf 2\nelement BeamContact2D 1 1 2 3 4 1 0.1 1e-10 1e-10" \
         [list path {0 1 -1 0.5} node 3 pattern {load 3 1 0} {*}$friction]] \
    [list warns BeamContact2Dp BeamContact2Dp whole \
         "$segment\nelement BeamContact2Dp 1 1 2 3 1 0.1 1e8" \
         [list path {0 1 -1 0.5} node 3 pattern {load 3 1 0} {*}$friction]] \
    [list warns BeamContact3D BeamContact3D whole \
         "$beam3\nnode 4 0 0 0 -ndf 3\nelement BeamContact3D 9 1 2 3 4 0.05 1 1 1e-10 1e-10" \
         [list path {0 1 -1 0.5} node 3 pattern {load 3 0.1 0 0} elements 9 {*}$friction]] \
    [list warns BeamContact3Dp BeamContact3Dp whole \
         "$beam3\nelement BeamContact3Dp 9 1 2 3 0.05 1 1 1e4" \
         [list path {0 1 -1 0.5} node 3 pattern {load 3 0.1 0 0} elements 9 {*}$friction]] \
]

# A spring about one point of a rocking block, turned by a moment.
set rocking {model basic -ndm 2 -ndf 3
             node 1 0 0; node 2 0 0; fix 1 1 1 1; fix 2 1 1 0}
# A bearing in space, vertical, from node 1 held to node 2 above it.
set bearing {model basic -ndm 3 -ndf 6
             node 1 0 0 0; node 2 0 0 0.2; fix 1 1 1 1 1 1 1}
set pushed {path {0 1 -1 0.5} node 2 pattern {load 2 10 0 0 0 0 0}}

gradientSweep::table "a rocking spring or a bearing names itself" [list \
    [list warns zeroLengthRocking ZeroLengthRocking whole \
         "$rocking\nelement zeroLengthRocking 1 1 2 @kr=1e4 0.5 0.001 1e6" \
         {path {0 1 -1 0.5} node 2 pattern {load 2 0 0 50}}] \
    [list warns zeroLengthRocking ZeroLengthRocking whole \
         "$rocking\nelement zeroLengthRocking 1 1 2 1e4 0.5 0.001 @kappa=1e6" \
         {path {0 1 -1 0.5} node 2 pattern {load 2 0 0 50}}] \
    [list warns FPBearingPTV FPBearingPTV whole "$bearing
         fix 2 0 0 0 1 1 1
         uniaxialMaterial Elastic 11 @E=1e8
         uniaxialMaterial Elastic 12 1e3
         element FPBearingPTV 1 1 2 0.05 0 50e6 0 4.4e-6 18 0 100 2.0 0.2 1e6 11 12 12 12 0 0 1 \
             1 0 0 0.5 0 0 25 1e-12 1
         pattern Plain 2 Constant {load 2 0 0 -1000 0 0 0}" $pushed] \
]

# These take no parameter at all, or none of the contact law's stage.
set nothing "names nothing in the model"
gradientSweep::table "a bearing, a contact or a beam without parameters refuses them" [list \
    [list refuses HDR whole "$bearing\nelement HDR 1 1 2 @G=0.8 2000 0.5 0.05 0.005 0.2 20 0.1 0.2 \
                                 0.3 0.1 0.2 0.3 0.1 0.2 0.3 0.4" $nothing] \
    [list refuses LeadRubberX whole \
         "$bearing\nelement LeadRubberX 1 1 2 @Fy=60 0.1 0.8 2000 0.5 0.05 0.005 0.2 20" $nothing] \
    [list refuses ElastomericX whole \
         "$bearing\nelement ElastomericX 1 1 2 @Fy=60 0.1 0.8 2000 0.5 0.05 0.005 0.2 20" $nothing] \
    [list refuses TFP_Bearing whole "$bearing\nelement TFP_Bearing 1 1 2 1 2 2 1 0.05 0.2 0.2 0.05 \
                                         0.04 0.15 0.15 0.04 @mu1=0.01 0.02 0.03 0.04 0.01 0.02 \
                                         0.02 0.01 0.1" $nothing] \
    [list refuses KikuchiBearing whole "$bearing
         uniaxialMaterial Elastic 11 @E=1e4
         uniaxialMaterial Elastic 12 1e6
         element KikuchiBearing 1 1 2 -shape round -size 0.5 0.2 -nMSS 8 -matMSS 11 -nMNS 8 \
             -matMNS 12" $nothing] \
    [list refuses BeamEndContact3D whole "$bearing
         node 3 0 0 0.3 -ndf 3
         node 4 0 0 0 -ndf 3
         element BeamEndContact3D 1 2 1 3 4 0.5 1e-10 1e-10" $nothing {stage @friction=1}] \
    [list refuses zeroLengthContact3D whole {model basic -ndm 3 -ndf 3
         node 1 0 0 0; node 2 0 0 0
         element zeroLengthContact3D 1 1 2 1e6 1e6 0.3 0 3} $nothing {stage @friction=1}] \
    [list refuses zeroLengthContactNTS2D whole {model basic -ndm 2 -ndf 2
         node 1 0 0; node 2 1 0; node 3 0.5 0
         element zeroLengthContactNTS2D 1 -sNdNum 1 -mNdNum 2 -Nodes 3 1 2 1e6 1e6 30} \
         $nothing {stage @friction=1}] \
    [list refuses dispBeamColumnInt frame "uniaxialMaterial Steel01 1 @fy=400 2e5 0.02
         geomTransf LinearInt 2
         section FiberInt 1 -NStrip 5 0.2 0 0 0 0 {fiber 0 0 0.02 1; fiber 0.125 0 0.02 1
             fiber -0.125 0 0.02 1; fiber 0.25 0 0.02 1; fiber -0.25 0 0.02 1}
         element dispBeamColumnInt 1 1 2 3 1 2 0.4" $nothing] \
]

# A square of the plane in space, held at its base and out of its plane, pulled at its top.
proc gradientSweep::fixture::squareInSpace {definition options} {
    model basic -ndm 3 -ndf 3
    node 1 0 0 0
    node 2 1 0 0
    node 3 1 1 0
    node 4 0 1 0
    fix 1 1 1 1
    fix 2 1 1 1
    fix 3 0 0 1
    fix 4 0 0 1
    uplevel #0 $definition
    gradientSweep::fixture::pulled {3 4} $options
}
set inSpace {path {0 0.01 -0.01 0.005} k 1e4 press 0 ndf 3 pull bar}
set clay {nDMaterial MultiYieldSurfaceClay 1 2 0.0 @G=1e4 @K=2e4 @cohesion=30 0.1 0 100 0 20}
# A soil of the u-p quad: its words take the material's tag, and its stage gives no gradient.
set soil {nDMaterial PressureIndependMultiYield 1 2 0 @shearModulus=6e4 1.2e5 30 0.1}
set upQuad "element bbarQuadUP 1 1 2 3 4 1.0 1 2e6"

gradientSweep::table "a quad in space or a mixed u-p quad gives its gradients or names itself" [list \
    [list agrees quad3d squareInSpace "nDMaterial ElasticIsotropic 1 @E=2e4 @nu=0.3
                                       element quad3d 1 1 2 3 4 1.0 PlaneStrain 1" \
         [list elastic 1 {*}$inSpace]] \
    [list agrees quad3d squareInSpace "$clay\nelement quad3d 1 1 2 3 4 1.0 PlaneStrain 1" $inSpace] \
    [list warns bbarQuadUP BBarFourNodeQuadUP plane \
         "[gradientSweep::script $soil]\n$upQuad @rho=1.0 1e-4 1e-4" {ndf 3}] \
    [list warns bbarQuadUP BBarFourNodeQuadUP plane \
         "[gradientSweep::script $soil]\n$upQuad 1.0 @hPerm=1e-4 1e-4" {ndf 3}] \
    [list warns bbarQuadUP BBarFourNodeQuadUP plane \
         "[gradientSweep::script $soil]\n$upQuad 1.0 1e-4 @vPerm=1e-4" {ndf 3}] \
    [list warns bbarQuadUP PressureIndependMultiYield plane "$soil\n$upQuad 1.0 1e-4 1e-4" \
         {ndf 3 words {shearModulus {element 1 shearModulus 1}}}] \
]

# A shell follows no sensitivity of its sections: elastic, its gradients by what acts elsewhere
# hold; over a law that yields it is named, whatever the parameter. The bar's stiffness is the
# quantity, and each shell of the J2 plate fibres is pushed past yield and back.
set plateFibres {nDMaterial J2PlateFibre 1 2e5 0.3 300 100 100}
set byBar {k @k=2 words {k {element 5 E}}}
set rows [list \
    [list agrees ShellMITC4 plate {nDMaterial ElasticIsotropic 1 2e5 0.3
                                   section PlateFiber 1 1 0.1
                                   element ShellMITC4 1 1 2 3 4 1} [concat elastic 1 $byBar]] \
    [list loses ShellMITC4 ShellMITC4 plate "$plateFibres
         section LayeredShell 1 5 1 0.02 1 0.02 1 0.02 1 0.02 1 0.02
         element ShellMITC4 1 1 2 3 4 1" [concat $byBar load 0.7]] \
]
foreach shell {ShellMITC4 ShellDKGQ ShellNLDKGQ} load {0.65 0.45 0.45} {
    lappend rows [list loses $shell $shell plate "$plateFibres
         section PlateFiber 1 1 0.1
         element $shell 1 1 2 3 4 1" [concat $byBar load $load]]
}
# So is a beam that follows none of its sections, by its length, and a soil or a contact law that
# follows none of its own, by the stiffness of a bar or a spring that holds it.
set steel {uniaxialMaterial Steel01 1 400 2e5 0.02}
set byLength {length @x=2 words {x {node 2 coord 1}}}
lappend rows \
    [list loses forceBeamColumn ForceBeamColumn3d frame3d "$steel
         section Fiber 1 -GJ 1e4 {fiber 0 0 0.02 1; fiber 0.125 0.1 0.02 1
             fiber -0.125 -0.1 0.02 1; fiber 0.25 -0.1 0.02 1; fiber -0.25 0.1 0.02 1}
         element forceBeamColumn 1 1 2 4 1 1" $byLength] \
    [list loses dispBeamColumnInt DispBeamColumn2dInt frame "$steel
         geomTransf LinearInt 2
         section FiberInt 1 -NStrip 5 0.2 0 0 0 0 {fiber 0 0 0.02 1; fiber 0.125 0 0.02 1
             fiber -0.125 0 0.02 1; fiber 0.25 0 0.02 1; fiber -0.25 0 0.02 1}
         element dispBeamColumnInt 1 1 2 3 1 2 0.4" [concat $byLength load {{-10 2.2 0}}]] \
    [list loses PressureIndependMultiYield PressureIndependMultiYield planeLaw \
         {nDMaterial PressureIndependMultiYield 1 2 0 6e4 1.2e5 3 0.1} \
         {k @k=1e4 words {k {element 103 E}}}] \
    [list loses SimpleContact2D ContactMaterial2D whole \
         [string map {"Elastic 1 10" "Elastic 1 @E=10"} $floor2] \
         {path {0 1 -1 0.5} node 5 pattern {load 5 20 0} words {E {element 2 material 1 E}}}]
gradientSweep::table "an element or law that follows no sensitivity of its history names it" $rows
