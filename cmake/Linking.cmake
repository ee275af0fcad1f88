# Linking. Every test program links the engine's and the game's static archives with their debug
# information: about 1 GB of memory each with the default linker, so a build with a job per core
# can run out of memory in its link steps. LLVM's linker, where the machine has it, needs a
# fraction of that and is several times faster; and links run a few at a time in any case.
include(CheckLinkerFlag)

if(NOT EMSCRIPTEN)
  find_program(MISCHIEF_LLD NAMES ld.lld ld.lld-14)
  if(MISCHIEF_LLD)
    check_linker_flag(CXX "-fuse-ld=lld" MISCHIEF_HAS_LLD)
    if(MISCHIEF_HAS_LLD)
      add_link_options(-fuse-ld=lld)
      # The programs' debug information compressed: a debug build's test programs take a third
      # of the disk (gdb and the sanitizers read it as it is).
      add_link_options(-Wl,--compress-debug-sections=zlib)
    endif()
  endif()
endif()

cmake_host_system_information(RESULT MISCHIEF_MEMORY_MB QUERY TOTAL_PHYSICAL_MEMORY)
math(EXPR MISCHIEF_DEFAULT_LINK_JOBS "${MISCHIEF_MEMORY_MB} / 3072")
if(MISCHIEF_DEFAULT_LINK_JOBS LESS 1)
  set(MISCHIEF_DEFAULT_LINK_JOBS 1)
endif()
set(MISCHIEF_LINK_JOBS ${MISCHIEF_DEFAULT_LINK_JOBS} CACHE STRING "Link steps run at once (Ninja)")
set_property(GLOBAL APPEND PROPERTY JOB_POOLS mischief_link=${MISCHIEF_LINK_JOBS})
set(CMAKE_JOB_POOL_LINK mischief_link)
