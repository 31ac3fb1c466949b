# The form pages of the editor: each pages/*.page description becomes one or
# more config/Forms/*.htm files of the data folder, written by pagegen on every
# build (it rewrites only pages whose text changed, so this costs nothing when
# nothing changed, and a deleted page comes back). The same descriptions make
# the print pages config/Print/*.htm and their paper pages config/Print/pages/;
# config/Print/ALL.htm, the template of the print-all page, is written by hand.
add_executable(pagegen ${CMAKE_SOURCE_DIR}/tools/pagegen/pagegen.cpp)
target_include_directories(pagegen PRIVATE ${CMAKE_SOURCE_DIR}/src)

add_custom_target(form_pages ALL
  COMMAND pagegen ${CMAKE_SOURCE_DIR}/pages ${CMAKE_SOURCE_DIR}/config/Forms ${CMAKE_SOURCE_DIR}/config/Print
  DEPENDS pagegen
  COMMENT "Writing the form pages and the print pages"
  VERBATIM)

# The program and the tests read the pages from the data folder.
foreach(t quillmark quillmark-script core_tests ui_tests)
  if(TARGET ${t})
    add_dependencies(${t} form_pages)
  endif()
endforeach()
