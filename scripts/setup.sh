# Sourced by scripts/run and scripts/test: installs what is missing, configures and builds.
set -euo pipefail
TOP=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD="${TIVARRO_BUILD:-$TOP/build}"

PACKAGES=(cmake g++ ninja-build pkg-config qt6-base-dev qt6-serialport-dev libgl-dev libsdl2-dev libx11-dev
          libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool fonts-dejavu-extra)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}" >/dev/null
fi

# CI builds with warnings as errors.
EXTRA=()
[ "${CI:-}" = true ] && EXTRA+=(-DTIVARRO_WERROR=ON)
if [ ! -f "$BUILD/CMakeCache.txt" ]; then
  cmake -S "$TOP" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${EXTRA[@]}" ${TIVARRO_CMAKE_ARGS:-}
fi
cmake --build "$BUILD" -j"$(nproc)"
