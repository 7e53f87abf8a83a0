# SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
# SPDX-License-Identifier: GPL-3.0-or-later

# Debian 13's packages a Windows build needs, and an apt that sees Debian's
# source packages for the run only. Sourced by scripts/windows.sh.

# install_packages MODE: what the shipped files need; with test (and
# verify, which compares with diffoscope) what the checks need too.
# Packages already present are skipped.
install_packages() {
    local mode=$1 package missing=()
    local packages=(
        cmake ninja-build dpkg-dev xz-utils zip python3 python3-markdown
        qt6-base-dev qt6-base-dev-tools
        g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
        mingw-w64-x86-64-dev
        nsis
    )
    case $mode in
        test)
            packages+=(wine wine64 fonts-wine fonts-dejavu-core
                       xvfb openbox x11-utils xdotool imagemagick
                       diffoscope-minimal xxd) ;;
        verify) packages+=(diffoscope-minimal) ;;
    esac
    for package in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
            || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    export DEBIAN_FRONTEND=noninteractive
    apt-get -o DPkg::Lock::Timeout=600 update -qq
    apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}"
}

# with_deb_src COMMAND...: runs an apt command that needs Debian's source
# packages (apt-get source, apt-cache showsrc) with deb-src entries for the
# archives this machine already installs from, for its own release. They go
# into a sources folder of the run's own (apt's Dir::Etc::sourceparts),
# beside copies of the machine's entries: the machine's apt sources are left
# as they are.
with_deb_src() {
    local release parts file status=0
    release=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
    parts=$(mktemp -d)
    shopt -s nullglob
    for file in /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
        cp "$file" "$parts/"
    done
    # One-line entries: "deb [options] URI SUITE COMPONENT...".
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$file" ] || continue
        awk -v release="$release" '$1 == "deb" {
            rest = $0; sub(/^deb[ \t]+/, "", rest); sub(/^\[[^]]*\][ \t]*/, "", rest)
            split(rest, field, /[ \t]+/)
            if (field[2] == release || index(field[2], release "-") == 1) {
                line = $0; sub(/^deb/, "deb-src", line); print line
            }
        }' "$file"
    done > "$parts/zorvik-deb-src.list"
    # deb822 stanzas of type "deb" for this release, as "deb-src".
    for file in /etc/apt/sources.list.d/*.sources; do
        awk -v release="$release" 'BEGIN { RS = ""; ORS = "\n\n" } {
            n = split($0, line, "\n"); deb = 0; ours = 0; off = 0
            for (i = 1; i <= n; i++) {
                if (line[i] ~ /^Enabled:[ \t]*no/) off = 1
                if (line[i] ~ /^(Types|Suites):/) {
                    m = split(line[i], word, /[ \t]+/)
                    for (j = 2; j <= m; j++) {
                        if (line[i] ~ /^Types:/ && word[j] == "deb") deb = 1
                        if (line[i] ~ /^Suites:/ && (word[j] == release || index(word[j], release "-") == 1)) ours = 1
                    }
                    if (line[i] ~ /^Types:/) line[i] = "Types: deb-src"
                }
            }
            if (!deb || !ours || off) next
            out = line[1]; for (i = 2; i <= n; i++) out = out "\n" line[i]; print out
        }' "$file"
    done > "$parts/zorvik-deb-src.sources"
    shopt -u nullglob
    if [ ! -s "$parts/zorvik-deb-src.list" ] && [ ! -s "$parts/zorvik-deb-src.sources" ]; then
        echo "windows: no apt source for $release to take deb-src entries from" >&2
        rm -rf "$parts"
        return 1
    fi
    find "$parts" -empty -delete
    apt-get -o DPkg::Lock::Timeout=600 -o Dir::Etc::sourceparts="$parts" update -qq || status=$?
    [ $status -ne 0 ] || "$1" -o Dir::Etc::sourceparts="$parts" "${@:2}" || status=$?
    rm -rf "$parts"
    return $status
}
