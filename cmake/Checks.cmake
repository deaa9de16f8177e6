# Build variants that check the program rather than ship it.
#   LOBARA_SANITIZE: AddressSanitizer + UndefinedBehaviorSanitizer on everything;
#                    the first report ends the process, so a test that triggers one fails.
#   LOBARA_FUZZ:     the libFuzzer targets in fuzz/, with coverage on all of Lobara's code (Clang
#                    only); implies LOBARA_SANITIZE, as a fuzzer finds little without the sanitizers.
option(LOBARA_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(LOBARA_FUZZ "Build the libFuzzer targets in fuzz/ (needs Clang)" OFF)
if(LOBARA_FUZZ)
    set(LOBARA_SANITIZE ON)
endif()

if(LOBARA_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
endif()

if(LOBARA_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "LOBARA_FUZZ needs Clang (libFuzzer): configure with -DCMAKE_CXX_COMPILER=clang++")
    endif()
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
