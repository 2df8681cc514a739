# Commands that do nothing, know no type, or need what a test does not have.

package require badinput

foreach command {
    wipeReliability sensitivityIntegrator barrier send recv partition PFEM2D PFEM3D mp
} {
    valid $command 1
}
foreach command {
    hystereticBackbone frictionModel limitCurve plasticMaterial ysEvolutionModel yieldSurface_BC
} {
    refused $command Unknown 1 2.0
}
refused cyclicModel Unknown 1 2.0
refused loadPackage Unknown routine
