#!/bin/sh
# Makes the network tests' certificates and update signing key in the given
# folder: a CA; leaves for localhost and 127.0.0.1 (good, expired, for a
# wrong name, and one signed by nobody trusted); and an Ed25519 key pair
# whose raw public key the tests give the update check. Nothing here is a
# secret of the program: the files live in the build folder for a month.
set -eu
out=$1
mkdir -p "$out"
# Still good for a day: nothing to do (several test runs may share them).
if [ -f "$out/update.pub.raw" ] && [ -f "$out/good.pem" ] &&
   openssl x509 -in "$out/good.pem" -noout -checkend 86400 >/dev/null 2>&1; then
    exit 0
fi
work=$(mktemp -d "$out/.work.XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"

key() { openssl ecparam -genkey -name prime256v1 -noout -out "$1.key"; }
ext() { printf 'basicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\nsubjectAltName=%s\n' "$1"; }

key ca
openssl req -x509 -new -key ca.key -subj "/CN=Worksheet network tests CA" -days 30 \
    -addext "basicConstraints=critical,CA:TRUE" -addext "keyUsage=critical,keyCertSign,cRLSign" \
    -out ca.pem 2>/dev/null

leaf() { # name, subject name, alternative names
    key "$1"
    openssl req -new -key "$1.key" -subj "/CN=$2" -out "$1.csr" 2>/dev/null
    ext "$3" > "$1.ext"
    openssl x509 -req -in "$1.csr" -CA ca.pem -CAkey ca.key -CAcreateserial -days 30 \
        -extfile "$1.ext" -out "$1.pem" 2>/dev/null
}
leaf good localhost "DNS:localhost,IP:127.0.0.1"
leaf wrongname wrong.invalid "DNS:wrong.invalid"

# The expired leaf needs dates in the past, which only the CA command sets.
key expired
openssl req -new -key expired.key -subj "/CN=localhost" -out expired.csr 2>/dev/null
ext "DNS:localhost,IP:127.0.0.1" > expired.ext
mkdir db && : > db/index.txt && echo 1000 > db/serial
cat > ca.cnf <<CNF
[ca]
default_ca = tests
[tests]
dir = db
database = db/index.txt
serial = db/serial
new_certs_dir = db
default_md = sha256
policy = any
[any]
commonName = supplied
CNF
openssl ca -batch -config ca.cnf -cert ca.pem -keyfile ca.key -in expired.csr \
    -startdate 20200101000000Z -enddate 20200201000000Z -extfile expired.ext \
    -notext -out expired.pem 2>/dev/null

key untrusted
openssl req -x509 -new -key untrusted.key -subj "/CN=localhost" -days 30 \
    -addext "subjectAltName=DNS:localhost,IP:127.0.0.1" -out untrusted.pem 2>/dev/null

openssl genpkey -algorithm ed25519 -out update.key 2>/dev/null
openssl pkey -in update.key -pubout -outform DER 2>/dev/null | tail -c 32 > update.pub.raw

for f in ca.pem good.pem good.key wrongname.pem wrongname.key expired.pem expired.key \
         untrusted.pem untrusted.key update.key update.pub.raw; do
    mv -f "$f" "$out/$f"
done
