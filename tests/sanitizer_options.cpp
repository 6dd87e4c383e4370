// The sanitizers' options of every test program and its children.
// The leak checker's scan of dynamic thread-local storage can crash at exit
// once image plugins with their own TLS are loaded (a fault of the checker,
// not of the program); without that scan a block held only there would show
// as a leak, never hide one.
extern "C" const char* __lsan_default_options() {
  return "use_tls=0:print_suppressions=0:suppressions=" LEXAVO_LSAN_SUPPRESSIONS;
}
extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }
