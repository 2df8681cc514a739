package require badinput

setup {
    model basic -ndm 1 -ndf 1
    node 1 0
    node 2 1
    fix 1 1
    mass 2 1
    uniaxialMaterial Elastic 2 100
    uniaxialMaterial Steel01 3 1 100 0.1
}
afterwards {useMaterial 10}

valid uniaxialMaterial Elastic 1 100 0.1 50
valid uniaxialMaterial Elastic2 1 100 0.1
valid uniaxialMaterial ENT 1 100
valid uniaxialMaterial ElasticMultiLinear 1 0.1 -strain 0 1 -stress 0 2
valid uniaxialMaterial Cable 1 100 1e5 1 12
valid uniaxialMaterial ElasticPP 1 200 0.01 -0.02 0.001
valid uniaxialMaterial ElasticPPGap 1 100 10 0.01 0.1 damage
valid uniaxialMaterial Hardening 1 200 1 20 30 0.5
valid uniaxialMaterial HyperbolicGapMaterial 1 100 200 0.5 -10 -0.1
valid uniaxialMaterial Viscous 1 3 1 1e-6
valid uniaxialMaterial ViscousDamper 1 100 10 0.5 0.01 1 1e-6 1e-10 15
valid uniaxialMaterial Cast 1 1 6 10 2 100 10 0.1 20 0.925 0.15 0 1 0 1
valid uniaxialMaterial BilinearOilDamper 1 100 10 5 0.2 0.01 2 1e-6 1e-10 10
valid uniaxialMaterial AxialSp 1 1000 10 -50 0.1 0.05 0.01 -20
valid uniaxialMaterial AxialSpHD 1 1000 10 -50 0.1 0.05 0.08 0.01 -20 3
valid uniaxialMaterial KikuchiAikenLRB 1 1 0.5 0.2 4e5 0.03 8.33e6 5.88e5 13 -T 20 -coKQ 1 1 -coMSS 1 1
valid uniaxialMaterial KikuchiAikenHDR 1 X0.6 0.5 0.2 -coGHU 1 1 1 -coMSS 1 1
valid uniaxialMaterial HookGap 1 100 -0.1 0.2
valid uniaxialMaterial HookGap 1 100 0.5
valid uniaxialMaterial ImpactMaterial 1 1000 100 -0.01 -0.02
valid uniaxialMaterial Maxwell 1 100 10 0.5 1 -returnD
valid uniaxialMaterial SelfCentering 1 100 10 5 0.5 0.3 0.4 5
valid uniaxialMaterial Parallel 1 2 3 -factors 1 0.5
valid uniaxialMaterial Series 1 2 3
valid uniaxialMaterial MinMax 1 3 -min -0.1 -max 0.1
valid uniaxialMaterial InitStress 1 3 0.5
valid uniaxialMaterial InitStrain 1 3 0.001
valid uniaxialMaterial PathIndependent 1 3
valid uniaxialMaterial SimpleFracture 1 3 0.02
valid uniaxialMaterial Fatigue 1 3 -Dmax 0.9 -E0 0.1 -m -0.5 -min -0.2 -max 0.2
valid uniaxialMaterial Steel01 1 60 30000 0.02 0.1 1 0.1 1
valid uniaxialMaterial Steel02 1 60 30000 0.02 18 0.925 0.15 0.1 1 0.1 1 5
valid uniaxialMaterial Steel2 1 60 30000 0.02 18 0.925 0.15 0.1 1 0.1 1 5
valid uniaxialMaterial SteelMPF 1 400 350 200000 0.02 0.01 20 0.925 0.15 0.02 3 0.03 2
valid uniaxialMaterial UniaxialJ2Plasticity 1 200000 400 7000 3000
valid uniaxialMaterial SteelMP 1 400 200000 0.02 20 18.5 0.15 0.01 1
valid uniaxialMaterial Steel03 1 400 200000 0.02 20 0.05 0.05 0.1 2 0.1 2
valid uniaxialMaterial SteelBRB 1 200000 300 400 0.5 0.02 0.01 450 0.5 0.02 0.01 1e-12
valid uniaxialMaterial Steel01Thermal 1 400 200000 0.02 0.1 1 0.1 1
valid uniaxialMaterial Steel02Thermal 1 400 200000 0.02 18 0.925 0.15 0.1 1 0.1 1 5
valid uniaxialMaterial Steel4 1 400 200000 -asym -kin 0.02 20 0.1 0.15 0.01 18 0.1 0.15 -iso 0.01 1 0.005 2 0 0.02 1 0.01 2 -ult 600 10 550 10 -mem 5 -init 20
valid uniaxialMaterial Dodd_Restrepo 1 460 650 0.01 0.12 200000 0.05 600 0.9 1
valid uniaxialMaterial OriginCentered 1 1 0.001 1.5 0.003 1.8 0.01
valid uniaxialMaterial SteelZ01 1 400 200000 30 0.01
valid uniaxialMaterial ConcreteZ01 1 -30 -0.002
valid uniaxialMaterial ConcreteL01Material 1 30 0.002
valid uniaxialMaterial ConcreteZ01Material 1 30 0.002
valid uniaxialMaterial ConcreteL01 1 -30 -0.002
valid uniaxialMaterial SteelZ01 1 400 200000 30 0.01 1.9 10
valid uniaxialMaterial TendonL01 1 1600 195000 1860 0.01 0.005
valid uniaxialMaterial Bond_SP01 1 60 0.02 90 0.5 0.4 0.8
valid uniaxialMaterial Bond 1 60 0.02 90 0.5 0.4 0.8 0 1 4 0
valid uniaxialMaterial RambergOsgoodSteel 1 50 29000 0.002 10
valid uniaxialMaterial RambergOsgood 1 50 29000 0.002 10
valid uniaxialMaterial ReinforcingSteel 1 60 90 29000 1200 0.01 0.12 -GABuck 8 1 0.4 0.5 -CMFatigue 0.26 0.506 0.389 -MPCurveParams 0.3 18 4 -IsoHard 4.3 0.01
valid uniaxialMaterial ReinforcingSteel 1 60 90 29000 1200 0.01 0.12 -DMBuck 8 0.9
valid uniaxialMaterial Concrete01 1 -5 -0.002 -1 -0.006
valid uniaxialMaterial Concrete02 1 -5 -0.002 -1 -0.006 0.1 0.5 1000
valid uniaxialMaterial Concrete04 1 -5 -0.002 -0.006 5000 0.5 0.001 0.1
valid uniaxialMaterial Concrete06 1 -30 -0.002 2 1.2 0.32 2.5 0.0001 0.4 0.08
valid uniaxialMaterial Concrete07 1 -30 -0.002 30000 2 0.0001 3 2.3 4
valid uniaxialMaterial SmoothPSConcrete 1 30 6 30000 0.002 0.005 0.2
valid uniaxialMaterial Concrete02Thermal 1 -30 -0.002 -6 -0.006 0.1 3 1500
valid uniaxialMaterial ConcreteD 1 -30 -0.002 2 0.0001 30000 0.5 1 0.25 1.15
valid uniaxialMaterial ECC01 1 3 0.0002 4 0.02 0.05 40 0.004 0.01 0.9 1 1 1.5 0.5 0.5
valid uniaxialMaterial Concrete01WithSITC 1 -5 -0.002 -1 -0.006 0.03
valid uniaxialMaterial ConcreteCM 1 -30 -0.002 30000 4 2.3 2 0.0001 4 3 -GapClose 1
valid uniaxialMaterial Hysteretic 1 10 0.1 12 0.3 8 0.5 -10 -0.1 -12 -0.3 -8 -0.5 0.5 0.2 0.1 0.1 0.5
valid uniaxialMaterial LimitState 1 10 0.1 12 0.3 8 0.5 -10 -0.1 -12 -0.3 -8 -0.5 0.5 0.2 0.1 0.1 0.5
valid uniaxialMaterial LimitState 1 10 0.1 15 0.6 -10 -0.1 -15 -0.6 0.5 0.5 0 0
valid uniaxialMaterial MultiLinear 1 0.001 10 0.003 20 0.006 25
valid uniaxialMaterial ElasticBilin 1 100 10 0.01 200 5 -0.02
valid uniaxialMaterial SAWS 1 10 1 0.05 1000 0.05 -0.05 1 0.02 0.8 1.1
valid uniaxialMaterial BoucWen 1 0.1 100 1 0.5 0.5 1 0 0 0 1e-8 20
valid uniaxialMaterial BWBN 1 0.1 100 1 0.5 0.5 1 0.25 0.8 2 0.2 0.1 0.3 1e-8 20
valid uniaxialMaterial ResilienceMaterialHR 1 0.01 10 0.05 20 1000 100 0.5
valid uniaxialMaterial ResilienceLow 1 10 0.05 20 1000 100
valid uniaxialMaterial Pinching4 1 10 0.01 15 0.03 18 0.06 20 0.1 0.5 0.3 0.1 1 0.2 1 1 0.5 0.5 0.5 2 2 0.5 0.5 0.4 1 1 0.6 5 energy
valid uniaxialMaterial BarSlip 1 30 400 200000 600 2000 20 500 4 300 500 strong beamtop damage1 MPa
valid uniaxialMaterial CFSSSWP 1 2440 1220 450 345 1.37 500 400 300 0.76 1 4.166 0 152 0 0
valid uniaxialMaterial CFSWSWP 1 2440 1220 450 1.37 1e5 1e5 11 1 4.166 2000 152 1.5 1 0 0
valid uniaxialMaterial Clough 1 1000 100 -100 0.05 0.3 -0.2 0.3 -0.3 1 1 1 1 1 1 1 1
valid uniaxialMaterial CloughHenry 1 1000 100 -100 0.05 0.3 -0.2 0.3 -0.3 1 1 1 1 1 1 1 1
valid uniaxialMaterial CloughDamage 1 1000 100 -100 0.05 0.3 -0.2 0.3 -0.3 0 0 0 0
valid uniaxialMaterial Clough_Damage 1 1000 100 -100 0.05 0.3 -0.2 0.3 -0.3 0 0 0 0
valid uniaxialMaterial Pinching 1 1000 100 -100 0.05 0.3 -0.2 0.3 -0.3 0.25 0.25 0.5 1 1 1 1 1 1 1 1
valid uniaxialMaterial pinching 1 1000 100 -100 0.05 0.3 -0.2 0.3 -0.3 0.25 0.25 0.5 1 1 1 1 1 1 1 1
valid uniaxialMaterial PinchingDamage 1 1000 100 -100 0.05 0.3 -0.2 0.3 -0.3 0.25 0.25 0.5 0 0 0 0
valid uniaxialMaterial pinchingDamage 1 1000 100 -100 0.05 0.3 -0.2 0.3 -0.3 0.25 0.25 0.5 0 0 0 0
valid uniaxialMaterial Pinching_Damage 1 1000 100 -100 0.05 0.3 -0.2 0.3 -0.3 0.25 0.25 0.5 0 0 0 0
valid uniaxialMaterial pinching_Damage 1 1000 100 -100 0.05 0.3 -0.2 0.3 -0.3 0.25 0.25 0.5 0 0 0 0
valid uniaxialMaterial Bilinear 1 1000 100 -100 0.05 -0.2 0.3 -0.3 1 0.3 0 0 0
valid uniaxialMaterial Hardening1 1 100 1 10 20
valid uniaxialMaterial ConcretePlasticDamage 1 30000 0.01 0.5 3 -20 -30 0.5 0
valid uniaxialMaterial Hardening2 1 100 1 10 20
refused uniaxialMaterial BiLinear 1 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16
refused uniaxialMaterial Clough1 1 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16
refused uniaxialMaterial Clough2 1 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16
refused uniaxialMaterial Pinch1 1 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19
valid uniaxialMaterial Bond1 1 0.5 10 1 3 3 -0.5 -10 -1 -3 -3 50 0.4
valid uniaxialMaterial Bond2 1 0.5 10 1 3 3 -0.5 -10 -1 -3 -3 50 0.4 1 1
refused uniaxialMaterial Bond02 1 0.5 10 1 3 3 -0.5 -10 -1 -3 -3 50 0.4 1
refused uniaxialMaterial Bond02 1 0.5 10 1 3 3 -0.5 -10 -1 -3 -3 50 -1 1 1
refused uniaxialMaterial Bond02 1 0.5 10 1 0 0 -0.5 -10 -1 0 0 50 0.4 1 1
valid uniaxialMaterial Hysteretic1 1 10 0.01 15 0.03 -10 -0.01 -15 -0.03 0.5 0.5 0.1 0.1
valid uniaxialMaterial Hysteretic2 1 10 0.01 15 0.03 17 0.06 -10 -0.01 -15 -0.03 -17 -0.06 0.5 0.5 0.1 0.1
valid uniaxialMaterial Concrete1 1 -30 -0.002 -20 -0.006
valid uniaxialMaterial concr2 1 -30 -0.002 -20 -0.006 0.1 3 1500
valid uniaxialMaterial Concrete3 1 -30 -0.002 -20 -0.006 0.1 3 0.0011 1 1 0.0021
valid uniaxialMaterial Steel1 1 60 30000 0.02 0 1 0 1
valid uniaxialMaterial steel2 1 60 30000 0.02 15 0.925 0.15 0 1 0 1
valid uniaxialMaterial ShearPanel 1 10 0.01 15 0.03 18 0.06 20 0.1 0.5 0.3 0.1 1 0.2 1 1 0.5 0.5 0.5 2 2 0.5 0.5 0.4 1 1 0.6 5 12
valid uniaxialMaterial ModIMKPeakOriented 1 1000 0.05 0.05 100 -100 1 1 1 1 1 1 1 1 0.2 0.2 0.5 0.5 0.3 0.3 1 1 1 1 0.5
valid uniaxialMaterial ModIMKPeakOriented02 1 1000 0.05 0.05 100 -100 1 1 1 1 1 1 1 1 0.2 0.2 0.5 0.5 0.3 0.3 1 1 1 1 0.2 0.2 0.5
valid uniaxialMaterial ModIMKPinching 1 1000 0.05 0.05 100 -100 0.3 0.3 0.5 1 1 1 1 1 1 1 1 0.2 0.2 0.5 0.5 0.3 0.3 1 1 1 1
valid uniaxialMaterial ModIMKPinching02 1 1000 0.05 0.05 100 -100 0.3 0.3 0.5 1 1 1 1 1 1 1 1 0.2 0.2 0.5 0.5 0.3 0.3 1 1 1 1 0.5
valid uniaxialMaterial Bilin 1 1000 0.05 0.05 100 -100 1 1 1 1 1 1 1 1 0.2 0.2 0.5 0.5 0.3 0.3 1 1 1 1 0.5
valid uniaxialMaterial Bilin02 1 1000 0.05 0.05 100 -100 1 1 1 1 1 1 1 1 0.2 0.2 0.5 0.5 0.3 0.3 1 1 1 1 0.5

afterwards {}
valid updateMaterialStage -material 3 -stage 1 -parameter 4

setup {
    model basic -ndm 1 -ndf 1
    hystereticBackbone Mander 2 30 0.002 25000
    uniaxialMaterial Elastic 3 100
}
afterwards {}
valid uniaxialMaterial Backbone 1 2
valid hystereticBackbone Raynor 1 200000 400 600 0.01 0.1 3 1000
valid hystereticBackbone Mander 1 30 0.002 25000
valid hystereticBackbone ReeseStiffClayBelowWS 1 1000 0.01 0.5 10
valid hystereticBackbone ReeseSand 1 1000 0.05 8 0.1 10
valid hystereticBackbone ReeseSoftClay 1 10 0.01 3
valid hystereticBackbone Arctangent 1 10 0.01 1
valid hystereticBackbone Trilinear 1 0.001 100 0.003 150 0.01 160
valid hystereticBackbone Bilinear 1 0.001 100 0.011 200
refused hystereticBackbone Multilinear 1 0.001 100 0.011 200
refused hystereticBackbone Capped 1 2 2
refused hystereticBackbone LinearCapped 1 2 0.01 100 10
refused hystereticBackbone Material 1 3
