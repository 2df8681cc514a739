# The natural frequencies of a free-standing concrete pier of brick elements.
# Units: kN, m, s and tonnes.

wipe
model basic -ndm 3 -ndf 3

set b 0.6         ;# along x
set h 0.4         ;# along y
set L 6.0         ;# along z, which points upwards
set E 30e6
set rho 2.5

nDMaterial ElasticIsotropic 1 $E 0.2 $rho

# block3D fills the space between eight corners with 4 x 4 x 60 bricks of material 1. It numbers
# the nodes and the elements from 1.
block3D 4 4 60  1 1  stdBrick 1 "
    1  0 0 0      2  $b 0 0      3  $b $h 0      4  0 $h 0
    5  0 0 $L     6  $b 0 $L     7  $b $h $L     8  0 $h $L
"
fixZ 0  1 1 1

constraints Plain
numberer RCM
system BandSPD
set eigenvalues [eigen 3]

# The known answers are those of a slender cantilever. The solid differs by a per cent or so: it
# also deforms in shear, and plain bricks are a little too stiff in bending.
set pi [expr {acos(-1)}]
foreach eigenvalue $eigenvalues {name root depth} [list \
    "First bending mode along y"  1.87510 $h \
    "First bending mode along x"  1.87510 $b \
    "Second bending mode along y" 4.69409 $h \
] {
    set known [expr {($root / $L) ** 2 * $depth * sqrt($E / (12 * $rho))}]
    puts [format "$name: %.2f Hz (known: %.2f)" \
        [expr {sqrt($eigenvalue) / (2 * $pi)}] [expr {$known / (2 * $pi)}]]
}

# View > Renderer shows the third mode; drag with the left button to turn it.
if {[info commands draw] ne ""} {
    draw -eigen 3 -displayFact 0.5 -hideNode -hideNodeTag -hideEleTag
    resetDraw
}
