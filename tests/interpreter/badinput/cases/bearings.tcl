package require badinput

setup {
    model basic -ndm 2 -ndf 3
    node 1 0 0
    node 2 0 1
    uniaxialMaterial Elastic 1 100
    uniaxialMaterial Elastic 2 40
    frictionModel Coulomb 1 0.1
}
afterwards {
    useModel
    eleResponse 1 forces
}

valid element elastomericBearing 1 1 2 100 10 0.1 0.05 2 -P 1 -Mz 2 -orient 0 1 0 -1 0 0 \
    -shearDist 0.3 -doRayleigh -mass 2
valid element elastomericBearingBoucWen 1 1 2 100 10 0.1 0.05 2 1 0.5 0.5 -P 1 -Mz 2 \
    -shearDist 0.3 -doRayleigh -mass 2 -iter 30 1e-10
valid element flatSliderBearing 1 1 2 1 100 -P 1 -Mz 2 -orient 0 1 0 -1 0 0 -shearDist 0.3 \
    -doRayleigh -mass 2 -iter 30 1e-10
valid element singleFPBearing 1 1 2 1 2.0 100 -P 1 -Mz 2 -orient 0 1 0 -1 0 0 -shearDist 0.3 \
    -doRayleigh -inclVertDisp -mass 2 -iter 30 1e-10 -kFactUplift 1e-5
valid element RJWatsonEqsBearing 1 1 2 1 100 10 5 1.5 -P 1 -Mz 2 -orient 0 1 0 -1 0 0 \
    -shearDist 0.3 -doRayleigh -mass 2 -iter 30 1e-10 -kFactUplift 1e-5
valid element elastomericBearingUFRP 1 1 2 0.05 10 5 -3 2 1 4 0.5 1 0.5 0.5 -P 1 -Mz 2 \
    -orient 0 1 0 -1 0 0 -mass 2 -iter 30 1e-10
valid element MultiFP2d 1 1 2 -WT -material 1 1 100.0
valid element MultiFPB2d 1 1 2 -W0 -triple 0.5 2.0 3.0 0.1 0.2 0.3 1.0 1.0 1.2 0.2 0.3 0.4 0.02 0.05 \
    0.1 1e6 1000.0

setup {
    model basic -ndm 3 -ndf 6
    node 1 0 0 0
    node 2 0 0 1
    uniaxialMaterial Elastic 1 100
    uniaxialMaterial Elastic 2 40
    frictionModel Coulomb 1 0.1
}

valid element flatSliderBearing 1 1 2 1 100 -P 1 -T 2 -My 2 -Mz 2 -orient 1 0 0 0 1 0 \
    -shearDist 0.3 -doRayleigh -mass 2 -iter 30 1e-10
valid element FPBearingPTV 1 1 2 0.1 1 0 1 1e-6 20 1 5 2.0 0.1 100 1 2 2 2 0 0 1 0 1 0 0.3 1 2 \
    30 1e-10 3
valid element multipleShearSpring 1 1 2 4 -mat 1 -lim 0.1 -orient 0 0 1 0 1 0 -mass 2
valid element MSS 1 1 2 2 -nMat 1 2 -orient 1 0 0
valid element KikuchiBearing 1 1 2 -shape round -size 0.5 0.1 -nMSS 4 -matMSS 1 -nMNS 3 -matMNS 2 \
    -limDisp 0.01 -lambda 1 -orient 0 0 1 0 1 0 -mass 2 -adjustPDOutput 0.4 0.6 -doBalance 1e6 1e-6 2
valid element YamamotoBiaxialHDR 1 1 2 1 0.5 0.02 0.2 -coRS 0.8 1.2 -orient 0 0 1 0 1 0 -mass 2
refused element multipleNormalSpring 1 1 2 4 -mat 1 -shape round -size 0.5 -lambda 0 -orient 0 0 1 0 1 0 \
    -mass 2
refused element MNS 1 1 2 4 -mat 1 -shape square -size 0.5 -orient 0 1 0
valid element TripleFrictionPendulum 1 1 2 1 1 1 0.4 2.0 3.0 0.2 0.3 0.3 1000.0 0.001 1e5 1e3 \
    0.1 1e-6
valid element TPB1D 1 1 2 1 0.02 0.05 0.1 0.5 2.0 3.0 0.1 0.2 0.3 1.0 1.0 1.2 0.2 0.3 0.4 1000.0
valid element TFP_Bearing 1 1 2 0.4 0.4 2 2 0.3 0.3 0.9 0.9 0.2 0.2 0.2 0.2 0.02 0.02 0.06 0.1 \
    0.05 0.05 0.1 0.1 0.3 1000 1e4 0.001
valid element elastomericBearingBoucWenMod 1 1 2 100 10 1 2000 0.1 0.5 0.002 0.01 10 0.1 0.05 2 2 \
    0.5 0.5 -PMod 0.1 1 -TMod 23 1 0 0 0 -shearDist 0.3 -doRayleigh -mass 2 -iter 30 1e-10 \
    -orient 0 0 1 0 1 0
valid element singleFPBearing 1 1 2 1 2.0 100 -P 1 -T 2 -My 2 -Mz 2 -orient 0 1 0 \
    -inclVertDisp -kFactUplift 1e-5
valid element RJWatsonEqsBearing 1 1 2 1 100 10 5 1.5 -P 1 -T 2 -My 2 -Mz 2 -orient 1 0 0 0 1 0 \
    -shearDist 0.3 -kFactUplift 1e-5

valid element elastomericBearingPlasticity 1 1 2 100 10 0.1 0.05 2 -P 1 -T 2 -My 2 -Mz 2 \
    -orient 0 1 0 -mass 2
valid element elastomericBearingBoucWen 1 1 2 100 10 0.1 0.05 2 1 0.5 0.5 -P 1 -T 2 -My 2 -Mz 2 \
    -orient 1 0 0 0 1 0 -shearDist 0.3 -iter 30 1e-10
valid element LeadRubberX 1 1 2 10 0.1 1 2000 0.1 0.5 0.002 0.01 10 0 0 1 -1 0 0 10 0.75 1 0.5 2 0.1 \
    0.01 11200 130 50 1.41e-5 1 1 1 1 1
valid element ElastomericX 1 1 2 10 0.1 1 2000 0.1 0.5 0.002 0.01 10 0 0 1 -1 0 0 10 0.5 1 0.5 2 \
    0.1 0.01 1 1 1 1
valid element HDR 1 1 2 1 2000 0.1 0.5 0.002 0.01 10 20 -5 3 4 2 30 0.5 0.8 0.3 2 0 0 1 -1 0 0 20 \
    0.75 1 0.5 2 0.01

setup {
    model basic -ndm 1
}
afterwards {}

valid frictionModel Coulomb 1 0.3
valid frictionModel VelDependent 1 0.05 0.1 20
valid frictionModel VelPressureDep 1 0.05 0.1 2 0.02 3 20
valid frictionModel VelDepMultiLinear 1 -vel 0 0.1 0.2 -frn 0.05 0.1 0.12
valid frictionModel VelNormalFrcDep 1 0.2 0.8 0.4 0.9 10 0.5 0.01 1.5
