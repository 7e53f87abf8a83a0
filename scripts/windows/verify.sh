# SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
# SPDX-License-Identifier: GPL-3.0-or-later

# The check that released Windows files are what their source builds: the
# source archive among them is unpacked elsewhere and built again with
# nothing but Debian's archive, and every file must come out the same bytes
# as SHA256SUMS says. Used by --verify DIR on a download, and by --test on
# the build just made. Sourced by scripts/windows.sh after the packages.

# verify_release DIR [QT_CACHE]: rebuilds DIR's files. Without QT_CACHE the
# static Qt is built afresh, in a cache of the rebuild's own, from the Qt
# source in DIR (as its .dsc names it); with one, a Qt of the same key there
# is reused (faster, but then that Qt is taken on trust).
verify_release() {
    local dir=$1 reuse=${2:-} work archive dsc tree qt_cache status=0
    local mask=0077 zone=ZOR-14 language=C
    [ -f "$dir/SHA256SUMS" ] || { echo "windows: $dir has no SHA256SUMS" >&2; return 1; }
    if ! (cd "$dir" && sha256sum --quiet --strict -c SHA256SUMS); then
        echo "windows: the files in $dir are not those its SHA256SUMS names" >&2
        return 1
    fi
    archive=$(sed -n 's/^[0-9a-f]\{64\}  \(zorvik-[0-9.]*-kaynak\.tar\.gz\)$/\1/p' "$dir/SHA256SUMS")
    dsc=$(sed -n 's/^[0-9a-f]\{64\}  \(.*\.dsc\)$/\1/p' "$dir/SHA256SUMS")
    if [ "$(echo "$archive" | wc -w)" != 1 ] || [ "$(echo "$dsc" | wc -w)" != 1 ]; then
        echo "windows: $dir/SHA256SUMS names no single source archive and Qt .dsc" >&2
        return 1
    fi
    work=$(mktemp -d "${TMPDIR:-/var/tmp}/zorvik-verify.XXXXXX")
    mkdir "$work/home"
    tar -C "$work" --no-same-owner -xzf "$dir/$archive"
    tree=$work/${archive%-kaynak.tar.gz}
    if [ -n "$reuse" ]; then
        qt_cache=$reuse
    else
        qt_cache=$work/cache
        mkdir -p "$qt_cache/src"
        local sum size name
        while read -r sum size name; do
            cp "$dir/$name" "$qt_cache/src/"
            if [ "$(sha256sum < "$dir/$name" | cut -d' ' -f1)" != "$sum" ] \
                    || [ "$(stat -c %s "$dir/$name")" != "$size" ]; then
                echo "windows: $name is not the file $dsc names" >&2
                rm -rf "$work"
                return 1
            fi
        done < <(awk '/^Checksums-Sha256:/ { on = 1; next } /^[^ ]/ { on = 0 } on && NF == 3' "$dir/$dsc")
        cp "$dir/$dsc" "$qt_cache/src/"
    fi
    # Another path, later, another umask, time zone, locale and home, and no
    # SOURCE_DATE_EPOCH but the archive's own.
    [ "$(umask)" != 0077 ] || mask=0002
    [ "${TZ:-}" != "$zone" ] || zone=ZOR+12
    if locale -a 2>/dev/null | grep -x 'tr_TR.utf8' >/dev/null \
            && [[ "${LC_ALL:-${LC_CTYPE:-${LANG:-}}}" != tr_TR* ]]; then
        language=tr_TR.UTF-8
    fi
    echo "== windows: rebuilding $dir from $archive in $tree (Qt cache $qt_cache," \
         "umask $mask, TZ=$zone, LC_ALL=$language)"
    if ! (cd "$tree" && umask "$mask" &&
            env -u SOURCE_DATE_EPOCH -u LANGUAGE TZ="$zone" LC_ALL="$language" HOME="$work/home" \
                ZORVIK_WINDOWS_CACHE="$qt_cache" bash scripts/windows.sh) > "$work/build.log" 2>&1; then
        tail -n 40 "$work/build.log" >&2
        echo "windows: the rebuild failed" >&2
        rm -rf "$work"
        return 1
    fi
    grep -E '^== windows: (SOURCE_DATE_EPOCH|the static Qt took)' "$work/build.log" | sed 's/^/   rebuild: /'
    compare_release "$dir" "$tree/build-windows" || status=$?
    rm -rf "$work"
    return $status
}

# compare_release DIR REBUILT: "the same bytes", or which files differ with
# diffoscope's account of each (the first lines here, all of it in
# build-windows/diffoscope/).
compare_release() {
    local dir=$1 rebuilt=$2 reports=$root/build-windows/diffoscope name report
    rm -rf "$reports"
    if cmp -s "$dir/SHA256SUMS" "$rebuilt/SHA256SUMS"; then
        echo "   the same bytes: $(cut -d' ' -f3 "$dir/SHA256SUMS" | tr '\n' ' ')"
        return 0
    fi
    echo "windows: the rebuild differs from $dir:" >&2
    diff -u --label "$dir" --label "the rebuild" "$dir/SHA256SUMS" "$rebuilt/SHA256SUMS" >&2 || true
    # A compressed file's differences run to millions of lines.
    mkdir -p "$reports"
    while read -r name; do
        [ -f "$dir/$name" ] && [ -f "$rebuilt/$name" ] || continue
        report=$reports/$name.txt
        diffoscope --text "$report" --text-color never "$dir/$name" "$rebuilt/$name" >/dev/null 2>&1 || true
        echo "-- diffoscope $name (all $(wc -l < "$report") lines in $report):" >&2
        grep -E '^(│ )*(├──|│┄|[-+])' "$report" | grep -vE '^(│ )*(---|\+\+\+) ' \
            | head -n 24 | cut -c1-160 >&2 || true
    done < <(cat "$dir/SHA256SUMS" "$rebuilt/SHA256SUMS" | sort | uniq -u | cut -d' ' -f3 | sort -u)
    return 1
}

# The --test check: build-windows/ rebuilt from its own source archive,
# reusing this build's static Qt (the key names everything it is made from).
check_reproducible() {
    verify_release "$root/build-windows" "$cache"
}
