package require check
package require statics

# The gradients of the stabilized single-point elements by their material's constants. Their
# stiffness against the hourglass modes comes from the material's initial tangent, so a gradient
# that left it out would be wrong wherever the load works those modes.

# One element, its material ElasticIsotropic of E and nu, parameters 1 and 2; the base held and
# the top loaded unevenly, so that the hourglass modes carry part of the load. The pressure DOFs
# of the u-p forms are held: statically they are the plain element.
proc stabilized {type E nu} {
    wipeReliability
    reliability
    wipe
    switch $type {
        SSPquad - SSPquadUP {
            set ndf [expr {$type eq "SSPquad" ? 2 : 3}]
            model basic -ndm 2 -ndf $ndf
            foreach {tag x y} {1 0 0  2 2 0  3 2.5 1.5  4 -0.2 1} {
                node $tag $x $y
                fix $tag [expr {$y == 0}] [expr {$y == 0}] {*}[lrepeat [expr {$ndf - 2}] 1]
            }
            nDMaterial ElasticIsotropic 1 $E $nu
            if {$type eq "SSPquad"} {
                element SSPquad 1 1 2 3 4 1 PlaneStrain 1
            } else {
                element SSPquadUP 1 1 2 3 4 1 1 2.2e6 1 1 1 0.5 0
            }
            set rest [lrepeat [expr {$ndf - 2}] 0]
            pattern Plain 1 Linear "load 3 100 -50 $rest"
        }
        SSPbrick - SSPbrickUP {
            set ndf [expr {$type eq "SSPbrick" ? 3 : 4}]
            model basic -ndm 3 -ndf $ndf
            foreach {tag x y z} {
                1 0 0 0  2 2 0 0  3 2 1 0  4 0 1 0
                5 0.1 0 1.5  6 2.2 0 1.4  7 2.3 1.2 1.6  8 -0.1 1 1.5
            } {
                node $tag $x $y $z
                fix $tag {*}[lrepeat 3 [expr {$z == 0}]] {*}[lrepeat [expr {$ndf - 3}] 1]
            }
            nDMaterial ElasticIsotropic 1 $E $nu
            if {$type eq "SSPbrick"} {
                element SSPbrick 1 1 2 3 4 5 6 7 8 1
            } else {
                element SSPbrickUP 1 1 2 3 4 5 6 7 8 1 2.2e6 1 1 1 1 0.5 0
            }
            set rest [lrepeat [expr {$ndf - 3}] 0]
            pattern Plain 1 Linear "load 7 100 -50 30 $rest"
        }
    }
    parameter 1 element 1 material 1 E
    parameter 2 element 1 material 1 nu
    defineGradients
    equal [analyze 1] 0
}

proc loadedNode {type} {
    return [expr {[string match SSPquad* $type] ? 3 : 7}]
}

proc displacements {type} {
    set node [loadedNode $type]
    set dimension [expr {[string match SSPquad* $type] ? 2 : 3}]
    return [lmap dof [lrange {1 2 3} 0 $dimension-1] {nodeDisp $node $dof}]
}

proc gradients {type parameter} {
    set node [loadedNode $type]
    set dimension [expr {[string match SSPquad* $type] ? 2 : 3}]
    return [lmap dof [lrange {1 2 3} 0 $dimension-1] {sensNodeDisp $node $dof $parameter}]
}

foreach type {SSPquad SSPquadUP SSPbrick SSPbrickUP} {
    scenario "an elastic $type: its gradients by E are -u/E, by nu the differences of reruns" {
        set E 2e5
        set nu 0.3
        set h 1e-6
        stabilized $type $E [expr {$nu + $h}]
        set up [displacements $type]
        stabilized $type $E [expr {$nu - $h}]
        set down [displacements $type]
        stabilized $type $E $nu
        set u [displacements $type]
        # Every stiffness of the element is E times one of nu alone.
        near [gradients $type 1] [lmap value $u {expr {-$value / $E}}] 1e-9
        near [gradients $type 2] [lmap a $up b $down {expr {($a - $b) / (2 * $h)}}] 1e-6
    }

    scenario "a $type given a new E by its parameter answers as one made with it" {
        stabilized $type 2.6e5 0.3
        set expected [displacements $type]
        stabilized $type 2e5 0.3
        updateParameter 1 2.6e5
        equal [analyze 1] 0
        # The second step doubles the load.
        near [displacements $type] [lmap value $expected {expr {2 * $value}}] 1e-9
    }
}

# A law that differentiates its stress but not its initial tangent leaves the stabilization's
# share out: the element is named with the parameter.
scenario "an SSPbrick of a law without a differentiated initial tangent is named" {
    wipeReliability
    reliability
    model basic -ndm 3 -ndf 3
    foreach {tag x y z} {1 0 0 0  2 1 0 0  3 1 1 0  4 0 1 0  5 0 0 1  6 1 0 1  7 1 1 1  8 0 1 1} {
        node $tag $x $y $z
        if {$z == 0} {fix $tag 1 1 1}
    }
    nDMaterial TruncatedDP 1 3 0 5e9 1e10 0.11 2.6614e7 -2068400 1e-10
    element SSPbrick 1 1 2 3 4 5 6 7 8 1
    pattern Plain 1 Linear {load 7 1e3 0 0}
    parameter 1 element 1 material 1 G
    defineGradients
    set messages [captureMessages {equal [analyze 1] 0}]
    equal [regexp -all -inline {\S+ gives no sensitivity for parameter \d+} $messages] \
        [list "SSPbrick gives no sensitivity for parameter 1"]
}
