# What ./play, ./check and .ci/run share: the Debian packages that each needs, and the build. Sourced, with $root set
# to the top of the repository.

build_packages=(
    g++ cmake ninja-build ccache pkg-config
    libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libpixman-1-dev libwebp-dev
    libsqlite3-dev libcurl4-openssl-dev nlohmann-json3-dev libtomlplusplus-dev libcli11-dev libfmt-dev
    libpng-dev librsvg2-dev libpugixml-dev fontconfig fonts-lato fonts-vollkorn
    libgtest-dev libgmock-dev
)
link_packages=(xdg-utils)
ci_packages=(clang-format xvfb xauth xdotool)

# Installs those of the given packages that are missing. Without apt, it lists them and hopes for the best.
install_packages() {
    if ! command -v apt-get >/dev/null; then
        echo "This is not Debian. If the build fails, install your system's counterparts of: $*"
        return
    fi
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status} ' "$package" 2>/dev/null) =~ (^| )installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing what is missing: ${missing[*]}"
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "There is no sudo. As root, run this and then try again: apt-get install ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update || echo "Going on with the package lists that are already here."
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() (
    local preset=$1
    shift
    cd "$root"
    cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build --preset "$preset" --parallel "$(nproc)" ${1:+--target "$@"}
)

# run_tests PRESET
run_tests() (
    cd "$root"
    ctest --preset "$1" --parallel "$(nproc)"
)
