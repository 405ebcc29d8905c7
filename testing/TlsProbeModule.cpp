// A module the test main's probe loads with dlopen: its thread-local block (three pointers) is
// taken from malloc by the loader at a thread's first use, as libLLVM's is under Mesa's GL.
static thread_local void* s_slots[3];

extern "C" __attribute__((visibility("default"))) void** lumeva_tls_probe_slots() { return s_slots; }
