package require check
source $testDirectory/spring.tcl

foreach {series times factors} {
    {Constant 1 -factor 2.5}                       {-1 7}                   {2.5 2.5}
    {Linear 2 -factor 3}                           {-1 2}                   {-3 6}
    {Rectangular 1 2 -factor 4}                    {0.99 1 2 2.01}          {0 4 4 0}
    {Trig 1 9 4 -factor 2}                         {0 2 4 10}               {0 2 -2 0}
    {Sine 7 0 9 4 -shift 1.5707963267949}          {0 2}                    {1 -1}
    {Trig 0 9 6.283185307179586 -zeroShift 0.5}    {0 3.141592653589793}    {0 1}
    {Trig 0 9 4 -zeroShift 3}                      {0 1}                    {3 4}
    {Trig 0 9 4 -factor 0}                         {1}                      {0}
    {Trig 0 9 0}                                   {0.7853981633974483}     {1}
    {Pulse 0 9 2 -factor 3 -zeroShift 1}           {0 0.9 1 2.5 10}         {4 4 1 4 0}
    {Pulse 0 9 4 -width 0.25 -phaseShift 1}        {0 2.9 3.5}              {0 0 1}
    {Triangle 0 9 4 -factor 2}                     {0.5 1 2 3 3.5}          {1 2 0 -2 -1}
    {Triangle 0 9 4 -factor 2 -zeroShift 1}        {0 1.5}                  {0 3}
    {Path -dt 0.5 -values {1 2 3} -factor 2}       {-0.1 0.25 1 1.01}       {0 3 6 0}
    {Path -dt 0.1 -values {0 0 0 3}}               {0.30000000000000004}    {3}
    {Path -dt 1 -values {1 2} -factor 2 -useLast}  {1 1e300}                {4 4}
    {Path -dt 1 -values 4 -prependZero -tStart 2}  {1 2.5 3}                {0 2 4}
    {Path -time {0 1 3} -values {0 10 20}}         {2 0.5 3 3.5 -1 1}       {15 5 20 0 0 10}
    {Path -time {0 1 1 2} -values {0 1 5 7}}       {0.5 1.5 0.25}           {0.5 6 0.25}
    {Path -time 2 -values 5 -factor 2 -useLast}    {1 2 9}                  {0 10 10}
} {
    scenario $series {near [factorsOf $series $times] $factors}
}

scenario "a path is read from files in each form" {
    writeFile values "1 3\r\n\t5e0"
    writeFile times "0\n1\n4\n"
    writeFile pairs "0 1\n1 3\n4 5\n"
    near [factorsOf {Path -dt 2 -filePath values} {1 4 5}] {2 5 0}
    near [factorsOf {Path -fileTime times -filePath values -useLast} {2.5 9}] {4 5}
    near [factorsOf {Path -file pairs -dt 7 -factor 2 -useLast} {0.5 9}] {4 10}
    silent {timeSeries Path 1 -dt 1 -filePath values}
}

scenario "a path names the words that it passes over, and goes on without them" {
    near [prints {factorsOf {Path -dt 1 -Factor 2 -values {1 2}} {1}} \
              "WARNING timeSeries Path - ignoring -Factor 2, which it does not read\n"] {2}
}

scenario "a constant or linear series takes only -factor for its factor" {
    foreach {series factor} {Constant 1 Linear 3} {
        near [prints {factorsOf "$series 1 -foo 2" {3}} \
                  "WARNING timeSeries $series - ignoring -foo 2, which it does not read\n"] $factor
        near [prints {factorsOf "$series -Factor 2" {3}} "ignoring -Factor 2,"] $factor
    }
}

