# The application folder the build assembles beside the programs: config/, the
# data folder (a copy of the one in the source tree with the generated pages
# added), and web/. The program finds it there and the tests read their data
# folder from it; the source tree is never written.
#
# The form pages of the editor: each pages/*.page description becomes one or
# more config/Forms/*.htm files, written by pagegen on every build (it rewrites
# only pages whose text changed, so this costs nothing when nothing changed,
# and a deleted page comes back); the page script web/formpage.js is inlined
# into each. The same descriptions make the print pages config/Print/*.htm and
# their paper pages config/Print/pages/; config/Print/ALL.htm, the template of
# the print-all page, is written by hand. The help pages of pages/help/*.help
# go into the same data folder (HelpFiles/, Wayguide/ref/).
set(QUILLMARK_APP_DIR ${CMAKE_BINARY_DIR})
set_property(SOURCE ${CMAKE_SOURCE_DIR}/src/model/Startup.cpp ${CMAKE_SOURCE_DIR}/src/app/quillmark.cpp
  APPEND PROPERTY COMPILE_DEFINITIONS QUILLMARK_APP_DIR="${QUILLMARK_APP_DIR}")

add_custom_target(app_folder ALL
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/config ${QUILLMARK_APP_DIR}/config
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/web ${QUILLMARK_APP_DIR}/web
  COMMENT "Copying the data folder and the browser side into the build"
  VERBATIM)

# The help pages quote the year's figures from the same file the forms take them from.
add_executable(pagegen ${CMAKE_SOURCE_DIR}/tools/pagegen/pagegen.cpp ${CMAKE_SOURCE_DIR}/src/forms/year2009/Year2009.cpp)
target_include_directories(pagegen PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(pagegen PRIVATE quillmark_platform)

add_custom_target(form_pages ALL
  COMMAND pagegen --script ${CMAKE_SOURCE_DIR}/web/formpage.js
    ${CMAKE_SOURCE_DIR}/pages ${QUILLMARK_APP_DIR}/config/Forms ${QUILLMARK_APP_DIR}/config/Print
  DEPENDS pagegen
  COMMENT "Writing the form pages and the print pages"
  VERBATIM)
add_dependencies(form_pages app_folder)

# The icons of the interview pages, drawn by icongen into config/Interview/images/.
add_executable(icongen ${CMAKE_SOURCE_DIR}/tools/icongen/icongen.cpp)
add_custom_target(interview_icons ALL
  COMMAND icongen ${QUILLMARK_APP_DIR}/config/Interview/images
  DEPENDS icongen
  COMMENT "Drawing the icons of the interview pages"
  VERBATIM)
add_dependencies(interview_icons app_folder)

# The program and the tests read the pages from the data folder.
foreach(t quillmark quillmark-script core_tests ui_tests)
  if(TARGET ${t})
    add_dependencies(${t} form_pages interview_icons)
  endif()
endforeach()
