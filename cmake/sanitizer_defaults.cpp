// Built into every program of the sanitizer build.
//
// The sanitizer runtime of GCC up to 13 (and LLVM up to 16) takes a dynamic TLS block whose
// address happens to end at a certain page offset for an old glibc header and reads the words
// before it. Since glibc 2.25 there is no such header, so on some machines the leak checker's
// tracer crashed at exit in every program that had loaded the GL driver (whose libraries use
// dynamic TLS). Without the interception those blocks are plain allocations of the thread.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
