# The wall macro-elements.

package require badinput

setup {
    model basic -ndm 2 -ndf 3
    uniaxialMaterial Elastic 1 1000
    uniaxialMaterial Elastic 2 20000
    node 1 0 0
    node 2 0 2
}
afterwards useModel

valid element MVLEM 1 0 1 2 2 0.4 -thick 0.2 0.2 -width 1 1 -rho 0.01 0.01 -matConcrete 1 1 \
    -matSteel 2 2 -matShear 1

setup {
    model basic -ndm 2 -ndf 3
    nDMaterial ElasticIsotropic 1 1000 0.25
    nDMaterial PlaneStress 2 1
    node 1 0 0
    node 2 0 2
}
afterwards useModel

valid element SFI_MVLEM 1 1 2 2 0.4 -thick 0.2 0.2 -width 1 1 -mat 2 2
