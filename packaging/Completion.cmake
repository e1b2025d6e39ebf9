# SPDX-License-Identifier: GPL-3.0-or-later
# Bash completion for korvid and korvid-count. bash-completion loads a command's completion from a
# file named after the command, so the one file is installed as "korvid" with a link "korvid-count".

set(KORVID_BASH_COMPLETION_DIR "" CACHE STRING
    "Where bash-completion finds completions (empty: as its pkg-config file says, else DATADIR/bash-completion/completions)")

set(korvid_completion_dir "${KORVID_BASH_COMPLETION_DIR}")
if(NOT korvid_completion_dir)
    set(korvid_completion_dir ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
    find_package(PkgConfig QUIET)
    if(PKG_CONFIG_FOUND)
        pkg_get_variable(korvid_completion_prefix bash-completion prefix)
        pkg_get_variable(korvid_completions_dir bash-completion completionsdir)
        # Taken relative to bash-completion's own prefix, so that an install with another prefix
        # (~/.local, /usr/local) lands in the folder bash-completion searches below that prefix.
        if(korvid_completions_dir AND korvid_completion_prefix AND
           korvid_completions_dir MATCHES "^${korvid_completion_prefix}/(.+)$")
            set(korvid_completion_dir ${CMAKE_MATCH_1})
        elseif(korvid_completions_dir)
            set(korvid_completion_dir ${korvid_completions_dir})
        endif()
    endif()
endif()

set(korvid_completion_build ${CMAKE_CURRENT_BINARY_DIR}/bash-completion)
configure_file(${CMAKE_CURRENT_LIST_DIR}/korvid.bash-completion ${korvid_completion_build}/korvid COPYONLY)
file(CREATE_LINK korvid ${korvid_completion_build}/korvid-count SYMBOLIC)
install(FILES ${korvid_completion_build}/korvid ${korvid_completion_build}/korvid-count
        DESTINATION ${korvid_completion_dir})
