/*
 * Declares Fortran linear algebra routines for direct calls from C++. Every argument but the
 * hidden lengths goes by pointer, and matrices are stored column by column, with a leading
 * dimension giving the step between columns. The lengths default to 1 because each option is a
 * single letter. In the LAPACK routines that take info, 0 means success and a negative value names
 * the bad argument. Where lwork is taken, a call with -1 only writes the best size to work[0], as
 * leftSingularVectors uses it.
 */
#pragma once

#include <cstddef>

// The BLAS and LAPACK routines in use. Fortran passes the length of each character argument after
// all the others.
extern "C" {

// With beta 0, c is only written, so it may start uninitialised.
void dgemm_(const char* transa, const char* transb, const int* m, const int* n, const int* k,
            const double* alpha, const double* a, const int* lda, const double* b, const int* ldb,
            const double* beta, double* c, const int* ldc, std::size_t = 1, std::size_t = 1);
void dgemv_(const char* trans, const int* m, const int* n, const double* alpha, const double* a,
            const int* lda, const double* x, const int* incx, const double* beta, double* y,
            const int* incy, std::size_t = 1);
// The solution overwrites b. Neither this nor the two triangular solvers below test for a zero on
// the diagonal, so the caller must rule it out.
void dtrsm_(const char* side, const char* uplo, const char* transa, const char* diag, const int* m,
            const int* n, const double* alpha, const double* a, const int* lda, double* b,
            const int* ldb, std::size_t = 1, std::size_t = 1, std::size_t = 1, std::size_t = 1);
void dtrsv_(const char* uplo, const char* trans, const char* diag, const int* n, const double* a,
            const int* lda, double* x, const int* incx, std::size_t = 1, std::size_t = 1,
            std::size_t = 1);
void dtbsv_(const char* uplo, const char* trans, const char* diag, const int* n, const int* k,
            const double* a, const int* lda, double* x, const int* incx, std::size_t = 1,
            std::size_t = 1, std::size_t = 1);

// Overwrites a with its factors L and U; dgetrs_, dgetri_ and dgecon_ need them, the first two
// with ipiv as well, whose row numbers count from 1. A positive info marks an exactly zero pivot,
// with which no solve may follow.
void dgetrf_(const int* m, const int* n, double* a, const int* lda, int* ipiv, int* info);
void dgetrs_(const char* trans, const int* n, const int* nrhs, const double* a, const int* lda,
             const int* ipiv, double* b, const int* ldb, int* info, std::size_t = 1);
void dgetri_(const int* n, double* a, const int* lda, const int* ipiv, double* work,
             const int* lwork, int* info);

// anorm is the norm of the matrix before factoring, so it must be taken before dgetrf_ overwrites
// the entries.
void dgecon_(const char* norm, const int* n, const double* a, const int* lda, const double* anorm,
             double* rcond, double* work, int* iwork, int* info, std::size_t = 1);
// Reads and overwrites only the triangle that uplo names, and dpotrs_ and dpocon_ must be given
// the same uplo. A positive info means that the matrix is not positive definite.
void dpotrf_(const char* uplo, const int* n, double* a, const int* lda, int* info, std::size_t = 1);
void dpotrs_(const char* uplo, const int* n, const int* nrhs, const double* a, const int* lda,
             double* b, const int* ldb, int* info, std::size_t = 1);
void dpocon_(const char* uplo, const int* n, const double* a, const int* lda, const double* anorm,
             double* rcond, double* work, int* iwork, int* info, std::size_t = 1);

// Pivoting fills kl further diagonals, so ldab must be at least 2·kl + ku + 1 and the matrix
// starts below the first kl rows: with kl = 2 and ku = 1, six rows, the first two left free.
void dgbtrf_(const int* m, const int* n, const int* kl, const int* ku, double* ab, const int* ldab,
             int* ipiv, int* info);
void dgbtrs_(const char* trans, const int* n, const int* kl, const int* ku, const int* nrhs,
             const double* ab, const int* ldab, const int* ipiv, double* b, const int* ldb,
             int* info, std::size_t = 1);

// Without pivoting there is no extra fill, so kd + 1 rows are enough.
void dpbtrf_(const char* uplo, const int* n, const int* kd, double* ab, const int* ldab, int* info,
             std::size_t = 1);
void dpbtrs_(const char* uplo, const int* n, const int* kd, const int* nrhs, const double* ab,
             const int* ldab, double* b, const int* ldb, int* info, std::size_t = 1);

// Takes a to have full rank. b needs max(m, n) rows, as it brings the right-hand sides in and
// carries the solutions out.
void dgels_(const char* trans, const int* m, const int* n, const int* nrhs, double* a,
            const int* lda, double* b, const int* ldb, double* work, const int* lwork, int* info,
            std::size_t = 1);

// An eigenvalue is (alphar + i·alphai) / beta, left undivided because beta may be 0.
void dggev_(const char* jobvl, const char* jobvr, const int* n, double* a, const int* lda,
            double* b, const int* ldb, double* alphar, double* alphai, double* beta, double* vl,
            const int* ldvl, double* vr, const int* ldvr, double* work, const int* lwork, int* info,
            std::size_t = 1, std::size_t = 1);
// A complex pair shares two neighbouring columns of vr: the real part, then the imaginary part.
void dgeev_(const char* jobvl, const char* jobvr, const int* n, double* a, const int* lda,
            double* wr, double* wi, double* vl, const int* ldvl, double* vr, const int* ldvr,
            double* work, const int* lwork, int* info, std::size_t = 1, std::size_t = 1);
// Eigenvalues come in ascending order, and with jobz "V" the vectors replace a.
void dsyev_(const char* jobz, const char* uplo, const int* n, double* a, const int* lda, double* w,
            double* work, const int* lwork, int* info, std::size_t = 1, std::size_t = 1);
// b must be positive definite and is overwritten by its Cholesky factor. An info above n blames b:
// with n = 10, 13 points to its leading block of order 3.
void dsygv_(const int* itype, const char* jobz, const char* uplo, const int* n, double* a,
            const int* lda, double* b, const int* ldb, double* w, double* work, const int* lwork,
            int* info, std::size_t = 1, std::size_t = 1);
void dsygvd_(const int* itype, const char* jobz, const char* uplo, const int* n, double* a,
             const int* lda, double* b, const int* ldb, double* w, double* work, const int* lwork,
             int* iwork, const int* liwork, int* info, std::size_t = 1, std::size_t = 1);
// Destroys a unless an option places vectors there, and gives V transposed, not V.
void dgesvd_(const char* jobu, const char* jobvt, const int* m, const int* n, double* a,
             const int* lda, double* s, double* u, const int* ldu, double* vt, const int* ldvt,
             double* work, const int* lwork, int* info, std::size_t = 1, std::size_t = 1);
// il and iu count from 1 and matter only with range "I"; m returns how many eigenvalues were
// found.
void dsbevx_(const char* jobz, const char* range, const char* uplo, const int* n, const int* kd,
             double* ab, const int* ldab, double* q, const int* ldq, const double* vl,
             const double* vu, const int* il, const int* iu, const double* abstol, int* m,
             double* w, double* z, const int* ldz, double* work, int* iwork, int* ifail, int* info,
             std::size_t = 1, std::size_t = 1, std::size_t = 1);
void dsyevx_(const char* jobz, const char* range, const char* uplo, const int* n, double* a,
             const int* lda, const double* vl, const double* vu, const int* il, const int* iu,
             const double* abstol, int* m, double* w, double* z, const int* ldz, double* work,
             const int* lwork, int* iwork, int* ifail, int* info, std::size_t = 1, std::size_t = 1,
             std::size_t = 1);
// iseed holds four integers from 0 to 4095, the last odd, and is advanced so that the next call
// continues the sequence.
void dlarnv_(const int* idist, int* iseed, const int* n, double* x);
}
