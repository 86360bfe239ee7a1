# Sourced by the build scripts: one ccache outside the clone, shared by every
# clone, with paths made relative so a fresh clone elsewhere still hits.
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
export CCACHE_BASEDIR="$(pwd)"
export CCACHE_NOHASHDIR=1
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-8G}"
# The clang builds precompile headers: the cache may key on the header's
# contents instead of its time stamps and the macros it defines.
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
