# Debian packages the build and the tests need. Sourced by run.sh and test.sh.
KWED_PACKAGES="cmake make g++ pkg-config libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
libcurl4-openssl-dev libtinyxml2-dev libfontconfig-dev zlib1g-dev libcairo2-dev libgtest-dev libgmock-dev
libbenchmark-dev libmicrohttpd-dev libsqlite3-dev libssl-dev clang-format fonts-freefont-ttf fonts-dejavu-core fontconfig"

# Installs what is missing (as root, after one apt-get update), or names the command and fails.
kwed_ensure_packages() {
  local missing=""
  for p in $KWED_PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing="$missing $p"
    fi
  done
  [ -z "$missing" ] && return 0
  if [ "$(id -u)" = "0" ] && command -v apt-get >/dev/null; then
    echo "Installing:$missing"
    apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y $missing || return 1
  else
    echo "Missing Debian packages. Install them with:"
    echo "  sudo apt-get update && sudo apt-get install -y$missing"
    return 1
  fi
}
