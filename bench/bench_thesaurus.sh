#!/usr/bin/env bash
# Builds the thesaurus, the definitions database (whose word lists give the
# base forms) and the benchmark and runs it: coverage of the wamerican-small
# word list and of the 5,000 commonest words of the SCOWL levels, the size of
# the answers, look-up time, and both word lists against MyThes's English
# thesaurus. The Debian packages the comparison reads (wamerican-small,
# mythes-en-us) are for this bench only; they are installed here when missing.
#   bench/bench_thesaurus.sh [bench_thesaurus options]
source "$(dirname "$0")/../scripts/lib.sh"

needed=()
for p in wamerican-small mythes-en-us scowl; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || needed+=("$p")
done
if [ ${#needed[@]} -gt 0 ]; then
    if [ "$(id -u)" -eq 0 ]; then
        DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${needed[@]}"
    else
        echo "The thesaurus bench needs: sudo apt-get install -y ${needed[*]}" >&2
        exit 1
    fi
fi

cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSCRIVONA_DATA=ON -DSCRIVONA_BENCH=ON
cmake --build "$BUILD_DIR" -j "$JOBS" --target thesaurus_data definitions_ydd bench_thesaurus
exec "$BUILD_DIR/bench/bench_thesaurus" --file "$BUILD_DIR/bin/Thesaurus.qxt" \
    --definitions "$BUILD_DIR/bin/definitions.ydd" "$@"
