#!/usr/bin/env bash
# Builds PCKorvala for 64-bit Windows on Debian: the installer PCKorvala-<version>-setup.exe
# and the portable PCKorvala-<version>-portable.zip, in build-windows/dist/.
#
# Qt for Windows comes from KORVALA_WINDOWS_QT (the prefix of a ready Qt for
# x86_64-w64-mingw32) or is built once from Debian's source package of the installed Qt
# into KORVALA_CACHE (~/.cache/pckorvala by default), where later runs find it; the Qt
# build's log stays beside it. KORVALA_JOBS sets the parallel jobs (all cores),
# KORVALA_WINDOWS_BUILD the build folder (build-windows).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
cache=${KORVALA_CACHE:-$HOME/.cache/pckorvala}
jobs=${KORVALA_JOBS:-$(nproc)}
build=${KORVALA_WINDOWS_BUILD:-$root/build-windows}

step() { printf '\n==> %s\n' "$*" >&2; }
elapsed() { printf '%d min %02d s' $(($1 / 60)) $(($1 % 60)); }

step "Narzędzia: kompilator MinGW-w64, wine, NSIS"
"$root/scripts/install-deps.sh" g++-mingw-w64-x86-64-posix wine wine64 nsis xz-utils imagemagick

qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
qt_upstream=${qt_version%%[+-]*}

# Fetches the source of the installed Qt through apt, from the registries apt already uses,
# with a source list of its own: the machine's apt configuration stays as it was.
fetch_qt_source() {
    local work=$1 apt_dir="$1/apt"
    mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
    local f
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -e "$f" ] && sed -e 's/^Types:.*/Types: deb-src/' "$f" > "$apt_dir/sources.list.d/$(basename "$f")"
    done
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -e "$f" ] && sed -n -e 's/^deb[[:space:]]/deb-src /p' "$f" > "$apt_dir/sources.list.d/$(basename "$f")"
    done
    local options=(-o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$apt_dir/sources.list.d"
                   -o Dir::State::Lists="$apt_dir/lists" -o Dir::Cache="$apt_dir/cache"
                   -o Debug::NoLocking=1)
    apt-get "${options[@]}" -q update >&2 || true
    (cd "$work" && apt-get "${options[@]}" -q source --only-source "qt6-base=$qt_version" >&2)
}

build_qt() {
    local prefix=$1 work="$cache/qt-build" log="$cache/qt-$qt_upstream-mingw-w64-build.log"
    rm -rf "$work" "$prefix"
    mkdir -p "$work"
    step "Qt $qt_upstream dla Windows: pobieram źródła pakietu qt6-base $qt_version"
    fetch_qt_source "$work"
    local source
    source=$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
    [ -n "$source" ] || { echo "Nie pobrano źródeł Qt (apt-get source qt6-base)." >&2; exit 1; }
    step "Qt $qt_upstream dla Windows: buduję (około 45 min na dwóch rdzeniach; dziennik: $log)"
    local started=$SECONDS
    {
        cmake -S "$source" -B "$work/build" -G Ninja \
            -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" \
            -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
            -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON \
            -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
            -DFEATURE_sql=OFF -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF -DFEATURE_dbus=OFF \
            -DFEATURE_tabletevent=OFF -DFEATURE_network=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF &&
        cmake --build "$work/build" --parallel "$jobs" &&
        cmake --install "$work/build"
    } > "$log" 2>&1 || { echo "Budowanie Qt nie powiodło się; zobacz $log" >&2; tail -n 20 "$log" >&2; exit 1; }
    echo "Qt zbudowane w $(elapsed $((SECONDS - started)))." | tee -a "$log" >&2
    rm -rf "$work"
}

if [ -n "${KORVALA_WINDOWS_QT:-}" ]; then
    qt=$KORVALA_WINDOWS_QT
    step "Qt dla Windows: $qt (KORVALA_WINDOWS_QT)"
else
    qt="$cache/qt-$qt_upstream-mingw-w64"
    if [ -f "$qt/lib/cmake/Qt6/qt.toolchain.cmake" ]; then
        step "Qt dla Windows: $qt (zbudowane wcześniej)"
    else
        build_qt "$qt"
    fi
fi
[ -f "$qt/lib/cmake/Qt6/qt.toolchain.cmake" ] ||
    { echo "W $qt nie ma Qt dla Windows (lib/cmake/Qt6/qt.toolchain.cmake)." >&2; exit 1; }

step "PCKorvala dla Windows: kompilacja (Release)"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" > /dev/null
cmake --build "$build" -j "$jobs"

step "Folder programu"
version=$(sed -n 's/^project(PCKorvala VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
stage="$build/stage/PCKorvala"
rm -rf "$build/stage" "$build/dist"
cmake --install "$build" --prefix "$stage" > /dev/null
mkdir -p "$build/dist"

# What a user gets carries no debugging sections (libstdc++ alone has 20 MB of them); they
# stay beside the build, each program's and library's in build-windows/debug/, linked by name.
step "Programy bez sekcji śledzenia (te zostają w $build/debug)"
debug="$build/debug"
rm -rf "$debug"
while IFS= read -r -d '' binary; do
    relative=${binary#"$stage"/}
    mkdir -p "$debug/$(dirname "$relative")"
    x86_64-w64-mingw32-objcopy --only-keep-debug "$binary" "$debug/$relative.debug"
    x86_64-w64-mingw32-strip --strip-unneeded "$binary"
    (cd "$debug/$(dirname "$relative")" && x86_64-w64-mingw32-objcopy --add-gnu-debuglink="$(basename "$relative").debug" "$binary")
done < <(find "$stage" -type f \( -name '*.exe' -o -name '*.dll' \) -print0)

step "Instalator (NSIS)"
# The installer's side picture: the program's icon on white, as NSIS wants it (164 × 314, BMP).
convert -size 164x314 xc:white "$root/data/icons/pckorvala-128.png" -gravity north -geometry +0+48 -composite \
    BMP3:"$build/welcome.bmp"
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DSTAGE="$stage" -DWELCOME_BMP="$build/welcome.bmp" \
    -DOUTFILE="$build/dist/PCKorvala-$version-setup.exe" "$root/data/windows/pckorvala.nsi"

step "Wersja przenośna (zip)"
# The file beside the programs makes them keep port.cfg, their settings and the kept reads in
# their own folder; the installed program has none.
cp "$root/data/windows/przenosny.txt" "$stage/przenosny.txt"
(cd "$build/stage" && cmake -E tar cf "$build/dist/PCKorvala-$version-portable.zip" --format=zip PCKorvala)
rm "$stage/przenosny.txt"

step "Gotowe"
ls -l "$build/dist"/* >&2
echo "$build/dist/PCKorvala-$version-setup.exe"
echo "$build/dist/PCKorvala-$version-portable.zip"
