package require check

scenario "each friction law and its alias is a type word" {
    wipe
    model basic -ndm 1
    frictionModel Coulomb 1 0.05
    frictionModel Constant 2 0.05
    frictionModel VDependent 3 0.05 0.1 20
    frictionModel VPDependent 4 0.05 0.1 2 0.02 3 20
    frictionModel VDependentMultiLinear 5 -vel 0 1 -frn 0.05 0.1
    frictionModel VNDependent 6 0.2 0.8 0.4 0.9 10 0.5 0.01 1.5
    fails {frictionModel Coulomb 1 0.05} "could not add friction model to the domain"
}

scenario "a friction command with bad words fails and adds nothing" {
    wipe
    model basic -ndm 1
    fails {frictionModel Coulomb 1} "WARNING invalid number of arguments*Want: frictionModel Coulomb tag mu"
    fails {frictionModel Coulomb x 0.3} "invalid Coulomb friction model tag"
    fails {frictionModel VelDependent 1 0.05 x 20} "WARNING invalid muFast\nVelDependent friction model: 1"
    fails {frictionModel Coulomb 1 0} "the friction coefficient has to be positive"
    fails {frictionModel VelDepMultiLinear 2 -vel 0 1 2 -frn 0.05 0.1} "different length"
    fails {frictionModel VelDepMultiLinear 2 -vel 0 1 x -frn 0.05 0.1 0.2} "invalid velocity value"
    fails {frictionModel VelDepMultiLinear 2 -frn 0 1 2 -vel 0.05 0.1 0.2} "expecting -vel but got -frn"
    fails {frictionModel VelDepMultiLinear 2 -vel 0 0 -frn 0.05 0.1} "increase monotonically"
    fails {frictionModel Sticky 1 0.3} "could not create friction model Sticky"
    # Nothing was kept under the tags that failed.
    frictionModel Coulomb 1 0.05
    frictionModel Coulomb 2 0.05
}
