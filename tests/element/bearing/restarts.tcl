# What the bearing tests share: a model saved mid-history goes on as it would have.

package require statics

# Analyses two steps, saves, and checks that the next two steps answer the query alike after a
# restore in place and after one into an empty model.
proc goesOnAfterRestore {query} {
    answersOver 2 $query
    database File saved
    save 1
    set expected [answersOver 2 $query]
    restore 1
    near [answersOver 2 $query] $expected
    wipe
    database File saved
    restore 1
    near [answersOver 2 $query] $expected
}
