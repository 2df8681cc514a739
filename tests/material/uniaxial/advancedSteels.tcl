package require check

scenario "a refused advanced steel says why and leaves its tag free" {
    model basic -ndm 1
    foreach {words message} {
        {SteelMPF 1 400 350 200000 0.02 0.01 20 0.925 0.15 0.1}
            "Incorrect # args, Want: uniaxialMaterial SteelMPF tag? sigyieldp?"
        {SteelMPF 1 400 350 200000 0.02 x 20 0.925 0.15}
            "Invalid data for uniaxialMaterial SteelMPF 1"
        {UniaxialJ2Plasticity 1 200000 400 7000} "WARNING invalid number of arguments\n*Want: uniaxialMaterial UniaxialJ2Plasticity tag? E? sigmaY? Hkin? <Hiso?>"
        {UniaxialJ2Plasticity 1 200000 400 7000 x} "WARNING invalid Hiso\nuniaxialMaterial UniaxialJ2Plasticity: 1"
    } {
        fails [list uniaxialMaterial {*}$words] $message
    }
    silent {uniaxialMaterial Elastic 1 100}
}
