# SPDX-License-Identifier: MIT
# AddressSanitizer and UndefinedBehaviorSanitizer, with the C++ library's own checks of bounds and preconditions.
if(TELVO_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined
                      -D_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
endif()
