# What ./run, ./test and ./dev share. Sourced from the top of the repository.
# shellcheck shell=bash

JOBS=${JOBS:-$(nproc)}

say() { printf '\033[1m==> %s\033[0m\n' "$*" >&2; }

# Installs those packages of tools/packages.txt that are missing.
install_packages() {
    local wanted installed missing sudo=()
    wanted=$(sed -e 's/#.*//' -e '/^\s*$/d' tools/packages.txt | sort -u)
    # Any npm will do, and Debian's brings hundreds of packages along.
    command -v npm >/dev/null || wanted=$(printf '%s\nnpm\n' "$wanted" | sort)
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u)
    mapfile -t missing < <(comm -23 <(echo "$wanted") <(echo "$installed"))
    ((${#missing[@]})) || return 0

    ((EUID == 0)) || sudo=(sudo)
    say "Installing ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build_folder() { [[ $1 == release ]] && echo build || echo "build/$1"; }

# build PRESET TARGET...
build() {
    local preset=$1
    shift
    [[ -f $(build_folder "$preset")/build.ninja ]] || cmake --preset "$preset" >&2
    cmake --build --preset "$preset" -j "$JOBS" --target "$@" >&2
}
