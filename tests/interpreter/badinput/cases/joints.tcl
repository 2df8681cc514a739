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
