# The temporary folder every test runs with (TMPDIR): emptied before the first test
# (-DMODE=clear) and checked after the last (-DMODE=check), which fails naming what a
# test left there. Run with cmake -DFOLDER=<folder> -DMODE=<mode> -P TempFolderCheck.cmake.
if(MODE STREQUAL "clear")
  file(REMOVE_RECURSE ${FOLDER})
  file(MAKE_DIRECTORY ${FOLDER})
  return()
endif()
file(GLOB left RELATIVE ${FOLDER} LIST_DIRECTORIES true ${FOLDER}/* ${FOLDER}/.*)
if(left)
  list(JOIN left "\n  " named)
  message(FATAL_ERROR "The tests left these in ${FOLDER} (their TMPDIR):\n  ${named}\n"
    "A test makes its files in a support::TempFolder (or removes them itself).")
endif()
message(STATUS "Nothing left in ${FOLDER}.")
