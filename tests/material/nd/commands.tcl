package require check

scenario "nDMaterial says why it fails" {
    nDMaterial ElasticIsotropic3D 1 300 0.25 2.5 ignored
    nDMaterial PlaneStressMaterial 2 1
    foreach {words message} {
        {ElasticIsotropic}          "insufficient number of ND material arguments"
        {ElasticIsotropic 3 300}    {Want: nDMaterial ElasticIsotropic $tag $E $V <$rho>}
        {ElasticIsotropic 3 300 x}  "WARNING invalid data: nDMaterial EasticIsotropic : 3"
        {elasticIsotropic 3 300 0}  "WARNING could not create nDMaterial: elasticIsotropic"
        {J2 3 1 1}                  "arguments\nInput command: nDMaterial J2 3 1 1 \nWant: nDM"
        {J2 3 1 1 1 x 0 0}          "WARNING invalid sigInf\nnDMaterial J2Plasticity: 3\n"
        {J2 1 200 120 1 1 0 0}      "could not add material to the domain\n*Shear Modulus =  120"
        {PlateFiber 3 9}            "does not exist\nnD material: 9\nPlateFiber nDMaterial: 3\n"
        {BeamFiber 3 2}             "BeamFiberMaterial::BeamFiberMaterial -- failed to get copy"
        {PlaneStrain 3 2}           "PlaneStrainMaterial::PlaneStrainMaterial -- failed to get copy"
        {Damage2p 3}                "SORRY - Damage2p source code not available"
        {Bidirectional 3}           "please change to 'section Bidirectional'"
    } {
        fails {nDMaterial {*}$words} $message
    }
    silent {nDMaterial BeamFiber 3 1}
}
