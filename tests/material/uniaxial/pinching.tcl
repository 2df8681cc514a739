package require check

scenario "the smooth hysteretic laws refuse what gives them no answer" {
    fails {uniaxialMaterial BoucWen 1 0.1 100 1 0.5 0.5 1 0 0} \
        "WARNING insufficient arguments\nInput command: *Want: uniaxialMaterial BoucWen tag? alpha? ko? n? gamma?\n beta? Ao? deltaA? deltaNu? deltaEta?"
    fails {uniaxialMaterial BoucWen 1 0.1 100 1 0.5 0.5 1 0 0 x} \
        "WARNING invalid deltaEta\nuniaxialMaterial BoucWen: 1\n"
    fails {uniaxialMaterial BoucWen 1 0.1 100 1 0.5 0.5 1 0 0 0 x} \
        "WARNING invalid tolerance\nuniaxialMaterial BoucWen: 1e-08\n"
    fails {uniaxialMaterial BoucWen 1 0.1 100 1 0.5 0.5 1 0 0 0 1e-8 x} \
        "WARNING invalid maxNumIter\nuniaxialMaterial BoucWen: 20\n"
    fails {uniaxialMaterial BoucWen 1 0.1 100 1 0.5 0.5 1 0 0 0 1e-8 0} "maxNumIter 0"
    fails {uniaxialMaterial BWBN 1 0.1 100 1 0.5 0.5 1 0.25 0.8 2 0.2 0.1 0.3 1e-8 0} \
        "maxNumIter 0"
    fails {uniaxialMaterial BWBN 1 0.1 100 1 0.5 0.5 1 0.25 0.8 2 0.2 0.1 0.3 1e-8} \
        "WARNING invalid maxNumIter"
    fails {uniaxialMaterial BWBN 1 0.1 100 1 0.5 0.5 1 0.25 0.8 2 x 0.1 0.3 1e-8 10} \
        "WARNING invalid Double Values"
    fails {uniaxialMaterial BWBN 1 0.1 100 0 0.5 0.5 1 0.25 0.8 2 0.2 0.1 0.3 1e-8 10} "n is 0"
    fails {uniaxialMaterial BWBN 1 0.1 100 1 0.5 -0.5 1 0.25 0.8 2 0.2 0.1 0.3 1e-8 10} \
        "gamma + beta is 0"
    fails {uniaxialMaterial BWBN 1 0.1 100 1 0.5 0.5 1 0.25 0.8 2 0.2 0.1 0 1e-8 10} \
        "pinchWidth * widthCoupling is 0"
    silent {uniaxialMaterial BoucWen 1 0.1 100 1 0.5 0.5 1 0 0 0 1e-8 1}
    silent {uniaxialMaterial BWBN 2 0.1 100 1 0.5 0.5 1 0.25 0.8 2 0.2 0.1 0.3 1e-8 10}
}
