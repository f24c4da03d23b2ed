# Sourced by the scripts beside it and by .ci/run. Leaves them in the repository's root.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

BUILD_PACKAGES=(g++ make cmake)
TEST_PACKAGES=(libgtest-dev g++-multilib nasm dosbox)
BENCHMARK_PACKAGES=(libbenchmark-dev)

# require PACKAGE...: installs those of the Debian packages that are missing.
require() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian. Going on as if you had installed its packages: $*" >&2
        return
    fi

    local package missing=()
    for package; do
        if ! dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed; then
            missing+=("$package")
        fi
    done
    ((${#missing[@]} > 0)) || return 0

    local apt=(env DEBIAN_FRONTEND=noninteractive apt-get -qq)
    ((EUID == 0)) || apt=(sudo "${apt[@]}")
    echo "Installing ${missing[*]}" >&2
    "${apt[@]}" update || true # one unreachable source need not stop the installation
    if ! "${apt[@]}" install --no-install-recommends "${missing[@]}" >/dev/null; then
        echo "Could not install. As root, run: apt-get install ${missing[*]}" >&2
        exit 1
    fi
}

# build PRESET: configures and builds in build/PRESET. Only warnings and errors are shown.
build() {
    echo "Building in build/$1" >&2
    cmake --preset "$1" >/dev/null
    cmake --build --preset "$1" --parallel "$(nproc)" >/dev/null
}
