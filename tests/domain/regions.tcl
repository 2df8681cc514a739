package require check

# The damping force at each node of a chain of unit masses that all move at unit speed.
proc dampingForces {} {
    reactions -rayleigh
    lmap tag {1 2 3 4} {nodeReaction $tag 1}
}

proc movingChain {} {
    model basic -ndm 1 -ndf 1
    uniaxialMaterial Elastic 1 100
    foreach tag {1 2 3 4} {
        node $tag $tag -mass 1
        setNodeVel $tag 1 1.0
    }
    foreach tag {1 2 3} {
        element truss $tag $tag [expr {$tag + 1}] 1.0 1
    }
}

scenario "a region has damping of its own, or none" {
    movingChain
    rayleigh 0.5 0 0 0
    region 1 -eleRange 2147483647 3 -rayleigh 2 0 0 0
    near [dampingForces] {0.5 0.5 2 2}
    equal [captureMessages {region 2 -node 1 99 x 2 -rayleigh 0 0 0 0}] \
        "WARNING region 2 - ignoring x 2, which it does not read\nWARNING region 2 - node 99 does not exist and is left out\n"
    near [dampingForces] {0 0.5 2 2}
    prints {region 3 -ele 1 -nodeRange 1 4 -rayleigh 3 0 0 0} "ONLY set using elements"
    region 4 -nodeRange 1 4
    near [dampingForces] {3 3 2 2}
    # A range lists only what exists; a tag listed that does not is left out, and said so.
    equal [captureMessages {region 5 -ele 7 -eleRange 1 99}] \
        "WARNING region 5 - element 7 does not exist and is left out\n"
}

scenario "a region with a wrong word changes nothing" {
    movingChain
    fails {region 1 -rayleigh 1 0 0 0 -ele} "no ele tags specified"
    fails {region 1 -rayleigh 1 0 0 0 -nodeRange 1 x} "invalid end x"
    fails {region 1 -node 1 -rayleigh 1 0 x 0} "invalid bK0 x"
    near [dampingForces] {0 0 0 0}
}
