#!/usr/bin/env bash
# Installs what building and testing argwright need, when it is missing: CMake
# and make, a C and a C++ compiler, clang for the sanitizer runs of generated
# parsers, and GoogleTest. Uses apt-get, as root or through sudo.
# GoogleTest counts as present when CMake's find_package finds it, so one
# installed outside the system's prefix counts once CMAKE_PREFIX_PATH (or
# GTest_ROOT) names its prefix.
set -euo pipefail

# Asks CMake, as the build will, whether GoogleTest is found.
gtest_found() {
  command -v cmake >/dev/null && command -v c++ >/dev/null || return 1
  local probe
  probe=$(mktemp -d)
  cat >"$probe/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.16)
project(gtest_probe LANGUAGES CXX)
find_package(GTest REQUIRED)
CMAKE
  local status=0
  cmake -S "$probe" -B "$probe/build" >/dev/null 2>&1 || status=1
  rm -rf "$probe"
  return $status
}

need=()
command -v cmake >/dev/null || need+=(cmake)
command -v make >/dev/null || need+=(make)
command -v cc >/dev/null || need+=(gcc)
command -v g++ >/dev/null || need+=(g++)
command -v clang >/dev/null || need+=(clang)
gtest_found || need+=(libgtest-dev)
[ ${#need[@]} -eq 0 ] && exit 0

if ! command -v apt-get >/dev/null; then
  echo "setup: ${need[*]} missing and no apt-get to install them; install them first" >&2
  case " ${need[*]} " in
    *" libgtest-dev "*)
      echo "setup: GoogleTest is the package gtest-devel (dnf), gtest (pacman)," \
        "gtest-dev (apk) or googletest (brew); or build it from its sources with" \
        "CMake and install it, then set CMAKE_PREFIX_PATH to its prefix" >&2 ;;
  esac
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
