# Compiles the files of assets/ into `target`, as the table that engine/assets/AssetSources.cpp reads.
function(tolvo_embed_assets target)
  set(root ${PROJECT_SOURCE_DIR}/assets)
  file(GLOB_RECURSE paths CONFIGURE_DEPENDS RELATIVE ${root} ${root}/*)
  list(FILTER paths EXCLUDE REGEX "(^|/)\\.")
  set(index 0)
  foreach(path IN LISTS paths)
    math(EXPR index "${index} + 1")
    # The compiler cache does not see an included binary, so its digest stands in the source.
    file(MD5 ${root}/${path} digest)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${root}/${path})
    string(APPEND contents "/* ${digest} */\n"
      ".Lpath${index}: .asciz \"${path}\"\n.Lbegin${index}: .incbin \"${root}/${path}\"\n.Lend${index}:\n")
    string(APPEND table ".quad .Lpath${index}, .Lbegin${index}, .Lend${index}\n")
  endforeach()

  set(source ${PROJECT_BINARY_DIR}/embedded_assets.cpp)
  file(CONFIGURE OUTPUT ${source} @ONLY CONTENT [[
asm(R"(.pushsection .rodata
@contents@.popsection
.pushsection .data.rel.ro, "aw"
.balign 8
.globl tolvoEmbeddedFiles
tolvoEmbeddedFiles:
@table@.quad 0, 0, 0
.popsection)");
]])
  target_sources(${target} PRIVATE ${source})
  set_source_files_properties(${source} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()
