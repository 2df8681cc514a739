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
        {SteelMP 1 400 200000} "WARNING insufficient arguments\n*Want: uniaxialMaterial SteelMP tag? fy? E0? b?  <coeffR1?"
        {SteelMP 1 400 200000 0.02 20} "insufficient number of hardening parameters\nuniaxialMaterial SteelMP: 1"
        {SteelMP 1 400 200000 0.02 20 18.5 0.15 0} "insufficient number of hardening parameters"
        {SteelMP 1 400 200000 0.02 20 18.5 x 0 0} "WARNING invalid CR2\nuniaxialMaterial SteelMP: 1"
        {Steel03 1 400 200000 0.02 20 0.925} "WARNING insufficient arguments\n*Want: uniaxialMaterial Steel03 tag? fy? E0? b? r? cR1 cR2? <a1?"
        {Steel03 1 400 200000 0.02 20 0.925 0.15 0} "insufficient number of hardening parameters\nuniaxialMaterial Steel03: 1"
        {Steel03 1 400 200000 0.02 20 0.925 0.15 0 55 0} "insufficient number of hardening parameters"
        {SteelBRB 1 200000 300 400 0.5 0.02 0.01 450 0.5 0.02} "Warning Insufficient args: unixialMaterial SteelBRB tag E sigmaY0"
        {SteelBRB 1 200000 300 400 0.5 0.02 0.01 450 0.5 0.02 x} "invalid material values for uniaxialMaterial SteelBRB 1"
    } {
        fails [list uniaxialMaterial {*}$words] $message
    }
    silent {uniaxialMaterial Elastic 1 100}
}
