# Sourced by the scripts: moves to the repository's root and offers what they share.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# Installs those of the Debian packages that are missing.
require_packages() {
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Further arguments go to CMake.
configure_preset() {
    require_packages g++ cmake ninja-build
    cmake --preset "$1" --log-level=WARNING "${@:2}" >/dev/null
}

# Configures a preset and builds it; further arguments go to the build.
build_preset() {
    configure_preset "$1"
    cmake --build --preset "$1" "${@:2}"
}

# The C++ files that git tracks or would track.
cpp_files() {
    git ls-files --cached --others --exclude-standard '*.h' '*.cpp' | while read -r file; do
        [[ ! -f $file ]] || echo "$file"
    done
}
