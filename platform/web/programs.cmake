# The pages of the web build: the demo and the examples with the files they
# read (under /padkit, the pages' working folder), one page that opens any
# look of the gallery, and a client's own program (PADKIT_WEB_PROGRAM).
target_link_options(padkit INTERFACE ${PADKIT_WEB_LINK_OPTIONS})
set_property(TARGET padkit APPEND PROPERTY INTERFACE_LINK_DEPENDS
  ${PADKIT_WEB_DIR}/shell.html ${PADKIT_WEB_DIR}/page.js)
set(PADKIT_WEB_DOCUMENTS "SHELL:--embed-file ${CMAKE_CURRENT_SOURCE_DIR}/demo/documents@/padkit/demo/documents")
# Each page is named as the site shows it: demo.html, settings.html, ...
if(TARGET padkit-demo)
  target_link_options(padkit-demo PRIVATE ${PADKIT_WEB_DOCUMENTS})
  set_target_properties(padkit-demo PROPERTIES OUTPUT_NAME demo)
endif()
if(TARGET example_picker)
  foreach(example settings picker notes)
    set_target_properties(example_${example} PROPERTIES OUTPUT_NAME ${example})
  endforeach()
  target_link_options(example_picker PRIVATE ${PADKIT_WEB_DOCUMENTS})
  target_link_options(example_notes PRIVATE
    "SHELL:--embed-file ${CMAKE_CURRENT_SOURCE_DIR}/examples/notes.cfg@/padkit/examples/notes.cfg")
endif()

# The gallery's looks, without its picture files and listing order (the
# page's file system lists in the order files were made).
if(PADKIT_PROGRAMS)
  file(GLOB PADKIT_WEB_LOOKS CONFIGURE_DEPENDS tools/gallery/looks_*.cpp)
  add_executable(padkit-look tools/web/look.cpp tools/gallery/gallery.cpp ${PADKIT_WEB_LOOKS})
  target_include_directories(padkit-look PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(padkit-look PRIVATE padkit)
  set_target_properties(padkit-look PROPERTIES OUTPUT_NAME look)
endif()

set(PADKIT_WEB_PROGRAM "" CACHE FILEPATH "A client's C program to build into a page")
if(PADKIT_WEB_PROGRAM)
  get_filename_component(program_name ${PADKIT_WEB_PROGRAM} NAME_WE)
  add_executable(web_program ${PADKIT_WEB_PROGRAM})
  target_link_libraries(web_program PRIVATE padkit)
  set_target_properties(web_program PROPERTIES OUTPUT_NAME ${program_name} LINKER_LANGUAGE C)
endif()
