# Warnings and sanitizers shared by every target of the project.
add_library(platewise_options INTERFACE)
target_compile_features(platewise_options INTERFACE cxx_std_20)
target_compile_options(platewise_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor)
if(PLATEWISE_WERROR)
    target_compile_options(platewise_options INTERFACE -Werror)
endif()
if(PLATEWISE_SANITIZE)
    # float-cast-overflow is not part of "undefined": a float beyond int's range cast to int is.
    target_compile_options(platewise_options INTERFACE -fsanitize=address,undefined,float-cast-overflow
                                                       -fno-omit-frame-pointer
                                                       -fno-sanitize-recover=undefined,float-cast-overflow)
    target_link_options(platewise_options INTERFACE -fsanitize=address,undefined,float-cast-overflow)
endif()
