# The beam-column joints.

package require badinput

setup {
    model basic -ndm 2 -ndf 3
    uniaxialMaterial Elastic 1 100
    uniaxialMaterial Elastic 2 400
    damageModel Kratzig 7 1 -1
    foreach {tag x y} {1 0 -0.5  2 0.5 0  3 0 0.5  4 -0.5 0} {node $tag $x $y}
}
afterwards useModel

valid element Joint2D 1 1 2 3 4 5 1 0
valid element Joint2d 1 1 2 3 4 5 2 0 2 2 1 1 -damage 7 7 7 7 7

setup {
    model basic -ndm 2 -ndf 3
    uniaxialMaterial Elastic 1 1000
    uniaxialMaterial Elastic 2 100
    foreach {tag x y} {1 0 0  2 0.5 1  3 0 2  4 -0.5 1} {node $tag $x $y}
}
afterwards useModel

valid element beamColumnJoint 1 1 2 3 4 1 1 1 1 1 1 1 1 1 1 1 1 2
valid element beamColumnJoint 1 1 2 3 4 1 1 1 1 1 1 1 1 1 1 1 1 2 0.8 0.9

setup {
    model basic -ndm 2 -ndf 3
    node 1 0 0
    node 2 0 100
}
afterwards useModel

valid element elasticTubularJoint 1 1 2 250 90 200000 500 12.5 0
valid element ElasticTubularJoint 1 1 2 250 60 200000 500 12.5 30

setup {
    model basic -ndm 3 -ndf 6
    uniaxialMaterial Elastic 1 1000
    uniaxialMaterial Elastic 2 100
    foreach {tag x y z} {1 0 0 0  2 0.5 0 1  3 0 0 2  4 -0.5 0 1} {node $tag $x $y $z}
}
afterwards useModel

valid element beamColumnJoint 1 1 2 3 4 1 1 1 1 1 1 1 1 1 1 1 1 2 2.0 1.5

setup {
    model basic -ndm 3 -ndf 6
    uniaxialMaterial Elastic 1 100
    foreach {tag x y z} {1 -0.5 0 0  2 0.5 0 0  3 0 -0.5 0  4 0 0.5 0  5 0 0 -0.5  6 0 0 0.5} {
        node $tag $x $y $z
    }
}
afterwards useModel

valid element Joint3D 1 1 2 3 4 5 6 7 1 1 1 0
valid element Joint3d 1 1 2 3 4 5 6 7 1 1 1 1
