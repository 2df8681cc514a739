#pragma once

#include "material/uniaxial/concrete/cyclic/Concrete07.h"

namespace velmora {

/// One step of `Concrete07`: the working values of the trial history, its branches and the rules
/// that choose among them. It lives for one trial.
class Concrete07Rules {
public:
    explicit Concrete07Rules(Concrete07& material);

    void run();

private:
    struct Working {
        double EsecC = 0, epsPlC = 0, EplC = 0;
        double EsecT = 0, epsPlT = 0, EplT = 0, EsecT9 = 0;
    };

    void deriveCompression();
    void deriveTension();
    void deriveTensionPlasticSlope();
    void setStartPoint(double strain);
    double strainX() const;  // end of rule 12 on the rule-9 branch
    double strainY() const;  // end of rule 11 on the rule-10 branch
    double strain14() const; // end of rule 14

    // Steps that set stress, tangent and rule.
    void onCompressionEnvelope(); // CE
    void onTensionEnvelope();     // TE
    void zero(int rule);
    void unloadFromCompression();              // 3
    void unloadFromTension();                  // 4
    void reloadTowardTension();                // 9
    void reloadTowardCompression();            // 10
    void returnTowardCompression();            // 11
    void returnTowardTension();                // 12
    void closeCrack();                         // 13
    void unloadFromClosure();                  // 14
    void returnOntoClosure();                  // 15
    void towardCompressionUnloading(int rule); // 71, 711
    void towardTensionUnloading(int rule);     // 81, 811
    void line(int rule, double strainA, double stressA, double strainB, double stressB);

    // The four situations of a loaded material.
    void turnTowardTension();
    void goOnTowardCompression();
    void goOnTowardTension();
    void turnTowardCompression();
    void leaveCompressionEnvelope();  // U
    void returnOrReload10();          // H
    void returnOrReload9();           // K
    void reloadOrTurnTowardTension(); // rule 4 or 10 or the envelope, after a turn

    void markReversal();
    void markTurn();

    const Concrete07::Parameters& p;
    const Concrete07& material;
    Concrete07State& t;
    const Concrete07State& c;
    Working w;
};

} // namespace velmora
