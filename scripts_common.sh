# Shared by ./run and ./test: install what is missing, then configure and build.
set -euo pipefail

# The fonts are the program's own (platform/system_font.h): a narrow Latin face, a Chinese
# face, and a Song face for the texts that ask for one by name.
radio_packages=(cmake g++ ninja-build pkg-config qt6-base-dev qt6-serialport-dev
                libgtest-dev libgmock-dev fonts-liberation fonts-wqy-zenhei fonts-arphic-uming locales)

radio_install_missing() {
  local missing=()
  for p in "${radio_packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
  fi
}

# The tests check the number texts under a decimal-comma locale. Compiling one takes half
# a minute, so it is done here, once per machine, not on every test run.
radio_install_test_locale() {
  locale -a 2>/dev/null | grep -ix 'de_DE\.utf-\?8' >/dev/null && return
  echo "Generating the locale de_DE.UTF-8"
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  # Listed in locale.gen too, so that a later locale-gen keeps it.
  [ -f /etc/locale.gen ] && $sudo sed -i 's/^# *\(de_DE\.UTF-8 UTF-8\)$/\1/' /etc/locale.gen
  $sudo localedef -i de_DE -f UTF-8 de_DE.UTF-8
}

# radio_build <build dir> [cmake options...]
radio_build() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" --parallel "$(nproc)"
}
