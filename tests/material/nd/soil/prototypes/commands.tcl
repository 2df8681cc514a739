package require check

scenario "the soil prototypes say what they want of a short command" {
    model basic -ndm 3
    foreach {words message} {
        {PressureDependentElastic3D 1 1000 0.3}
            "Want: nDMaterial PressureDependentElastic3D tag? E? v? rho? <expp? prp? pop?>"
        {PressureDependentElastic3D x 1000 0.3 1.8}
            "WARNING invalid PressureDependentElastic3D tag"
    } {
        fails [list nDMaterial {*}$words] $message
    }
}
