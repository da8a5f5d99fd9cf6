# Shared by ./run, ./test and .ci/run, which source it from the top of the project.

# install_packages PURPOSE...: installs what tools/packages.txt lists for these purposes and the system lacks.
install_packages() {
    local purpose names name wanted=()
    while read -r purpose names; do
        if [[ -n $purpose && " $* " == *" $purpose "* ]]; then
            read -r -a names <<<"$names"
            wanted+=("${names[@]}")
        fi
    done <tools/packages.txt

    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        echo "Quillmoor needs this system's equivalents of these Debian packages: ${wanted[*]}" >&2
        return
    fi

    local statuses missing=()
    statuses=$(dpkg-query --show --showformat ' ${Package}=${db:Status-Status} ' "${wanted[@]}" 2>/dev/null) || true
    for name in "${wanted[@]}"; do
        if [[ $statuses != *" $name=installed "* ]]; then
            missing+=("$name")
        fi
    done
    if ((${#missing[@]} == 0)); then
        return
    fi

    local as_root=()
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "As root, please run: apt-get install ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    echo "Installing${as_root[*]:+ through sudo}: ${missing[*]}"
    # One unreachable source need not stop us; if the packages cannot be had, installing them says so.
    "${as_root[@]}" apt-get update -qq || true
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}