scenario "a wave or a pulse names the single word that it leaves after its options" {
    foreach {series ignored factor} {
        {Trig 0 4 4 -factor 1 -shift 0 -zeroShift 0 -factor 2 x}     {timeSeries Trig - ignoring x} 2
        {Triangle 0 4 4 -factor 1 -shift 0 -zeroShift 0 -factor 2 x} {timeSeries Triangle - ignoring x} 2
        {Rectangular 0 4 -factor 1 -factor 3 x}                       {timeSeries Rectangular - ignoring x} 3
    } {
        set answer [prints {factorsOf $series {1}} "WARNING $ignored, which it does not read\n"]
        near $answer [factorsOf [lrange $series 0 end-1] {1}]
        holds {abs([lindex $answer 0]) > 0}
    }
    silent {timeSeries Rectangular 5 0 4 -factor 3}
    silent {timeSeries Trig 6 0 4 4 -factor 2 -shift 0}
}

scenario "a file that is read only in part warns" {
    writeFile values "1 2 x 3"
    writeFile pairs "0 1 1 3 4"
    near [prints {factorsOf {Path -dt 1 -filePath values} {1 2}} "stopped after 2 values"] {2 0}
    near [prints {factorsOf {Path -file pairs} {1 2}} "NOT EVEN! pairs"] {3 0}
}

scenario "a bad definition fails and registers nothing" {
    writeFile words "time value\n0 1\n"
    writeFile two "1 2"
    writeFile three "1 2 3"
    foreach {words message} {
        {Path 1 -dt 1 -filePath absent}         "could not open file absent"
        {Path 1 -dt 1 -filePath .}              "file ."
        {Path 1 -file words}                    "no numbers in file words"
        {Path 1 -filePath two -fileTime three}  "do not contain same number"
        {Path 1 -values {1 2} -time 0}          "not of the same size"
        {Path 1 -values {1 2} -time {1 0}}      "decrease from 1 to 0"
        {Path 1 -values {1 2} -dt -1}           "must be positive"
        {Path 1 -values {} -dt 1 -prependZero}  "no values"
        {Path 1 -values {1 2}}                  "choice of options"
        {Path 1 -dt 1 -values {1 y}}            "path data value y - "
        {Trig 1 0 10 2 -bogus 1}                "unknown option: -bogus  in Trig Series with tag?1"
        {Pulse 1 0 10 x}                        "reading 4\nWARNING invalid double data in Pulse"
        {Cosine 1}                              "unknown Series type Cosine"
    } {
        fails [list timeSeries {*}$words] $message
    }
    fails {pattern Plain 1 1 {}} "none found with tag: 1"
}

scenario "a pattern has its own copy of a registered series" {
    spring
    timeSeries Linear 4 -factor 3
    fails {timeSeries Constant 4} "similar tag"
    pattern Plain 1 4 -fact 2 {load 2 1}
    remove timeSeries 4
    near [displacementsAt 2] 12
}

scenario "a random process without modulation is its mean once it has its variable" {
    fails {timeSeries DiscretizedRandomProcess 2 1 7} "modulating function number 7does not exist"
    spring
    pattern Plain 1 {DiscretizedRandomProcess 2 1} {load 2 1}
    near [prints {displacementsAt 1} "kick-in times vector(s) do not exist"] 0
    parameter 1 loadPattern 1 randomProcessDiscretizer 2.5
    updateParameter 1 0.3
    near [displacementsAt {0 3}] {0 2}
}

scenario "a random process modulated by functions of the reliability domain" {
    wipeReliability
    reliability
    filter 1 standard 0.5 0.05
    modulatingFunction 1 constant 1 1.0
    modulatingFunction 2 Koo 1 5 10
    fails {timeSeries DiscretizedRandomProcess 2 1 1 3} "modulating function number 3does not exist"
    fails {timeSeries SimulatedRandomProcess 1 0.0 10} \
        "WARNING: A random number generator must be instantiated before SimulatedRandomProcess."
    fails {timeSeries SimulatedRandomProcess 1 0.0 0} "numFreqIntervals"
    spring
    pattern Plain 1 {DiscretizedRandomProcess 2 1 1 2} {load 2 1}
    parameter 1 loadPattern 1 randomProcessDiscretizer 2.5
    updateParameter 1 0.3
    # The functions stay with the series after the reliability domain has gone.
    wipeReliability
    near [displacementsAt {0 3}] {0 2}
}
