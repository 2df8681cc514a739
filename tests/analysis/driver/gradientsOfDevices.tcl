# The gradients of the contact elements, the bearings, the rocking spring and the elements beside
# them that the other tables leave out: each gives them, names itself, or refuses the parameter.
package require check
source $testDirectory/gradientSweep.tcl

# A model that the definition builds whole, with its loads held from the start: the options say
# which node is watched and which loads the path scales.
proc gradientSweep::fixture::whole {definition options} {
    uplevel #0 $definition
    return [list node [dict get $options node] pattern [dict get $options pattern]]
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
            foreach n {1 2 3 4} {fix $n 1 1 1}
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
