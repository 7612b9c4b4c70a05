# What ./play, ./test and .ci/run share. It is sourced with $root set to the top of the project.

# Installs the missing packages of packages.txt. Away from Debian it can only name them, before the first build.
install_packages() {
    local wanted missing
    wanted=$(sed '/^#/d; /^$/d' "$root/packages.txt")
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        [ -d "$root/build" ] || echo "Crumbtrail needs what Debian 12 has in these packages:" $wanted >&2
        return 0
    fi
    missing=$(grep -vxFf <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p') <<<"$wanted") ||
        return 0

    echo "Installing" $missing >&2
    local as_root=()
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing >&2
}

# build PRESET [TARGET...]: a compiler takes up to a gigabyte, so no more run at once than there is memory for.
build() {
    local preset=$1 cores gigabytes
    shift
    cores=$(nproc)
    gigabytes=$(awk '/^MemAvailable/ { print int($2 / 1048576) + 1 }' /proc/meminfo)
    [ -f "$root/build/$preset/build.ninja" ] || cmake -S "$root" --preset "$preset" --log-level=WARNING >&2
    ninja -C "$root/build/$preset" -j "$((cores < gigabytes ? cores : gigabytes))" "$@" >&2
}

# run_tests PRESET [CTEST OPTION...]
run_tests() {
    local preset=$1
    shift
    ctest --test-dir "$root/build/$preset" -j "$(nproc)" --output-on-failure --no-tests=error "$@"
}
