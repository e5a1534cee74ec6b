# The Debian 12 packages that the project needs, and how to get those that are missing. Sourced by ./play and ./check.

play_packages=(
    g++ cmake ninja-build ccache mold pkg-config
    libsdl2-dev libgles-dev libegl1 libegl-mesa0 libgl1-mesa-dri libopenal-dev libbox2d-dev libfreetype-dev
    libglm-dev nlohmann-json3-dev libspdlog-dev libfmt-dev libcli11-dev
    librsvg2-dev libcairo2-dev libexpat1-dev libstb-dev fonts-wqy-microhei
)
check_packages=(libgtest-dev libgmock-dev libbenchmark-dev clang-format xvfb xauth xdotool x11-utils imagemagick)

install_missing() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian, so nothing is installed for you. The build needs the like of: $*" >&2
        return
    fi

    local package missing=() as_root=()
    for package in "$@"; do
        dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "These packages are missing, and installing them needs root or sudo: ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    echo "Installing${as_root:+ through sudo}: ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}
