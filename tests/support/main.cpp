#include "tests/support/Programs.h"

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const TestApplication application(argc, argv);
    return RUN_ALL_TESTS();
}

// Our own code is checked for leaks; what these libraries keep until the process ends is not ours to free.
extern "C" Q_DECL_EXPORT const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
    return "leak:libfontconfig\n"
           "leak:libQt6WebEngineCore\n";
}

// The browser engine deletes some of its own objects through a smaller base type.
// The leak check crashes at some addresses of the thread-local data of a library loaded at run time.
extern "C" Q_DECL_EXPORT const char* __asan_default_options() {  // NOLINT(bugprone-reserved-identifier)
    return "new_delete_type_mismatch=0:intercept_tls_get_addr=0";
}
