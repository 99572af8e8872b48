set(UMBER_PRECOMPILED_HEADERS
    <algorithm> <array> <cmath> <coroutine> <cstdint> <functional> <map> <memory> <optional> <span> <string>
    <string_view> <unordered_map> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Builds every source below `folder` as the library umber_<name>, whose headers are included as "<name>/...".
# Each layer is reached through an include root of its own, so only the layers that link to it can include it.
function(umber_layer name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    # A program's own: its entry point, and the memory operators that each program links as an object.
    list(FILTER sources EXCLUDE REGEX "/(main|operators)\\.cpp$")
    set(root ${CMAKE_BINARY_DIR}/layers/${name})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${root}/${name} SYMBOLIC)

    if(sources)
        add_library(umber_${name} STATIC ${sources})
        target_include_directories(umber_${name} PUBLIC ${root})
        target_link_libraries(umber_${name} PUBLIC ${ARGN})
        target_precompile_headers(umber_${name} PRIVATE ${UMBER_PRECOMPILED_HEADERS})
    else()
        add_library(umber_${name} INTERFACE)
        target_include_directories(umber_${name} INTERFACE ${root})
        target_link_libraries(umber_${name} INTERFACE ${ARGN})
    endif()
endfunction()
