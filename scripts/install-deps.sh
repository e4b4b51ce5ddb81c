#!/usr/bin/env bash
# Installs the Debian packages the module builds, runs and tests with.
# Safe to run again: apt-get skips what is already there.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config git
  libasan8 libubsan1   # runtimes of the sanitizer build (GCC)
  qt6-base-dev qt6-base-dev-tools qt6-serialport-dev libqt6opengl6-dev libgl-dev
  libqt6svg6 qt6-qpa-plugins fonts-dejavu-core fonts-liberation
  fonts-wine   # faces drawn to the metrics of the Windows UI faces the screens were laid out with
  oxygen-icon-theme   # the glyphs the screens name, as pictures, on a machine without a desktop
  postgresql-15 postgresql-contrib postgresql-15-orafce libpq-dev
  libcurl4-openssl-dev nlohmann-json3-dev libxlsxwriter-dev libsodium-dev
  libzint-dev libqrencode-dev libpodofo-dev zlib1g-dev
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
  poppler-utils unzip xauth xvfb
  zbar-tools   # decodes the boleto pictures in their tests
  libzip-dev   # reads and rewrites the containers of word-processor templates (ODT, DOCX)
  libreoffice-writer-nogui   # lays merged word-processor documents out as PDF for printing, reads .doc templates
  unixodbc unixodbc-dev odbc-postgresql   # the key-fix dialog's own connection to the e-doc manager's table
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
