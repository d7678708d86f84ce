#!/usr/bin/env bash
# Installs what building and testing argwright need, when it is missing: CMake
# and make, a C and a C++ compiler, clang for the sanitizer runs of generated
# parsers, and GoogleTest. Uses apt-get, as root or through sudo.
set -euo pipefail
need=()
command -v cmake >/dev/null || need+=(cmake)
command -v make >/dev/null || need+=(make)
command -v cc >/dev/null || need+=(gcc)
command -v g++ >/dev/null || need+=(g++)
command -v clang >/dev/null || need+=(clang)
[ -e /usr/include/gtest/gtest.h ] || need+=(libgtest-dev)
[ ${#need[@]} -eq 0 ] && exit 0

if ! command -v apt-get >/dev/null; then
  echo "setup: ${need[*]} missing and no apt-get to install them; install them first" >&2
  exit 1
fi
echo "setup: installing ${need[*]}"
# env passes the setting through sudo, which resets the environment.
apt=(env DEBIAN_FRONTEND=noninteractive apt-get)
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "setup: ${need[*]} missing; install them, or run this as root" >&2
    exit 1
  fi
  apt=(sudo "${apt[@]}")
fi
"${apt[@]}" update -qq
"${apt[@]}" install -y -qq "${need[@]}"
