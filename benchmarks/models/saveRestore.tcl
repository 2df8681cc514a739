# saveRestore.tcl NODES
# A chain of bars is saved, and restored into an empty model.

source [file dirname [info script]]/../measure.tcl
lassign $argv numNodes

model basic -ndm 2 -ndf 2
uniaxialMaterial Steel01 1 1.0 100.0 0.01
node 1 0 0
foreach tag [range 2 $numNodes] {
    node $tag $tag 0
    fix $tag 0 1
    element truss $tag [expr {$tag - 1}] $tag 1.0 1
}

database File $scratch
timed save {save 1}
wipe
database File $scratch
timed restore {restore 1}
figure answer [llength [getEleTags]]
